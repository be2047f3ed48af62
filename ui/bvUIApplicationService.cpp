// The channel to the helper: connecting once, performing its notifications, quitting.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

void Application::Impl::startServiceConnection()
{
    BV_LOG_DEBUG(getLogger(), "==== startServiceConnection (not yet built) ====");
}

void Application::Impl::runIoService()
{
    BV_LOG_DEBUG(getLogger(), "==== runIoService (not yet built) ====");
}

// The message string is not read; the only effect is the debug line.
void Application::Impl::onMessageReceived(const std::string&)
{
    BV_LOG_DEBUG(getLogger(), "==== onMessageReceived (not yet built) ====");
}

void Application::Impl::onConnectedToService()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectedToService (not yet built) ====");
}

void Application::Impl::onFailedToConnectToService()
{
    BV_LOG_DEBUG(getLogger(), "==== onFailedToConnectToService (not yet built) ====");
}

void Application::Impl::handleServiceConnectionFailure()
{
    BV_LOG_DEBUG(getLogger(), "==== handleServiceConnectionFailure (not yet built) ====");
}

// Title and text arguments are unread; no box appears, just the log line.
void Application::Impl::showErrorBox(const QString&, const QString&)
{
    BV_LOG_DEBUG(getLogger(), "==== showErrorBox (not yet built) ====");
}

// Shuts down the helper channel's worker: stops the io service, then waits for its thread and
// releases it.
void Application::Impl::stopHelperChannel()
{
    // stop() is called first so that run() on the io thread returns; joining before it would block
    // for as long as run() keeps working.
    ioService.stop();
    // ioThread is null when no thread was started or after an earlier call reset it; a second call
    // then only repeats stop().
    if (ioThread) {
        // Blocks the caller until the io thread's run() has returned.
        ioThread->join();
        // Leaves ioThread null after the join, which the check above relies on for any later call.
        ioThread.reset();
    }
}

// Quitting logs only here; stopHelperChannel is not called from this method.
void Application::Impl::onAboutToQuit()
{
    BV_LOG_DEBUG(getLogger(), "==== onAboutToQuit (not yet built) ====");
}

void Application::Impl::onInitialized()
{
    BV_LOG_DEBUG(getLogger(), "==== onInitialized (not yet built) ====");
}

void Application::Impl::anotherICS()
{
    BV_LOG_DEBUG(getLogger(), "==== anotherICS (not yet built) ====");
}

void Application::Impl::onServiceDisconnected()
{
    BV_LOG_DEBUG(getLogger(), "==== onServiceDisconnected (not yet built) ====");
}

void Application::Impl::handleServiceDisconnection()
{
    BV_LOG_DEBUG(getLogger(), "==== handleServiceDisconnection (not yet built) ====");
}

}  // namespace bvUI
