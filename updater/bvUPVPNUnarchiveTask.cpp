/*
 * Turns a downloaded ZIP update, recorded in the Datafile, into a verified folder of files. unpack
 * reads the record, checks the stored bytes against the recorded SHA-1, saves a copy of the
 * package, extracts only the archive's update/ subtree into the cache folder, then verifies the
 * result. Any failure once extraction has begun removes the unpacked folder. run reports the
 * outcome once through the status signal, and onInterrupt disconnects that signal.
 */
#include "updater/bvUPVPNUnarchiveTask.h"

#include <fstream>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORBuffer.h"
#include "components/core/bvCORSha1.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "updater/bvUPVPNLogging.h"
#include "updater/bvUPVPNPackageExtractor.h"
#include "updater/bvUPVPNUpdateCheck.h"

namespace fs = boost::filesystem;

namespace bvUP {
namespace VPN {

namespace {

const std::string kTopFolder = "update";

// Passes on only what lies below the archive's "update/" folder, relative to it.
class UpdateFolderSink : public PackageSink
{
public:
    explicit UpdateFolderSink(PackageSink& target) : m_target(target) {}

    bool addFolder(const std::string& name, std::string& reason) override
    {
        // The top folder itself already exists, because FolderSink::prepare made it.
        if (name == kTopFolder) return true;
        // Strips "update/": for example, "update/bin/tool" reaches the target as "bin/tool".
        return below(name, reason) && m_target.addFolder(name.substr(kTopFolder.size() + 1), reason);
    }
    bool openFile(const std::string& name, bool executable, std::string& reason) override
    {
        return below(name, reason) && m_target.openFile(name.substr(kTopFolder.size() + 1), executable, reason);
    }
    bool write(const char* data, std::size_t size, std::string& reason) override
    {
        return m_target.write(data, size, reason);
    }
    bool closeFile(std::string& reason) override { return m_target.closeFile(reason); }

private:
    static bool below(const std::string& name, std::string& reason)
    {
        // The slash is part of the compared prefix, so "updates/x" or a bare "update" file is
        // refused.
        if (name.compare(0, kTopFolder.size() + 1, kTopFolder + "/") == 0) return true;
        reason = "entry outside the update folder: " + name;
        return false;
    }

    PackageSink& m_target;
};

}  // namespace

class UnarchiveTask::Impl
{
public:
    explicit Impl(Datafile& datafile) : m_datafile(datafile) {}

    Signals::UnarchiveStatusTypes unpack();
    bool writeZipFile(const bvCOR::Buffer& data);
    bool extract(const std::string& archive, std::string& reason) const;
    bool verify(std::string& reason) const;
    void removeUnpacked() const;

    StatusSignal m_status;
    Config m_config;
    Datafile& m_datafile;
    fs::path m_unpackFolder;
    fs::path m_packageFile;
    fs::path m_updateFolder;
    UnpackSettings m_settings;
};

Signals::UnarchiveStatusTypes UnarchiveTask::Impl::unpack()
{
    // All three paths are fixed below the application cache folder and are recomputed on every
    // run.
    m_unpackFolder = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath) / "updater";
    m_packageFile = m_unpackFolder / "update-package.zip";
    m_updateFolder = m_unpackFolder / kTopFolder;

    // Also returned when the record cannot be read, so that case is reported as nothing to do.
    if (!m_datafile.readConfig(m_config) || !m_config.isDownloadComplete() || m_config.fileFormat() != ZIP)
        return Signals::NothingToUnpack;

    boost::this_thread::interruption_point();
    bvCOR::Buffer data;
    if (!m_datafile.readData(data))
        return Signals::PackageWriteFailed;
    const std::string archive(data.begin(), data.end());
    // The record file may have changed since the download checked it.
    const bvCOR::Sha1 stored(archive);
    // Compared before anything touches the disk, so a mismatched record leaves no files behind.
    if (!stored.equals(bvCOR::Sha1::fromString(m_config.hashValue()))) {
        BV_LOG_ERROR(getLogger(), "Stored update package (" << stored.str() << ") does not match its digest "
                                                            << m_config.hashValue() << ".");
        return Signals::VerificationFailed;
    }
    // The package copy is written even though extraction uses the in-memory bytes.
    if (!writeZipFile(data))
        return Signals::PackageWriteFailed;

    std::string reason;
    try {
        if (!extract(archive, reason)) {
            BV_LOG_ERROR(getLogger(), "Refusing to unpack " << m_packageFile << ": " << reason << ".");
            removeUnpacked();
            return Signals::UnzipFailed;
        }
    } catch (const boost::thread_interrupted&) {
        removeUnpacked();
        throw;
    }
    boost::this_thread::interruption_point();
    if (!verify(reason)) {
        BV_LOG_ERROR(getLogger(), "Unpacked update refused: " << reason << ".");
        removeUnpacked();
        return Signals::VerificationFailed;
    }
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
    // Truncates any older package in the folder that was restricted to its owner just before.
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

bool UnarchiveTask::Impl::extract(const std::string& archive, std::string& reason) const
{
    // The sink chain puts UpdateFolderSink, which filters and strips names, in front of
    // FolderSink, which writes them; prepare empties the target first.
    FolderSink folder(m_updateFolder.string());
    if (!folder.prepare(reason))
        return false;
    UpdateFolderSink sink(folder);
    PackageExtractor::Limits limits;
    // Only the byte limit comes from the settings; the entry count keeps its default.
    limits.maxBytes = m_settings.maxUnpackedBytes;
    PackageExtractor extractor(limits);
    // Makes each inflated block an interruption point.
    extractor.setCheckpoint([] { boost::this_thread::interruption_point(); });
    return extractor.extract(archive, sink, reason);
}

bool UnarchiveTask::Impl::verify(std::string& reason) const
{
    return verifyUnpackedUpdate(m_updateFolder, m_settings, reason);
}

void UnarchiveTask::Impl::removeUnpacked() const
{
    boost::system::error_code error;
    fs::remove_all(m_updateFolder, error);
}

UnarchiveTask::UnarchiveTask(Datafile& datafile) : m_impl(boost::make_shared<Impl>(datafile))
{
}

UnarchiveTask::~UnarchiveTask() = default;

void UnarchiveTask::setDatafile(const Datafile& datafile)
{
    // m_datafile is a reference, so this assigns into the Datafile given at construction instead
    // of rebinding.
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
    // Stays UnzipFailed when unpack throws a std::exception, so the failure is still reported.
    Signals::UnarchiveStatusTypes status = Signals::UnzipFailed;
    try {
        status = m_impl->unpack();
    } catch (const std::exception& e) {
        // Reported, so that the updater frees its slot and a later unpack runs.
        BV_LOG_ERROR(getLogger(), "Unpacking the update failed: " << e.what());
        m_impl->removeUnpacked();
    }
    if (status == Signals::NothingToUnpack)
        reportNothingToUnpack();
    else
        m_impl->m_status(status);
}

void UnarchiveTask::onInterrupt()
{
    // Later status emissions, including the one at the end of run, then reach no slot.
    m_impl->m_status.disconnect_all_slots();
}

void UnarchiveTask::reportNothingToUnpack()
{
    m_impl->m_status(Signals::NothingToUnpack);
}

}  // namespace VPN
}  // namespace bvUP
