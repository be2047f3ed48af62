// The channel to the helper: connecting once, performing its notifications, quitting.
#include <chrono>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageClientResponder.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/platform/bvUILogging.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace bvUI {

namespace {

// How long the last commands (Stop, Cancel, save_state) get to reach the
// helper once the client quits.
constexpr std::chrono::milliseconds kQuitFlushLimit{2000};

// The helper only ever notifies the client. Anything else arriving here (a
// Start, a save_state, ...) is not the client's to perform, whoever sent it.
bool isHelperNotification(const bvIPC::Command& command)
{
    return dynamic_cast<const bvVPN::StartedNotificationCommand*>(&command) ||
           dynamic_cast<const bvVPN::ConnectionStateNotificationCommand*>(&command) ||
           dynamic_cast<const bvAPP::RestoredStateNotification*>(&command) ||
           dynamic_cast<const bvAPP::SavedStateNotification*>(&command);
}

}  // namespace

void Application::Impl::startServiceConnection()
{
    if (serviceStarted)
        return;
    // The start-up wiring hears connects, failures and messages; a helper lost
    // later is heard here.
    messageClient.sigDisconnected().connect([this] { onServiceDisconnected(); });
    // The accounts go to the root helper and nobody else.
    messageClient.requirePeerUid(expectedHelperUid());
    const std::string socket = appInfo.pathForKey(kHelperSocketPath).string();
    try {
        messageClient.connectLocal(socket);
    } catch (const boost::system::system_error& error) {
        BV_LOG_ERROR(getLogger(), "The helper's socket \"" << socket << "\" cannot be used: " << error.what());
        boost::asio::post(ioService, [this] { onFailedToConnectToService(); });
    }
    ioThread.reset(new boost::thread([this] { runIoService(); }));
    powerEventThread.reset(new PowerEventWatcher([this](bool sleeping) { onPrepareForSleep(sleeping); }));
    serviceStarted = true;
}

void Application::Impl::runIoService()
{
    try {
        ioService.run();
    } catch (const std::exception& error) {
        // The channel's state is unknown after this: treat it as a lost helper.
        BV_LOG_ERROR(getLogger(), "The helper channel failed: " << error.what());
        ioService.stop();
        onServiceDisconnected();
    }
}

void Application::Impl::onMessageReceived(const std::string& message)
{
    std::istringstream in(message);
    boost::shared_ptr<bvIPC::Command> command;
    if (!bvAPP::restore(command, in) || !command || !isHelperNotification(*command)) {
        BV_LOG_ERROR(getLogger(), "Could not deserialize command.");
        return;
    }
    bvIPC::MessageClientResponder responder(messageClient, bvIPC::CommandSerializer(&bvAPP::save));
    responder.interfaces().addInterface<bvAPP::VPN::Application>(&application);
    responder.interfaces().addInterface<bvVPN::ServiceInterface>(&serviceInterface);
    command->perform(responder);
}

void Application::Impl::onConnectedToService()
{
    BV_LOG_DEBUG(getLogger(), "Connected to service.");
    restoreAccountsSettings();
}

void Application::Impl::onFailedToConnectToService()
{
    BV_LOG_ERROR(getLogger(), "Could not connect to daemon.");
    dispatcher.post([this] { handleServiceConnectionFailure(); });
}

void Application::Impl::handleServiceConnectionFailure()
{
    BV_LOG_ERROR(getLogger(), "Could not connect to daemon. Shutting down UI.");
    showErrorBox(tr("Brevanto error"),
                 tr("Brevanto could not find a required system component. Please restart Brevanto."));
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    QCoreApplication::quit();
}

void Application::Impl::showErrorBox(const QString& title, const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Application::Impl::stopHelperChannel()
{
    helperChannelClosing = true;
    if (ioThread) {
        // The queue holds what quitting sent (Stop, Cancel, the accounts): give
        // it its bounded time to reach the helper before the service stops.
        auto drained = std::make_shared<std::promise<void>>();
        std::future<void> done = drained->get_future();
        messageClient.closeAfterDrain(kQuitFlushLimit, [drained] { drained->set_value(); });
        const auto deadline = std::chrono::steady_clock::now() + kQuitFlushLimit + std::chrono::milliseconds(500);
        // A service that ran out of work runs nothing more; its queue is gone.
        while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready && !ioService.stopped() &&
               std::chrono::steady_clock::now() < deadline) {
        }
    }
    ioService.stop();
    if (ioThread) {
        ioThread->join();
        ioThread.reset();
    }
}

void Application::Impl::onAboutToQuit()
{
    // From here the helper closing the channel is the expected end.
    helperChannelClosing = true;
    mainMenu.hide();
    mainMenu.onboardingPending = true;
    wifiSecurityController.hideUnsecureNetworkWarning();
    bandwidthController.stop();
    featureController.stop();
    reachabilityMonitor.stopMonitoring();
    if (connectionStateMachine.isConnected()) {
        stopVPN();
    } else if (connectionStateMachine.isConnecting()) {
        emit vpnCancelling();
        vpnConnectionController.cancel();
    }
    BV_LOG_INFO(getLogger(), "Quitting Brevanto VPN...");
    notificationManager.setSuppressed(true);
    systemIconViewController.hide();
    QTimer::singleShot(6000, QCoreApplication::instance(), &QCoreApplication::quit);
    BV_LOG_INFO(getLogger(), "Successful Graceful Close of Brevanto VPN, Bye!");
}

void Application::Impl::onInitialized()
{
    BV_LOG_DEBUG(getLogger(), "Application initialized.");
}

void Application::Impl::anotherICS()
{
    BV_LOG_DEBUG(getLogger(), "It's available");
}

void Application::Impl::onServiceDisconnected()
{
    BV_LOG_ERROR(getLogger(), "Daemon disconnected.");
    dispatcher.post([this] { handleServiceDisconnection(); });
}

void Application::Impl::handleServiceDisconnection()
{
    if (helperChannelClosing)
        return;  // the client is quitting anyway
    BV_LOG_ERROR(getLogger(), "Daemon disconnected. Shutting down UI.");
    showErrorBox(tr("Brevanto error"),
                 tr("An important system component required by Brevanto has stopped working. Please restart "
                    "Brevanto."));
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    QCoreApplication::quit();
}

}  // namespace bvUI
