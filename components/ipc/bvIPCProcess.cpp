/*
 * Implements the portable half of Process, whose public methods forward to a shared Impl. Setters
 * store launch settings that the system-specific launch() reads later, and executable paths are
 * checked here before they are stored. The status getters hide stored results while the child
 * still exists, and sendMessage() checks the IPC flag before it reaches the controller.
 */
#include "components/ipc/bvIPCProcess.h"

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/ipc/bvIPCLogger.h"
#include "components/ipc/bvIPCProcessImpl.h"

namespace bvIPC {

void Process::Impl::setExecutablePath(const boost::filesystem::path& path)
{
    // An empty path is dropped without a warning and the previous path stays.
    if (path.empty())
        return;
    // Root runs what this names: a bare name would be looked up in PATH and a
    // relative one in whatever the current folder is.
    if (!path.is_absolute()) {
        BV_LOG_WARN(getLogger(), "Process executable path \"" << path.string() << "\" is not an absolute path.");
        return;
    }
    // The error_code overload keeps status() from throwing, so an unreadable path is logged as
    // missing.
    boost::system::error_code error;
    const boost::filesystem::file_status status = boost::filesystem::status(path, error);
    if (error || !boost::filesystem::exists(status)) {
        BV_LOG_WARN(getLogger(), "Process executable path \"" << path.string() << "\" does not exist.");
        return;
    }
    // Directories, sockets and devices are refused; status() follows symlinks, so a link to a
    // regular file is accepted.
    if (!boost::filesystem::is_regular_file(status)) {
        BV_LOG_WARN(getLogger(), "Process executable path \"" << path.string() << "\" is not a regular file.");
        return;
    }
    executablePath = path;
}

boost::filesystem::path Process::Impl::cwd() const
{
    if (!workingDirectory.empty())
        return workingDirectory;
    boost::system::error_code error;
    // When current_path() fails the result is an empty path, the same as when no folder is known.
    boost::filesystem::path current = boost::filesystem::current_path(error);
    return error ? boost::filesystem::path() : current;
}

Process::StatusType Process::Impl::exitStatus() const
{
    // A child that has ended but was not waited for still counts as running, so it reads as
    // kStatusStillRunning.
    return isRunning() ? kStatusStillRunning : m_status;
}

Process::StatusType Process::Impl::waitStatus() const
{
    return isRunning() ? kStatusStillRunning : m_waitStatus;
}

bool Process::Impl::sendMessage(const Message& message)
{
    // The flag is read at send time; m_controller is never null, since Impl creates one in its
    // constructor.
    if (!ipcEnabled) {
        BV_LOG_WARN(getLogger(), "Warning: calling sendMessage() without IPC enabled. Message cannot be sent.");
        return false;
    }
    return m_controller->sendMessage(message);
}

Process::Process() : m_impl(boost::make_shared<Impl>()) {}

// Delegating to the default constructor creates the Impl before the setter writes into it.
Process::Process(const boost::filesystem::path& executablePath) : Process()
{
    setExecutablePath(executablePath);
}

Process::Process(const boost::filesystem::path& executablePath, const ArgumentList& arguments) : Process()
{
    setExecutablePath(executablePath);
    setArguments(arguments);
}

Process::~Process() = default;

void Process::setExecutablePath(const boost::filesystem::path& path)
{
    m_impl->setExecutablePath(path);
}

const boost::filesystem::path& Process::executablePath() const
{
    return m_impl->executablePath;
}

void Process::setArguments(const ArgumentList& arguments)
{
    m_impl->arguments = arguments;
}

const ArgumentList& Process::arguments() const
{
    return m_impl->arguments;
}

void Process::setCWD(const boost::filesystem::path& path)
{
    m_impl->workingDirectory = path;
}

void Process::setFileCreationMask(mode_t mask)
{
    m_impl->fileCreationMask = mask;
}

void Process::setListeningSocket(int fd)
{
    m_impl->listeningSocket = fd;
}

void Process::setStandardError(int fd)
{
    m_impl->standardError = fd;
}

boost::filesystem::path Process::cwd() const
{
    return m_impl->cwd();
}

void Process::showConsole()
{
    m_impl->consoleShown = true;
}

void Process::enableIPC()
{
    m_impl->ipcEnabled = true;
}

void Process::disableIPC()
{
    m_impl->ipcEnabled = false;
}

bool Process::isIPCEnabled() const
{
    return m_impl->ipcEnabled;
}

void Process::launch()
{
    m_impl->launch();
}

bool Process::isRunning() const
{
    return m_impl->isRunning();
}

Process::StatusType Process::wait()
{
    return m_impl->wait();
}

Process::StatusType Process::run()
{
    m_impl->launch();
    return m_impl->wait();
}

void Process::terminate()
{
    m_impl->terminate();
}

Process::StatusType Process::waitStatus() const
{
    return m_impl->waitStatus();
}

Process::StatusType Process::exitStatus() const
{
    return m_impl->exitStatus();
}

int Process::id() const
{
    return m_impl->id();
}

// Always 0 on this platform; id() is the only identifier.
int Process::handle() const
{
    return 0;
}

bool Process::sendMessage(const Message& message)
{
    return m_impl->sendMessage(message);
}

PipeIOController::MessageSignal& Process::sigMessageReceived()
{
    // The signal belongs to Impl and outlives each per-launch controller, which forwards to it, so
    // connections stay in place across relaunches.
    return m_impl->sigMessageReceived;
}

}  // namespace bvIPC
