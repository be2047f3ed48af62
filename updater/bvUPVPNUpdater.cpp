/*
 * Drives the client's update steps below <cache>/updater. ImplVPN keeps at most one check task and
 * one unpack task, with both slots guarded by one mutex, and passes their results on to the
 * Updater's signals. Task callbacks hold only weak pointers to ImplVPN and to their own task, so a
 * callback that arrives after either is gone does nothing. Cancelling interrupts and joins outside
 * the lock. Every path that clears a slot first checks that the slot still holds that task.
 * applyUpdateImpl writes the parameter file, checks the unpacked update again, and only then
 * launches its installer.
 */
#include "updater/bvUPVPNUpdater.h"

#include <mutex>

#include <boost/enable_shared_from_this.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/update_framework/bvUPConfig.h"
#include "updater/bvUPVPNCheckForUpdateTask.h"
#include "updater/bvUPVPNLogging.h"
#include "updater/bvUPVPNUpdateCheck.h"
#include "updater/metafiles/bvUPVPNMetafileWriter.h"

namespace fs = boost::filesystem;

namespace bvUP {
namespace VPN {

namespace {

// The one root shared by unpacking, applying, clean-up, verification and the "IPA" parameter file.
fs::path unpackFolder()
{
    return bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath) / "updater";
}

}  // namespace

// Shared ownership lets task callbacks capture a weak pointer to this object instead of the raw
// Updater. A late callback then finds nothing to lock.
class Updater::ImplVPN : public boost::enable_shared_from_this<Updater::ImplVPN>
{
public:
    explicit ImplVPN(Updater* owner) : m_owner(owner) {}

    void startUpdateCheck(const std::string& currentVersion, const std::string& deviceId, const std::string& channel);
    void onCheckEnded(const boost::shared_ptr<CheckForUpdateTask>& task);
    void cancelUpdateCheck();
    void startUnarchive();
    void onUnarchiveStatus(const boost::shared_ptr<UnarchiveTask>& task, Signals::UnarchiveStatusTypes status);
    void cancelUnarchive();
    // Read by the check task's clean-up gate from a worker thread, hence the lock.
    bool unpackRunning()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return static_cast<bool>(m_unarchiveTask);
    }
    // Writes the parameter file; with a port, for the update monitor.
    bool writeParameters(const fs::path& file, const int* port);

    CheckSignal m_checkSignal;
    UnarchiveSignal m_unarchiveSignal;
    Updater* m_owner;
    UnpackSettings m_settings;

private:
    std::mutex m_mutex;  // the tasks: held on the caller's thread, released on workers
    boost::shared_ptr<CheckForUpdateTask> m_checkTask;
    boost::shared_ptr<UnarchiveTask> m_unarchiveTask;
};

void Updater::ImplVPN::startUpdateCheck(const std::string& currentVersion, const std::string& deviceId,
                                        const std::string& channel)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // A second call while a check holds the slot returns silently and starts no task.
    if (m_checkTask)
        return;
    const auto task = boost::make_shared<CheckForUpdateTask>(m_owner->datafile());
    m_checkTask = task;
    task->setDatafile(m_owner->datafile());
    task->setParameters(currentVersion, deviceId, channel);
    const boost::weak_ptr<ImplVPN> self = shared_from_this();
    // The gate answers true only once the updater is gone or no unpack holds its slot.
    task->setCleanUpGate([self] {
        const auto impl = self.lock();
        return !impl || !impl->unpackRunning();
    });
    const boost::weak_ptr<CheckForUpdateTask> weakTask = task;
    // An interrupted check ends too: it reports "nothing" and frees the slot,
    // so that checking goes on.
    const auto ended = [self, weakTask](bvCOR::AsyncTaskWeakPtr) {
        const auto impl = self.lock();
        const auto ownTask = weakTask.lock();
        // Both must still exist: a task whose updater is gone, or an updater whose task was
        // dropped, reports nothing.
        if (impl && ownTask)
            impl->onCheckEnded(ownTask);
    };
    task->sigFinished.connect(ended);
    task->sigInterrupted.connect(ended);
    task->submit();
}

