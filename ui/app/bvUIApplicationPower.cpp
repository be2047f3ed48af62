// Sleep and wake: the tunnel goes down before sleep and comes back after.
#include <boost/asio/post.hpp>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

void Application::Impl::onPrepareForSleep(bool sleeping)
{
    BV_LOG_DEBUG(getLogger(), "Inside Sleep/Wake Mac Callback Function.");
    // The machines, the main window and the tunnel belong to the GUI thread;
    // this thread only hands the event over.
    dispatcher.post([this, sleeping] { handlePowerEvent(sleeping); });
}

void Application::Impl::handlePowerEvent(bool sleeping)
{
    // Set while nobody is signed in.
    if (mainMenu.onboardingPending) {
        BV_LOG_DEBUG(getLogger(), "No user logged in. Abort!");
        if (sleeping)
            releaseSleepDelayAfterSends();
        return;
    }
    if (sleeping) {
        BV_LOG_DEBUG(getLogger(), "OSX signals that we are going to sleep");
        onSleep();
        releaseSleepDelayAfterSends();
    } else {
        BV_LOG_DEBUG(getLogger(), "OSX signals that we are fully awake from sleep now.");
        onWake();
    }
}

void Application::Impl::onSleep()
{
    stoppedOnSleep = false;
    if (connectionStateMachine.isConnected() || connectionStateMachine.isConnecting() ||
        connectionStateMachine.isReconnecting()) {
        BV_LOG_DEBUG(getLogger(), "VPN up. Stopping VPN.");
        stoppedOnSleep = true;
        stopVPN();
    } else if (restartWhenDisconnected) {
        BV_LOG_DEBUG(getLogger(), "VPN was not up, but waiting to restart.");
        stoppedOnSleep = true;
    }
}

void Application::Impl::onWake()
{
    if (stoppedOnSleep) {
        BV_LOG_DEBUG(getLogger(), "VPN was stopped on sleep. Starting VPN.");
        if (connectionStateMachine.isDisconnected())
            startVPN();
        else
            restartWhenDisconnected = true;
    } else if (connectionStateMachine.isNoInternet() || connectionStateMachine.isHotspot() ||
               connectionStateMachine.isWaiting()) {
        BV_LOG_DEBUG(getLogger(), "VPN was offline on sleep. Restart network test.");
        reachabilityMonitor.restartNetworkTest();
    }
}

void Application::Impl::releaseSleepDelayAfterSends()
{
    PowerEventWatcher* watcher = powerEventThread.get();
    if (!watcher)
        return;
    // Sends to the helper are written on the I/O thread in the order queued: a
    // release queued behind the stop runs once the stop has left. The watcher
    // outlives the I/O thread (the destructor joins that one first).
    if (ioThread && !ioService.stopped())
        boost::asio::post(ioService, [watcher] { watcher->releaseSleepDelay(); });
    else
        watcher->releaseSleepDelay();
}

}  // namespace bvUI
