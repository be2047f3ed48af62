#include "updater/bvUPVPNUnarchiveTask.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <set>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORBuffer.h"
#include "components/core/bvCORSha1.h"
#include "components/filesystem/bvFSOperations.h"
#include "components/ipc/bvIPCArgumentList.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "updater/bvUPVPNLogging.h"
#include "updater/bvUPVPNPackageArchive.h"

namespace fs = boost::filesystem;

namespace bvUP {
namespace VPN {

namespace {

const char* const kRequiredNames[] = {"installer/BVUpdInstaller", "installer/BVUpdInstaller.sig", "Commands"};
const int kExitPollMs = 20;

// True once the child has ended; it stays unreaped for Process::wait().
bool hasEnded(int pid)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

class UnarchiveTask::Impl
{
public:
    explicit Impl(Datafile& datafile) : m_datafile(datafile) {}

    Signals::UnarchiveStatusTypes unpack();
    bool writeZipFile(const bvCOR::Buffer& data);
    bool runUnzip();
    bool verifyEntry(const Manifest::FileEntry& entry);
    bool verifyPackageContents();

    StatusSignal m_status;
    Config m_config;
    Datafile& m_datafile;
    Manifest m_manifest;
    fs::path m_unpackFolder;
    fs::path m_packageFile;
    fs::path m_updateFolder;
    UnpackSettings m_settings;
};

Signals::UnarchiveStatusTypes UnarchiveTask::Impl::unpack()
{
    m_unpackFolder = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath) / "updater";
    m_packageFile = m_unpackFolder / "update-package.zip";
    m_updateFolder = m_unpackFolder / "update";

    if (!m_datafile.readConfig(m_config) || !m_config.isDownloadComplete() || m_config.fileFormat() != ZIP)
        return Signals::NothingToUnpack;

    {
        boost::this_thread::interruption_point();
        bvCOR::Buffer data;
        if (!m_datafile.readData(data))
            return Signals::PackageWriteFailed;
        // The record file may have changed since the download checked it.
        const bvCOR::Sha1 stored(std::string(data.begin(), data.end()));
        if (!stored.equals(bvCOR::Sha1::fromString(m_config.hashValue()))) {
            BV_LOG_ERROR(getLogger(), "Stored update package (" << stored.str() << ") does not match its digest "
                                                                << m_config.hashValue() << ".");
            return Signals::VerificationFailed;
        }
        if (!writeZipFile(data))
            return Signals::PackageWriteFailed;
    }

    std::string reason;
    if (!PackageArchive::checkEntries(m_packageFile, m_settings.maxUnpackedBytes, reason)) {
        BV_LOG_ERROR(getLogger(), "Refusing to unpack " << m_packageFile << ": " << reason << ".");
        return Signals::UnzipFailed;
    }
    if (!runUnzip())
        return Signals::UnzipFailed;
    if (!PackageArchive::holdsOnlyFilesAndFolders(m_unpackFolder, reason)) {
        BV_LOG_ERROR(getLogger(), "Unpacked update refused: " << reason << ".");
        return Signals::VerificationFailed;
    }

