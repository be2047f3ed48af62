/*
 * Implements BaseUpdater through a shared Impl that owns the known offer, a pointer to the record
 * file and at most one DownloadTask. checkForUpdate() performs an UpdateAPI request.
 * offerReceived() or noOffer() then compares the installed, stored and offered versions, writes
 * the chosen offer to the record file and sets m_needsDownload. startDownload() builds a task from
 * that offer and relays its signals through weak pointers. The task's finish releases it and emits
 * the finished signal. A mutex guards the task pointer across the calling and worker threads.
 */
#include "components/update_framework/bvUPBaseUpdater.h"

#include <mutex>

#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>

#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "components/update_framework/bvUPDownloadTask.h"
#include "components/update_framework/bvUPLogging.h"
#include "components/update_framework/bvUPUpdateAPI.h"
#include "components/update_framework/bvUPVersion.h"

namespace bvUP {

namespace {

// This Update API error code means that no update is available. It clears the stored offer instead
// of falling back to it.
const int kNoUpdateCode = 1900;

void logAtLeastInstalled(const std::string& currentVersion, const std::string& updateVersion)
{
    BV_LOG_DEBUG(getLogger(), "Current version (" << currentVersion << ") >= update version (" << updateVersion
                                                  << ")");
}

}  // namespace

// Impl is owned by a shared_ptr so the download relays can hold it weakly. BaseUpdater's
// forwarding methods reach its public fields directly.
class BaseUpdater::Impl : public boost::enable_shared_from_this<BaseUpdater::Impl>
{
public:
    bool checkForUpdate(const std::string& currentVersion, const std::string& deviceId, const std::string& channel);
    // The stored offer replaces the one in memory when it is valid.
    void reload();
    void startDownload();
    void cancelDownload();
    void onDownloadFinished();
    // A running task gets the new port too; later tasks take it from m_proxyPort in
    // startDownload().
    void setProxyPort(std::uint16_t port)
    {
        std::lock_guard<std::mutex> guard(m_taskMutex);
        m_proxyPort = port;
        if (m_downloadTask)
            m_downloadTask->setProxyPort(port);
    }

    ProgressSignal m_progress;
    TotalSizeSignal m_totalSize;
    StatusSignal m_status;
    FinishedSignal m_finished;
    // 0 means no local proxy: checkForUpdate() creates proxy settings only for a nonzero port.
    std::uint16_t m_proxyPort = 0;
    // This is the answer of needsDownload(). It is set when a check finds an offer or falls back
    // to the stored one; the 1900 reply leaves it as it was.
    bool m_needsDownload = false;
    // The process-wide record file until one of this updater's own is set:
    // setDatafile() never writes into a handle others read.
    Datafile m_ownDatafile;
    // Never null: it points either at the process-wide cache or at m_ownDatafile.
    Datafile* m_datafile = &Datafile::ApplicationCache();
    // The offer in memory. reload() overwrites it with a valid stored offer, so config() shows the
    // record file's offer whenever the file holds a valid one.
    Config m_config;

private:
    bool offerReceived(const std::string& currentVersion, const UpdateAPI& request);
    bool noOffer(const std::string& currentVersion, const UpdateAPI& request);
    bool fallBackToStored(const std::string& currentVersion);

