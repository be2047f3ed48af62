/*
 * Runs one update check on a fresh Updater given the shared record file, and publishes its three
 * answers through atomic flags in the Impl for the getters. setParameters and setDatafile fill
 * what run reads, so they belong before it starts. An interruption leaves run as thrown; any other
 * exception is logged and all three flags are cleared.
 */
#include "updater/bvUPVPNCheckForUpdateTask.h"

#include <atomic>

#include <boost/make_shared.hpp>

#include "components/update_framework/bvUPDatafile.h"
#include "updater/bvUPVPNLogging.h"
#include "updater/bvUPVPNUpdater.h"

namespace bvUP {
namespace VPN {

class CheckForUpdateTask::Impl
{
public:
    explicit Impl(Datafile& datafile) : m_datafile(datafile) {}

    // Atomic because run writes them on the task's thread while the getters may read them from
    // another.
    std::atomic<bool> m_needsDownload{false};
    std::atomic<bool> m_updateDownloaded{false};
    std::atomic<bool> m_mandatory{false};
    Datafile& m_datafile;
    std::string m_currentVersion;
    std::string m_deviceId;
    std::string m_channel;
    std::function<bool()> m_mayCleanUp;
};

CheckForUpdateTask::CheckForUpdateTask(Datafile& datafile) : m_impl(boost::make_shared<Impl>(datafile))
{
}

CheckForUpdateTask::~CheckForUpdateTask() = default;

void CheckForUpdateTask::setDatafile(const Datafile& datafile)
{
    // m_datafile is a reference, so this assigns `datafile` into the object given to the
    // constructor; it does not rebind.
    m_impl->m_datafile = datafile;
}

void CheckForUpdateTask::setParameters(const std::string& currentVersion, const std::string& deviceId,
                                       const std::string& channel)
{
    m_impl->m_currentVersion = currentVersion;
    m_impl->m_deviceId = deviceId;
    m_impl->m_channel = channel;
}

void CheckForUpdateTask::setCleanUpGate(const std::function<bool()>& mayCleanUp)
{
    m_impl->m_mayCleanUp = mayCleanUp;
}

bool CheckForUpdateTask::needsDownload() const { return m_impl->m_needsDownload; }
bool CheckForUpdateTask::isUpdateDownloaded() const { return m_impl->m_updateDownloaded; }
bool CheckForUpdateTask::isMandatory() const { return m_impl->m_mandatory; }

void CheckForUpdateTask::run()
{
    try {
        Updater updater;
        updater.setDatafile(m_impl->m_datafile);
        boost::this_thread::interruption_point();
        // A failed check returns early and leaves the three flags as they were.
        if (!updater.checkForUpdate(m_impl->m_currentVersion, m_impl->m_deviceId, m_impl->m_channel))
            return;
        const bool needsDownload = updater.needsDownload();
        const bool downloaded = updater.isUpdateDownloaded();
        m_impl->m_needsDownload = needsDownload;
        m_impl->m_updateDownloaded = downloaded;
        m_impl->m_mandatory = updater.isMandatory();
        // A package that is already downloaded removes nothing; only one still to fetch clears the
        // earlier unpack.
        if (needsDownload && !downloaded) {
            boost::this_thread::interruption_point();
            // A new package is coming: what an earlier update left unpacked goes,
            // unless an unpack is writing there right now.
            if (!m_impl->m_mayCleanUp || m_impl->m_mayCleanUp())
                updater.cleanUp();
        }
    } catch (const boost::thread_interrupted&) {
        // Rethrown so that an interruption is not caught below as a failed check.
        throw;
    } catch (const std::exception& e) {
        // Reported as "no update", so the next check is scheduled as usual.
        BV_LOG_ERROR(getLogger(), "Update check failed: " << e.what());
        m_impl->m_needsDownload = m_impl->m_updateDownloaded = m_impl->m_mandatory = false;
    }
}

}  // namespace VPN
}  // namespace bvUP