// The slot is freed before the signal fires, so a listener can start the next check at once. An
// interrupted task reports (false, false, false) whatever its flags say.
void Updater::ImplVPN::onCheckEnded(const boost::shared_ptr<CheckForUpdateTask>& task)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The slot may already have been cleared by cancelUpdateCheck and taken by a newer check.
        // Only this task's own entry is dropped.
        if (m_checkTask == task)
            m_checkTask.reset();
    }
    const bool interrupted = task->isInterrupted();
    m_checkSignal(!interrupted && task->isUpdateDownloaded(), !interrupted && task->needsDownload(),
                  !interrupted && task->isMandatory());
}

void Updater::ImplVPN::cancelUpdateCheck()
{
    boost::shared_ptr<CheckForUpdateTask> task;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        task = m_checkTask;
    }
    // With no check running, there is nothing to interrupt.
    if (!task)
        return;
    task->interrupt();
    // Joining with the mutex held would deadlock: the task's ended callback locks m_mutex on its
    // worker thread.
    task->join();
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_checkTask == task)
        m_checkTask.reset();
}

void Updater::ImplVPN::startUnarchive()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Unlike a second check, a second unpack request is logged before it is ignored.
    if (m_unarchiveTask) {
        BV_LOG_WARN(getLogger(), "An update is being unpacked already.");
        return;
    }
    const auto task = boost::make_shared<UnarchiveTask>(m_owner->datafile());
    m_unarchiveTask = task;
    const boost::weak_ptr<ImplVPN> self = shared_from_this();
    const boost::weak_ptr<UnarchiveTask> weakTask = task;
    task->connectStatusSignal([self, weakTask](Signals::UnarchiveStatusTypes status) {
        const auto impl = self.lock();
        const auto ownTask = weakTask.lock();
        if (impl && ownTask)
            impl->onUnarchiveStatus(ownTask, status);
    });
    // An interrupted unpack reports nothing; it only frees the slot.
    task->sigInterrupted.connect([self, weakTask](bvCOR::AsyncTaskWeakPtr) {
        const auto impl = self.lock();
        const auto ownTask = weakTask.lock();
        if (!impl || !ownTask)
            return;
        std::lock_guard<std::mutex> guard(impl->m_mutex);
        if (impl->m_unarchiveTask == ownTask)
            impl->m_unarchiveTask.reset();
    });
    task->setDatafile(m_owner->datafile());
    task->setSettings(m_settings);
    task->submit();
}

void Updater::ImplVPN::onUnarchiveStatus(const boost::shared_ptr<UnarchiveTask>& task,
                                         Signals::UnarchiveStatusTypes status)
{
    // Released first: a listener may start the next unpack.
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Guards against clearing a newer unpack that started after a cancel.
        if (m_unarchiveTask == task)
            m_unarchiveTask.reset();
    }
    m_unarchiveSignal(status);
}

void Updater::ImplVPN::cancelUnarchive()
{
    boost::shared_ptr<UnarchiveTask> task;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        task = m_unarchiveTask;
    }
    if (!task)
        return;
    task->interrupt();
    // Joined outside the lock for the same reason as cancelUpdateCheck: the interrupted handler
    // locks m_mutex on the worker.
    task->join();
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_unarchiveTask == task)
        m_unarchiveTask.reset();
}

// Each record is a key followed by its value, closed by endRecord. Failing to create the folder or
// set its permissions does not stop the write; only a failed save returns false.
bool Updater::ImplVPN::writeParameters(const fs::path& file, const int* port)
{
    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    const fs::path folder = file.parent_path();
    boost::system::error_code error;
    fs::create_directories(folder, error);
    // Folder access is limited to the owner before the parameter file is written into it.
    fs::permissions(folder, fs::owner_all, error);

    MetafileWriter writer(file.string());
    writer << "kInstallParameterOldVersion" << info.version();
    writer.endRecord();
    const Config& config = m_owner->config();
    // The new version is written only when the configuration asks for it.
    if (config.passNewVersion()) {
        writer << "kInstallParameterNewVersion" << config.newVersion();
        writer.endRecord();
    }
    // The installer is pointed at the "update" folder next to the parameter file.
    writer << "kInstallParameterUpdatePackage" << (folder / "update").string();
    writer.endRecord();
    writer << "kInstallParameterRestartUIBinary" << info.pathForKey(bvAI::kApplicationBinaryPath).string();
    writer.endRecord();
    writer << "kInstallParameterServiceBinary" << info.pathForKey(bvAI::kServiceBinaryPath).string();
    writer.endRecord();
    // Every path the application info knows is passed on under its own key.
    for (const auto& entry : info.paths()) {
        writer << entry.first << entry.second.string();
        writer.endRecord();
    }
    if (port) {
        // A single port is written as a list with a trailing comma, for example 5000 becomes
        // "5000,".
        writer << "kInstallParameterPortList" << std::to_string(*port) + ",";
        writer.endRecord();
    }
    if (!writer.save()) {
        BV_LOG_ERROR(getLogger(), "Error saving installer parameter metafile.");
        return false;
    }
    // Once saved, the file is narrowed to owner read and write.
    fs::permissions(file, fs::owner_read | fs::owner_write, error);
    return true;
}

