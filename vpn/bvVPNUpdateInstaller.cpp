#include "vpn/bvVPNUpdateInstaller.h"

#include <errno.h>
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
#include "components/filesystem/bvFSDescriptor.h"
#include "components/filesystem/bvFSMounts.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

// What the record file says: the version started last ("" when none was), and
// the process that was to run it, when it was noted.
struct Record
{
    std::string version;
    boost::optional<ProcessIdentity> installer;
};

// The record lives in root's staging folder and is reached only through that
// folder's descriptor, without following a link: only a regular file of the
// helper's own, which no one else may write to, is believed.
Record readRecord(const fs::path& folder, const char* name)
{
    Record record;
    const bvFS::Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.valid()) return record;
    const bvFS::Descriptor file(::openat(opened.get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 022) != 0 || st.st_size > 4096)
        return record;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    const ssize_t n = ::pread(file.get(), &text[0], text.size(), 0);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::istringstream in(text);
    std::getline(in, record.version);
    std::string line;
    ProcessIdentity installer;
    if (std::getline(in, line) && ProcessIdentity::parse(line, installer)) record.installer = installer;
    return record;
}

// Written whole beside the record and renamed over it, through the folder's
// descriptor: a reader finds the old record or the new one.
bool writeRecord(const fs::path& folder, const char* name, const Record& record)
{
    const bvFS::Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.valid()) return false;
    const std::string temporary = std::string(name) + ".new";
    ::unlinkat(opened.get(), temporary.c_str(), 0);
    const bvFS::Descriptor file(
        ::openat(opened.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid()) return false;
    std::string text = record.version + "\n";
    if (record.installer) text += record.installer->text() + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.get(), text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // It must outlast this helper, which ends as soon as the installer starts.
    if (written != text.size() || ::fsync(file.get()) != 0 ||
        ::renameat(opened.get(), temporary.c_str(), opened.get(), name) != 0) {
        ::unlinkat(opened.get(), temporary.c_str(), 0);
        return false;
    }
    ::fsync(opened.get());
    return true;
}

// Reads `name` of `folder` only when no one but root can have written it: the
// folder and every folder above it root's alone (walked from "/" without
// following a link, none on a file system users may mount), the record root's,
// of one link, writable by no one else, not something mounted there, and read
// through the descriptor that was checked.
bool readRootOnlyRecord(const fs::path& folder, const std::string& name, std::size_t maxBytes, std::string& text,
                        std::string& reason)
{
    const bvFS::Descriptor opened = bvFS::openRootOnlyFolder(folder, false, reason);
    if (!opened.valid()) return false;
    const bvFS::Descriptor record(::openat(opened.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!record.valid()) {
        reason = (folder / name).native() + " cannot be opened";
        return false;
    }
    bvFS::MountWalk walk;
    if (!walk.admit(opened.get(), folder.native(), reason) || !walk.admit(record.get(), (folder / name).native(), reason))
        return false;
    struct stat st {};
    if (walk.atMountRoot() || ::fstat(record.get(), &st) != 0) {
        reason = (folder / name).native() + " is something mounted there, or cannot be looked at";
        return false;
    }
    if ((st.st_mode & 022) != 0) {
        reason = (folder / name).native() + " is writable by others than its owner";
        return false;
    }
    return InstallData::readUsersFile(record.get(), folder / name, maxBytes, 0, text, reason);
}

bool sameVersion(const std::string& one, const std::string& other)
{
    return !bvPKG::isNewerVersion(one, other) && !bvPKG::isNewerVersion(other, one);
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
    const std::string name = HelperSettings::installedClientFileName();
    boost::system::error_code missing;
    if (fs::symlink_status(dataFolder / name, missing).type() == fs::file_not_found) return fs::path();
    std::string text;
    std::string reason;
    if (!readRootOnlyRecord(dataFolder, name, 4096, text, reason)) {
        problem = "the record of the installed client is not used: " + reason;
        return fs::path();
    }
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

bool UpdateInstaller::installerRuns(const fs::path& stagingFolder)
{
    const Record record = readRecord(stagingFolder, kRecordName);
    return record.installer && record.installer->stillRuns();
}

bool UpdateInstaller::admitsVersion(const std::string& version, std::string& reason, UpdateRefusal& refusal) const
{
    // A correctly signed older package would take the machine back to a
    // release with known faults; one started before must not run again.
    if (!bvPKG::isNewerVersion(version, m_runningVersion)) {
        reason = "the package's version " + version + " is not newer than " + m_runningVersion;
        refusal = UpdateRefusal::AlreadyTried;
        return false;
    }
    // Once started, a version is not started again unless its installer ended
    // without installing it (this helper is still older than it): an install
    // that broke off must not keep the genuine update from everyone for good.
    const Record last = readRecord(m_stagingFolder, kRecordName);
    if (!last.version.empty() && !bvPKG::isNewerVersion(version, last.version) &&
        !sameVersion(version, last.version)) {
        reason = "the package's version " + version + " was started before (last " + last.version + ")";
        refusal = UpdateRefusal::AlreadyTried;
        return false;
    }
    // An installer that ran and ended without installing may be tried again, but
    // not in the same boot: each start ends the helper for every member, so a
    // member asking again and again must not turn a broken install into a loop.
    // A restart of the computer lets it be tried once more, so a broken install
    // locks no one out for good.
    if (sameVersion(version, last.version) && last.installer && !last.installer->boot.empty() &&
        last.installer->boot == bootId()) {
        reason = "the installer of version " + version +
                 " already ran since this computer started and did not install it; it may be tried again after a "
                 "restart";
        refusal = UpdateRefusal::TriedThisBoot;
        return false;
    }
    return true;
}

bool UpdateInstaller::start(const fs::path& stagedPackage, int monitorPort, std::string& reason,
                            UpdateRefusal& refusal, uid_t monitorOwner) const
{
    // The running installer reads its package and parameters for a while yet:
    // nothing of them is changed or removed before it has ended.
    if (installerRuns(m_stagingFolder)) {
        reason = "the installer of an earlier update still runs";
        refusal = UpdateRefusal::AnotherUpdateInstalling;
        return false;
    }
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

    if (!admitsVersion(verified.version, reason, refusal)) return false;
    const Record last = readRecord(m_stagingFolder, kRecordName);
    // Until the installer is noted, this helper stands for it: a request the
    // helper takes meanwhile finds an install running.
    Record starting{verified.version, boost::none};
    ProcessIdentity self;
    if (ProcessIdentity::of(::getpid(), self)) starting.installer = self;
    if (!writeRecord(m_stagingFolder, kRecordName, starting)) {
        reason = "cannot record the package's version";
        return false;
    }
    const auto fail = [&](const std::string& why) {
        writeRecord(m_stagingFolder, kRecordName, last);  // nothing was started: as before
        reason = why;
        return false;
    };
    if (!writeParameters(stagedPackage, verified.version, monitorPort, monitorOwner, reason)) return fail(reason);

    const fs::path installer = stagedPackage / kInstallerName;
    bvIPC::Process process(installer, bvIPC::ArgumentList{parameterFile().native()});
    process.setCWD(installer.parent_path());
    // The helper keeps what it creates to itself; what the installer puts in
    // place is for every user.
    process.setFileCreationMask(022);
    process.launch();
    if (!process.isRunning()) return fail("the installer did not start");
    ProcessIdentity running;
    if (!ProcessIdentity::of(process.id(), running) ||
        !writeRecord(m_stagingFolder, kRecordName, {verified.version, running}))
        BV_LOG_WARN(getLogger(), "The installer (pid " << process.id() << ") could not be noted as running.");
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