    std::mutex m_taskMutex;  // startDownload, cancelDownload and the finish handler run on different threads
    // Non-null only from startDownload() until the finish handler or cancelDownload() clears it.
    boost::shared_ptr<DownloadTask> m_downloadTask;
};

void BaseUpdater::Impl::reload()
{
    Config stored;
    // An unreadable or invalid record leaves the offer in memory untouched.
    if (m_datafile->readConfig(stored) && stored.isValid())
        m_config = stored;
}

bool BaseUpdater::Impl::checkForUpdate(const std::string& currentVersion, const std::string& deviceId,
                                       const std::string& channel)
{
    // The holder lives to the end of the call, so any proxy settings it carries cover perform().
    bvNET::ScopedProxySettingsPtr proxy;
    if (m_proxyPort != 0)
        proxy = bvNET::createLocalProxySettings(m_proxyPort);

    UpdateAPI request(currentVersion, deviceId, channel);
    BV_LOG_INFO(getLogger(), "Checking " << request.endpointURL() << " for update from version " << currentVersion
                                         << ".");
    // perform() blocks; its outcome is read back through hasUpdate() and status().
    request.perform();
    if (request.hasUpdate())
        return offerReceived(currentVersion, request);
    return noOffer(currentVersion, request);
}

bool BaseUpdater::Impl::offerReceived(const std::string& currentVersion, const UpdateAPI& request)
{
    BV_LOG_DEBUG(getLogger(), "Update API reports an available update.");
    // Reloading first makes the comparison use the record file, which another updater of the
    // process may have written.
    reload();
    const Config stored = m_config;
    const Config offered(request);
    const Version installed(currentVersion);
    const Version storedVersion(stored.newVersion());
    const Version offeredVersion(offered.newVersion());

    // A valid stored offer not older than the API's offer wins. E.g. installed 1.0, stored 2.0,
    // offered 1.5 keeps 2.0 and reports it ready or resumes it. Installed 2.0 with stored 2.0
    // answers false.
    if (stored.isValid() && storedVersion >= offeredVersion) {
        if (installed >= storedVersion) {
            logAtLeastInstalled(currentVersion, stored.newVersion());
            m_needsDownload = false;
            return false;
        }
        BV_LOG_DEBUG(getLogger(), "Stored version (" << stored.newVersion() << ") >= API version ("
                                                     << offered.newVersion() << ")");
        // A finished stored download needs nothing more; true reports it ready to install.
        if (stored.isDownloadComplete()) {
            BV_LOG_DEBUG(getLogger(), "Download is already complete.");
            m_needsDownload = false;
            return true;
        }
        BV_LOG_DEBUG(getLogger(), "Restarting the stored version download.");
        m_needsDownload = true;
        // The same version offered again may name a re-published package (a new
        // place or digest): the download that has not finished follows the offer.
        if (storedVersion == offeredVersion) {
            m_config = offered;
            m_datafile->writeConfig(m_config);
        }
        return true;
    }
    // This point is reached when nothing valid is stored or the offer is newer than the stored
    // one. E.g. installed 1.5 and offered 1.5 gives false. Offered 1.6 instead replaces the record
    // with the offer and asks for a download.
    if (installed >= offeredVersion) {
        logAtLeastInstalled(currentVersion, offered.newVersion());
        m_needsDownload = false;
        return false;
    }
    BV_LOG_DEBUG(getLogger(), "API version (" << offered.newVersion() << ") ready for download.");
    m_needsDownload = true;
    m_config = offered;
    m_datafile->writeConfig(m_config);
    return true;
}

bool BaseUpdater::Impl::noOffer(const std::string& currentVersion, const UpdateAPI& request)
{
    // Only an API error carrying code 1900 clears the record. Every other failure, and a success
    // without an offer, falls back to the stored offer.
    switch (request.status()) {
    case bvAPI::kStatusAPIError:
        // Errors before the first 1900 are logged one by one; the loop stops at that 1900.
        for (const bvAPI::Error& error : request.errors()) {
            if (error.code() == kNoUpdateCode) {
                BV_LOG_INFO(getLogger(), "Update API reports that no update is available.");
                // Writing an empty Config leaves no valid offer, so later reloads and fallbacks
                // keep nothing from the record.
                m_config = Config();
                m_datafile->writeConfig(m_config);
                return false;
            }
            BV_LOG_ERROR(getLogger(), "Update API error (#" << error.code()
                                                            << ") checking for update: " << error.message());
        }
        break;
    case bvAPI::kStatusHttpError:
        BV_LOG_ERROR(getLogger(), "HTTP Error checking Update API: " << request.httpStatus());
        break;
    case bvAPI::kStatusNetworkError:
        BV_LOG_ERROR(getLogger(), "Network Error checking Update API: " << request.networkCode());
        break;
    case bvAPI::kStatusInvalidResponse:
    case bvAPI::kStatusReplyTooLarge:
        BV_LOG_ERROR(getLogger(), "Response parsing error with Update API.");
        break;
    default:
        break;  // a success that offers nothing
    }
    return fallBackToStored(currentVersion);
}

bool BaseUpdater::Impl::fallBackToStored(const std::string& currentVersion)
{
    // Cleared first so every early false leaves needsDownload() false.
    m_needsDownload = false;
    BV_LOG_INFO(getLogger(), "API call failed; checking previous cached result.");
    reload();
    const Config stored = m_config;
    if (!stored.isValid())
        return false;
    // A stored offer no newer than the installed version is stale. The answer is false, but the
    // offer stays in the record.
    if (Version(currentVersion) >= Version(stored.newVersion())) {
        logAtLeastInstalled(currentVersion, stored.newVersion());
        return false;
    }
    m_needsDownload = !stored.isDownloadComplete();
    if (stored.isDownloadComplete())
        BV_LOG_INFO(getLogger(), "Latest known updated is ready for install.");
    else
        BV_LOG_INFO(getLogger(), "Update to version " << stored.newVersion() << " is available from " << stored.url());
    return true;
}

void BaseUpdater::Impl::startDownload()
{
    std::lock_guard<std::mutex> guard(m_taskMutex);
    // A running task is left alone, so a changed offer or record file only affects the next
    // download.
    if (m_downloadTask)
        return;
    m_downloadTask = boost::make_shared<DownloadTask>(m_datafile);
    // The relays hold the updater weakly: a destroyed updater is never called.
    const boost::weak_ptr<Impl> self = shared_from_this();
    m_downloadTask->connectProgressSignal([self](double percent, bool last) {
        if (const auto impl = self.lock())
            impl->m_progress(percent, last);
    });
    m_downloadTask->connectTotalSizeSignal([self](double bytes) {
        if (const auto impl = self.lock())
            impl->m_totalSize(bytes);
    });
    m_downloadTask->connectStatusSignal([self](Signals::DownloadStatusTypes status, int value) {
        if (const auto impl = self.lock())
            impl->m_status(status, value);
    });
    m_downloadTask->sigFinished.connect([self](bvCOR::AsyncTaskWeakPtr) {
        if (const auto impl = self.lock())
            impl->onDownloadFinished();
    });
    // The lock is still held while the task is configured and submitted, so the finish handler
    // cannot clear m_downloadTask before setup ends.
    m_downloadTask->setConfig(m_config);
    m_downloadTask->setDatafile(*m_datafile);
    m_downloadTask->setProxyPort(m_proxyPort);
    m_downloadTask->submit();
}

// The task is released under the lock and the signal is emitted outside it. A handler may
// therefore call startDownload() again without locking the non-recursive mutex twice.
void BaseUpdater::Impl::onDownloadFinished()
{
    {
        std::lock_guard<std::mutex> guard(m_taskMutex);
        m_downloadTask.reset();
    }
    m_finished();
}

void BaseUpdater::Impl::cancelDownload()
{
    // This local reference keeps the task alive through join() even if the finish handler resets
    // m_downloadTask meanwhile.
    boost::shared_ptr<DownloadTask> task;
    {
        std::lock_guard<std::mutex> guard(m_taskMutex);
        task = m_downloadTask;
    }
    if (!task)
        return;
    task->interrupt();
    task->join();  // without the lock: the finish handler may still want it
    std::lock_guard<std::mutex> guard(m_taskMutex);
    // The reset happens only if the pointer still names this task: the finish handler may have
    // cleared it, or a new download may have replaced it.
    if (m_downloadTask == task)
        m_downloadTask.reset();
}

// Impl must be owned by a shared_ptr before startDownload() calls shared_from_this().
BaseUpdater::BaseUpdater() : m_impl(boost::make_shared<Impl>())
{
}

BaseUpdater::~BaseUpdater()
{
    cancelDownload();
}

bool BaseUpdater::applyUpdateImpl()
{
    return true;
}

bool BaseUpdater::cleanUp()
{
    return true;
}

bool BaseUpdater::checkForUpdate(const std::string& currentVersion)
{
    return m_impl->checkForUpdate(currentVersion, "", "");
}

bool BaseUpdater::checkForUpdate(const std::string& currentVersion, const std::string& deviceId)
{
    return m_impl->checkForUpdate(currentVersion, deviceId, "");
}

bool BaseUpdater::checkForUpdate(const std::string& currentVersion, const std::string& deviceId,
                                 const std::string& channel)
{
    return m_impl->checkForUpdate(currentVersion, deviceId, channel);
}

bool BaseUpdater::needsDownload() const
{
    // This returns the last check's answer without reloading, unlike config().
    return m_impl->m_needsDownload;
}

const Config& BaseUpdater::config() const
{
    // Even the const form reloads: m_config changes behind the const call through the shared Impl
    // pointer.
    m_impl->reload();
    return m_impl->m_config;
}

Config& BaseUpdater::config()
{
    m_impl->reload();
    return m_impl->m_config;
}

bool BaseUpdater::isUpdateDownloaded() const
{
    // The answer is decided on the reloaded offer: it must be valid, with a nonzero total and
    // downloaded bytes equal to the total.
    return config().isDownloadComplete();
}

bool BaseUpdater::isMandatory() const
{
    return config().isMandatory();
}

bool BaseUpdater::isForced() const
{
    return config().isForced();
}

bool BaseUpdater::saveConfig()
{
    // The offer in memory is written as it is, including an empty one.
    return m_impl->m_datafile->writeConfig(m_impl->m_config);
}

void BaseUpdater::resetConfig()
{
    // This changes memory only. The next config() call reloads a valid stored offer over it;
    // resetAndSaveConfig() also writes the empty record.
    m_impl->m_config = Config();
}

bool BaseUpdater::resetAndSaveConfig()
{
    resetConfig();
    return saveConfig();
}

void BaseUpdater::startDownload()
{
    m_impl->startDownload();
}

void BaseUpdater::cancelDownload()
{
    m_impl->cancelDownload();
}

void BaseUpdater::setDatafile(const Datafile& datafile)
{
    // The handle is copied into m_ownDatafile and the pointer is moved there, so the process-wide
    // ApplicationCache handle itself is not modified.
    m_impl->m_ownDatafile = datafile;
    m_impl->m_datafile = &m_impl->m_ownDatafile;
}

Datafile& BaseUpdater::datafile()
{
    return *m_impl->m_datafile;
}

void BaseUpdater::setProxyPort(std::uint16_t port)
{
    m_impl->setProxyPort(port);
}

// The relays look these signals up through Impl when they emit, so handlers connected after a
// download started still receive its events.
BaseUpdater::ProgressSignal& BaseUpdater::sigDownloadProgress() { return m_impl->m_progress; }
BaseUpdater::TotalSizeSignal& BaseUpdater::sigDownloadTotalSize() { return m_impl->m_totalSize; }
BaseUpdater::StatusSignal& BaseUpdater::sigDownloadStatus() { return m_impl->m_status; }
BaseUpdater::FinishedSignal& BaseUpdater::sigDownloadFinished() { return m_impl->m_finished; }

}  // namespace bvUP