// ImplVPN keeps this raw pointer for the datafile and config, so it must not be used after the
// Updater is destroyed.
Updater::Updater() : m_implVPN(boost::make_shared<ImplVPN>(this))
{
}

Updater::~Updater()
{
    // Both waits finish before members go away, so no worker is still inside a task when the
    // signals are destroyed.
    m_implVPN->cancelUpdateCheck();
    m_implVPN->cancelUnarchive();
}

bool Updater::applyUpdateImpl()
{
    const fs::path folder = unpackFolder();
    const fs::path parameters = folder / "IPA";
    // The parameter file is written first, with no port list. Its path becomes the installer's
    // only argument.
    if (!m_implVPN->writeParameters(parameters, nullptr))
        return false;
    // Nothing unpacked is said as such; what is unpacked runs only while its
    // signature holds.
    const fs::path installerFolder = folder / "update" / "installer";
    if (!fs::is_directory(installerFolder)) {
        BV_LOG_ERROR(getLogger(), "Installer binary dir does not exist: " << installerFolder.string());
        return false;
    }
    std::string reason;
    // Verified again right before launch: whatever changed in the folder since the unpack is
    // caught here.
    if (!verifyUnpacked(reason)) {
        BV_LOG_ERROR(getLogger(), "The unpacked update is refused: " << reason);
        return false;
    }
    bvIPC::ArgumentList arguments;
    bvIPC::append(arguments, parameters);
    bvIPC::Process installer(installerFolder / "BVUpdInstaller", arguments);
    // The installer runs from its own folder.
    installer.setCWD(installerFolder);
    installer.launch();
    // Reports only whether the process is still running right after launch, not whether it
    // finishes.
    return installer.isRunning();
}

bool Updater::cleanUp()
{
    const fs::path folder = unpackFolder();
    if (fs::exists(folder))
        bvFS::Operations::deleteAllRecursive(folder, true);
    return true;
}

void Updater::startUpdateCheck(const std::string& currentVersion, const std::string& deviceId,
                               const std::string& channel)
{
    m_implVPN->startUpdateCheck(currentVersion, deviceId, channel);
}

void Updater::cancelUpdateCheck() { m_implVPN->cancelUpdateCheck(); }
void Updater::startUnarchive() { m_implVPN->startUnarchive(); }
void Updater::cancelUnarchive() { m_implVPN->cancelUnarchive(); }
// Taken without the lock. It applies to unpacks started afterwards and to every later
// verifyUnpacked call.
void Updater::setUnpackSettings(const UnpackSettings& settings) { m_implVPN->m_settings = settings; }

bool Updater::verifyUnpacked(std::string& reason) const
{
    return verifyUnpackedUpdate(unpackFolder() / "update", m_implVPN->m_settings, reason);
}
Updater::CheckSignal& Updater::sigUpdateCheckResult() { return m_implVPN->m_checkSignal; }
Updater::UnarchiveSignal& Updater::sigUnarchiveStatus() { return m_implVPN->m_unarchiveSignal; }

bool Updater::saveInstallerConfigFile(bvFS::Path& path, int port)
{
    const fs::path file = unpackFolder() / "IPA";
    if (!m_implVPN->writeParameters(file, &port))
        return false;
    // `path` is left untouched when writing fails.
    path = file;
    return true;
}

}  // namespace VPN
}  // namespace bvUP
