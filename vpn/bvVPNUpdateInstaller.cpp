#include "vpn/bvVPNUpdateInstaller.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <boost/optional.hpp>

#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNInstallData.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

const char* const kInstallerName = "installer/BVUpdInstaller";

// The recorded version, "" when none was recorded yet.
std::string recordedVersion(const fs::path& file)
{
    std::ifstream in(file.native());
    std::string version;
    std::getline(in, version);
    return version;
}

bool writeRecord(const fs::path& file, const std::string& version)
{
    const fs::path temporary = file.native() + ".new";
    {
        std::ofstream out(temporary.native(), std::ios::trunc);
        out << version << "\n";
        out.flush();
        if (!out) return false;
    }
    return ::rename(temporary.c_str(), file.c_str()) == 0;
}

// A field the installer's metafile reader would split or cut.
bool isPlainField(const std::string& field)
{
    return field.find_first_of("|#\r\n") == std::string::npos;
}

}  // namespace

UpdateInstaller::UpdateInstaller(const fs::path& publicKeyFile, const fs::path& stagingFolder,
                                 const std::string& runningVersion)
    : m_publicKeyFile(publicKeyFile),
      m_stagingFolder(stagingFolder),
      m_runningVersion(runningVersion.empty() ? std::string(bvAPP::versionString()) : runningVersion)
{
}

void UpdateInstaller::setPrograms(const fs::path& client, const fs::path& helper)
{
    m_clientProgram = client;
    m_helperProgram = helper;
}

fs::path UpdateInstaller::installedClient(const fs::path& dataFolder, std::string& problem)
{
    problem.clear();
    std::string text;
    std::string reason;
    if (!InstallData::readUntrustedFile(dataFolder / HelperSettings::installedClientFileName(), 4096, text, reason))
        return fs::path();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const fs::path client(text);
    if (!client.is_absolute() || !isPlainField(text)) return fs::path();
    // Checked again now: what was root's alone at install time may not be any more.
    if (!bvFS::isRootOnlyFile(client, reason)) {
        problem = "the recorded client " + text + " is not named: " + reason;
        return fs::path();
    }
    return client;
}

bool UpdateInstaller::start(const fs::path& stagedPackage, int monitorPort, std::string& reason,
                            UpdateRefusal& refusal, uid_t monitorOwner) const
{
    const bool started = startInstaller(stagedPackage, monitorPort, reason, refusal, monitorOwner);
    if (!started) {
        // A package that does not run is not kept in root's staging folder: a
        // refused older one holds a genuine helper with faults mended since.
        boost::system::error_code ignored;
        fs::remove_all(stagedPackage, ignored);
    }
    return started;
}

bool UpdateInstaller::startInstaller(const fs::path& stagedPackage, int monitorPort, std::string& reason,
                                     UpdateRefusal& refusal, uid_t monitorOwner) const
{
    refusal = UpdateRefusal::CouldNotStart;
    if (m_publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPemFile(m_publicKeyFile.string(), reason);
    if (!key) return false;
    bvPKG::PackageVerifier verifier(*key);
    verifier.setRequiredFiles({kInstallerName});
    bvPKG::PackageVerifier::Verified verified;
    if (!verifier.verifyFolder(stagedPackage.string(), verified, reason)) {
        refusal = UpdateRefusal::NotSigned;
        return false;
    }

    // A correctly signed older package would take the machine back to a
    // release with known faults; one started before must not run again.
    if (!bvPKG::isNewerVersion(verified.version, m_runningVersion)) {
        reason = "the package's version " + verified.version + " is not newer than " + m_runningVersion;
        refusal = UpdateRefusal::AlreadyTried;
        return false;
    }
    const std::string recorded = recordedVersion(recordFile());
    if (!recorded.empty() && !bvPKG::isNewerVersion(verified.version, recorded)) {
        reason = "the package's version " + verified.version + " was started before (last " + recorded + ")";
        refusal = UpdateRefusal::AlreadyTried;
        return false;
    }
    if (!writeRecord(recordFile(), verified.version)) {
        reason = "cannot record the package's version";
        return false;
    }
    if (!writeParameters(stagedPackage, verified.version, monitorPort, monitorOwner, reason)) return false;

    const fs::path installer = stagedPackage / kInstallerName;
    bvIPC::Process process(installer, bvIPC::ArgumentList{parameterFile().native()});
    process.setCWD(installer.parent_path());
    // The helper keeps what it creates to itself; what the installer puts in
    // place is for every user.
    process.setFileCreationMask(022);
    process.launch();
    if (!process.isRunning()) {
        reason = "the installer did not start";
        return false;
    }
    return true;
}

bool UpdateInstaller::writeParameters(const fs::path& package, const std::string& newVersion, int monitorPort,
                                      uid_t monitorOwner, std::string& reason) const
{
    std::vector<std::pair<std::string, std::string>> records{
        {"kInstallParameterOldVersion", m_runningVersion},
        {"kInstallParameterNewVersion", newVersion},
        {"kInstallParameterUpdatePackage", package.string()},
        {"kInstallParameterRestartUIBinary", m_clientProgram.string()},
        {"kInstallParameterServiceBinary", m_helperProgram.string()},
    };
    if (monitorPort > 0 && monitorPort <= 65535) {
        records.emplace_back("kInstallParameterPortList", std::to_string(monitorPort) + ",");
        // The port was the asker's when it was named, but may be anyone's by the
        // time root's installer connects: it checks the listener is still theirs.
        records.emplace_back("kInstallParameterPortOwner", std::to_string(monitorOwner));
    }

    std::string text;
    for (const auto& record : records) {
        if (!isPlainField(record.first) || !isPlainField(record.second)) {
            reason = "a parameter of the installer cannot be written: " + record.first;
            return false;
        }
        text += record.first + "|" + record.second + "\n";
    }
    // The installer reads the parameters as a gzip-compressed metafile.
    const fs::path temporary = parameterFile().native() + ".new";
    {
        std::ofstream file(temporary.native(), std::ios::binary | std::ios::trunc);
        boost::iostreams::filtering_ostream out;
        out.push(boost::iostreams::gzip_compressor());
        out.push(file);
        out << text;
        out.reset();
        if (!file) {
            reason = "cannot write the installer's parameters";
            return false;
        }
    }
    if (::chmod(temporary.c_str(), 0600) != 0 || ::rename(temporary.c_str(), parameterFile().c_str()) != 0) {
        reason = "cannot write the installer's parameters";
        return false;
    }
    return true;
}

}  // namespace bvVPN