    m_manifest = Manifest((m_updateFolder / "Manifest").string());
    boost::this_thread::interruption_point();
    if (!m_manifest.load())
        return Signals::ManifestUnreadable;
    for (const Manifest::FileEntry& entry : m_manifest.entries()) {
        if (!verifyEntry(entry))
            return Signals::VerificationFailed;
    }
    if (!verifyPackageContents())
        return Signals::VerificationFailed;
    return Signals::Unpacked;
}

bool UnarchiveTask::Impl::writeZipFile(const bvCOR::Buffer& data)
{
    boost::this_thread::interruption_point();
    const fs::path parent = m_packageFile.parent_path();
    boost::system::error_code error;
    fs::create_directories(parent, error);
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error trying to create " << parent << ": " << error.message());
        return false;
    }
    // The folder is the client user's alone: the installer is taken from it.
    fs::permissions(parent, fs::owner_all, error);
    boost::this_thread::interruption_point();
    std::ofstream file(m_packageFile.native(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Error creating " << m_packageFile << ": could not create file.");
        return false;
    }
    if (!file.write(data.data(), static_cast<std::streamsize>(data.size())) || !file.flush()) {
        BV_LOG_ERROR(getLogger(), "Error writing " << m_packageFile << ".");
        return false;
    }
    return true;
}

bool UnarchiveTask::Impl::runUnzip()
{
    bvIPC::ArgumentList arguments;
    bvIPC::append(arguments, "-o");
    bvIPC::append(arguments, "-qq");
    bvIPC::append(arguments, m_packageFile);
    bvIPC::append(arguments, "-d");
    bvIPC::append(arguments, m_unpackFolder);
    bvIPC::Process process(fs::path(m_settings.unzipProgram), arguments);
    boost::this_thread::interruption_point();
    process.launch();
    const int pid = process.id();
    if (pid == bvIPC::Process::kInvalidId) {
        BV_LOG_ERROR(getLogger(), "Could not start the unpack program " << fs::path(m_settings.unzipProgram) << ".");
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_settings.timeLimitSeconds);
    try {
        while (!hasEnded(pid)) {
            if (std::chrono::steady_clock::now() >= deadline) {
                BV_LOG_ERROR(getLogger(), "The unpack program ran longer than " << m_settings.timeLimitSeconds
                                                                                << " s; stopping it.");
                process.terminate();
                return false;
            }
            boost::this_thread::sleep_for(boost::chrono::milliseconds(kExitPollMs));
        }
    } catch (const boost::thread_interrupted&) {
        process.terminate();
        throw;
    }
    const int status = process.wait();
    if (status != 0)
        BV_LOG_ERROR(getLogger(), "The unpack program ended with status " << status << ".");
    return status == 0;
}

bool UnarchiveTask::Impl::verifyEntry(const Manifest::FileEntry& entry)
{
    const std::string& name = entry.name;
    if (name.empty()) {
        BV_LOG_ERROR(getLogger(), "Empty filename in manifest. Failing verify.");
        return false;
    }
    if (!PackageArchive::isConfinedName(name)) {
        BV_LOG_ERROR(getLogger(), "File " << name << " in manifest is outside " << m_updateFolder
                                          << ". Failing verify.");
        return false;
    }
    const fs::path file = m_updateFolder / name;
    boost::system::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        BV_LOG_ERROR(getLogger(), "File " << name << " listed in Manifest does not exist at " << m_updateFolder
                                          << ". Failing verify.");
        return false;
    }
    if (fs::is_directory(status)) {
        BV_LOG_ERROR(getLogger(), "File " << name << " in manifest refers to a directory at " << m_updateFolder
                                          << ". Failing verify. The Manifest must only contain file names.");
        return false;
    }
    const std::uint64_t size = fs::file_size(file, error);
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error getting file size for " << file << ": " << error.message());
        return false;
    }
    if (size != entry.size) {
        BV_LOG_ERROR(getLogger(), "File " << name << " has a mismatched file size. Expected " << entry.size << " got "
                                          << size << ". Failing verify.");
        return false;
    }
    // Every entry's digest is checked: a package is only as good as its weakest file.
    boost::this_thread::interruption_point();
    const std::string digest = bvFS::Operations::sha1(file);
    if (digest.empty()) {
        BV_LOG_ERROR(getLogger(), "File " << name << " could not be read for a cryptographic digest. Failing verify.");
        return false;
    }
    if (digest != entry.digest) {
        BV_LOG_ERROR(getLogger(), "File " << name << " has a mismatched cryptographic digest. Expected "
                                          << entry.digest << " got " << digest << ". Failing verify.");
        return false;
    }
    return true;
}

bool UnarchiveTask::Impl::verifyPackageContents()
{
    std::set<std::string> listed;
    for (const Manifest::FileEntry& entry : m_manifest.entries())
        listed.insert(fs::path(entry.name).lexically_normal().generic_string());
    for (const char* required : kRequiredNames) {
        if (!listed.count(required)) {
            BV_LOG_ERROR(getLogger(), "Manifest does not list " << required << ". Failing verify.");
            return false;
        }
    }
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(m_updateFolder, error), end; !error && it != end; it.increment(error)) {
        if (!fs::is_regular_file(it->symlink_status()))
            continue;
        const std::string name = it->path().lexically_relative(m_updateFolder).generic_string();
        if (name != "Manifest" && !listed.count(name)) {
            BV_LOG_ERROR(getLogger(), "File " << name << " is not listed in Manifest. Failing verify.");
            return false;
        }
    }
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error listing " << m_updateFolder << ": " << error.message());
        return false;
    }
    return true;
}

UnarchiveTask::UnarchiveTask(Datafile& datafile) : m_impl(boost::make_shared<Impl>(datafile))
{
}

UnarchiveTask::~UnarchiveTask() = default;

void UnarchiveTask::setDatafile(const Datafile& datafile)
{
    m_impl->m_datafile = datafile;
}

void UnarchiveTask::setSettings(const UnpackSettings& settings)
{
    m_impl->m_settings = settings;
}

void UnarchiveTask::connectStatusSignal(const StatusSignal::slot_type& slot)
{
    m_impl->m_status.connect(slot);
}

void UnarchiveTask::run()
{
    const Signals::UnarchiveStatusTypes status = m_impl->unpack();
    if (status == Signals::NothingToUnpack)
        reportNothingToUnpack();
    else
        m_impl->m_status(status);
}

void UnarchiveTask::onInterrupt()
{
    m_impl->m_status.disconnect_all_slots();
}

void UnarchiveTask::reportNothingToUnpack()
{
    m_impl->m_status(Signals::NothingToUnpack);
}

}  // namespace VPN
}  // namespace bvUP
