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
#include "ui/app/bvUICommandBox.h"
#include "ui/app/bvUICommandBoxText.h"
#include "ui/platform/bvUILogging.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace bvUI {

namespace {

// How long the last commands (Stop, Cancel, save_state) get to reach the
// helper once the client quits.
constexpr std::chrono::milliseconds kQuitFlushLimit{2000};
// A helper that went away is started again on its socket (socket activation),
// within a second as a rule: it is reached again at this pace, for half a minute.
constexpr std::chrono::milliseconds kHelperReconnectInterval{1000};
constexpr int kHelperReconnectAttempts = 30;
// The helper reads the accounts from its own file: even one just started by
// socket activation answers within seconds.
constexpr int kRestoreAnswerLimitMs = 30000;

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
    // What is sent while the helper is away (a Start, a save_state) waits for
    // its next session instead of being lost.
    messageClient.holdUntilConnected();
    const std::string socket = appInfo.pathForKey(kHelperSocketPath).string();
    try {
        messageClient.connectLocal(socket);
    } catch (const boost::system::system_error& error) {
        BV_LOG_ERROR(getLogger(), "The helper's socket \"" << socket << "\" cannot be used: " << error.what());
        boost::asio::post(ioService, [this] { onFailedToConnectToService(); });
    }
    ioWork = std::make_unique<boost::asio::executor_work_guard<boost::asio::io_service::executor_type>>(
        ioService.get_executor());
    ioThread.reset(new boost::thread([this] { runIoService(); }));
    powerEventThread.reset(new PowerEventWatcher([this](bool sleeping) { onPrepareForSleep(sleeping); }));
    serviceStarted = true;
}

void Application::Impl::runIoService()
{
    try {
        ioService.run();
    } catch (const std::exception& error) {
        // The channel's state is unknown after this and nothing runs it any more:
        // the helper cannot be reached again.
        BV_LOG_ERROR(getLogger(), "The helper channel failed: " << error.what());
        ioService.stop();
        dispatcher.post([this] { handleServiceGone(); });
    }
}

void Application::Impl::onMessageReceived(const std::string& message)
{
    restoreAnswer.met();
    if (reconnectingToService) {
        // Only an answer shows the helper works: a socket held by one that is
        // stuck still takes connections.
        reconnectingToService = false;
        serviceReconnectFailures = 0;
        helperReconnectTimer.cancel();
        BV_LOG_INFO(getLogger(), "The helper answers again.");
        dispatcher.post([this] { onHelperBack(); });
    }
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
    if (!reconnectingToService) {
        BV_LOG_DEBUG(getLogger(), "Connected to service.");
        restoreAnswer.expect(kRestoreAnswerLimitMs);
        restoreAccountsSettings();
        return;
    }
    BV_LOG_INFO(getLogger(), "Connected to service again; waiting for its answer.");
    // The rest of the window is the helper's to answer in; its accounts answer
    // (or any notification) ends the loss.
    helperReconnectTimer.expires_after(kHelperReconnectInterval *
                                       (kHelperReconnectAttempts - serviceReconnectFailures));
    helperReconnectTimer.async_wait([this](const boost::system::error_code& error) {
        if (error)
            return;
        BV_LOG_ERROR(getLogger(), "The helper took the connection but did not answer.");
        giveUpReachingHelper();
    });
    // The new helper learns the accounts it may not have kept (and so hears from
    // this client at once); accounts never taken over are asked for again.
    dispatcher.post([this] {
        if (accountsRestored)
            saveAccountsSettings();
        else
            restoreAccountsSettings();
    });
}

void Application::Impl::onFailedToConnectToService(const boost::system::error_code& error)
{
    if (reconnectingToService) {
        onReachAttemptFailed();
        return;
    }
    BV_LOG_ERROR(getLogger(), "Could not connect to daemon.");
    const boost::optional<bvAPP::SocketGroupRefusal> refusal =
        bvAPP::socketGroupRefusal(appInfo.pathForKey(kHelperSocketPath), helperSocketGroup(), error);
    dispatcher.post([this, refusal] { handleServiceConnectionFailure(refusal); });
}

// I/O thread. One loss, however many attempts: what was sent meanwhile waits
// in the message client for the session that works.
void Application::Impl::onReachAttemptFailed()
{
    if (++serviceReconnectFailures < kHelperReconnectAttempts) {
        BV_LOG_WARN(getLogger(), "The helper cannot be reached yet; trying again.");
        helperReconnectTimer.expires_after(kHelperReconnectInterval);
        helperReconnectTimer.async_wait([this](const boost::system::error_code& error) {
            if (!error)
                reconnectToService();
        });
        return;
    }
    BV_LOG_ERROR(getLogger(), "The helper could not be reached again.");
    giveUpReachingHelper();
}

// I/O thread. The wait armed when the last session was taken would otherwise
// end the same loss a second time, with a second box over the first.
void Application::Impl::giveUpReachingHelper()
{
    helperReconnectTimer.cancel();
    reconnectingToService = false;
    dispatcher.post([this] { handleServiceGone(); });
}

// I/O thread.
void Application::Impl::reconnectToService()
{
    reconnectingToService = true;
    messageClient.disconnect();
    const std::string socket = appInfo.pathForKey(kHelperSocketPath).string();
    try {
        messageClient.connectLocal(socket);
    } catch (const boost::system::system_error& error) {
        BV_LOG_ERROR(getLogger(), "The helper's socket \"" << socket << "\" cannot be used: " << error.what());
        onFailedToConnectToService();
    }
}

void Application::Impl::handleServiceConnectionFailure(const boost::optional<bvAPP::SocketGroupRefusal>& refusal)
{
    BV_LOG_ERROR(getLogger(), "Could not connect to daemon. Shutting down UI.");
    if (refusal) {
        // Restarting cannot help here: the session must carry the group.
        const QString group = QString::fromStdString(refusal->group);
        const QString user = QString::fromStdString(refusal->user);
        BV_LOG_ERROR(getLogger(), "The helper's socket admits members of " << refusal->group << ", and this session of "
                                      << refusal->user << " is not one"
                                      << (refusal->listed ? " yet: the account joined after the login." : "."));
        if (refusal->listed) {
            showErrorBox(tr("Brevanto error"),
                         tr("Your user account \"%2\" was added to the group \"%1\" after you logged in, so "
                            "Brevanto cannot use its system component yet.\n\nLog out of the computer, log in "
                            "again and start Brevanto.")
                             .arg(group, user));
        } else {
            // Root's own command: a machine may have no sudo, and a root shell of
            // "su" (without "-") has no /usr/sbin on its PATH.
            const QString command = "/usr/sbin/usermod -aG " + shellWord(group) + " " + shellWord(user);
            showCommandBox(tr("Brevanto error"),
                           tr("Brevanto cannot use its system component yet: your user account \"%2\" is not a "
                              "member of the group \"%1\". An administrator can add it by running this command as "
                              "root (for example with sudo in front of it):\n\n%3\n\nThen log out of the "
                              "computer, log in again and start Brevanto.")
                               .arg(group, user, kCommandPlaceholder),
                           kCommandPlaceholder, {command});
        }
    } else {
        showErrorBox(tr("Brevanto error"),
                     tr("Brevanto could not find a required system component. Please restart Brevanto."));
    }
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    QCoreApplication::quit();
}

void Application::Impl::showErrorBox(const QString& title, const QString& text, Qt::TextFormat format)
{
    QMessageBox box;
    box.setTextFormat(format);
    box.setText(text);
    // What a box says can be copied, above all a command it gives.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
    ioWork.reset();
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
    // Armed on this object: a quit still pending when it goes does not end
    // whatever runs the event loop after it.
    QTimer::singleShot(6000, this, [] { QCoreApplication::quit(); });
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
    vpnConnectionController.helperChannelEnded();
    if (reconnectingToService) {
        // The new session ended before the helper answered: still the same loss.
        onReachAttemptFailed();
        return;
    }
    dispatcher.post([this] { handleServiceDisconnection(); });
}

// The helper went away (it ended, or was ended): its tunnel went with it, and
// socket activation starts it again on its socket. The client shows the tunnel
// gone at once, reaches the helper again and brings the tunnel back when it
// was up or on its way.
void Application::Impl::handleServiceDisconnection()
{
    onHelperLost();
}

// The helper took a request and did not answer it in time: a helper that is
// stuck is lost as much as one that ended. The controller has ended what waited.
void Application::Impl::onHelperUnresponsive()
{
    BV_LOG_ERROR(getLogger(), "The helper does not answer.");
    if (connectionStateMachine.isConnecting() || connectionStateMachine.isReconnecting() ||
        connectionStateMachine.isConnected())
        restartTunnelWhenHelperBack = tunnelComesBackAfterHelperFault();
    onHelperLost();
}

// A helper that takes requests and fails them all (it never answers a Start,
// or goes away with every tunnel) must not be restarted without end.
bool Application::Impl::tunnelComesBackAfterHelperFault()
{
    return settings.isVPNEnabled() && helperFaultStarts < kHelperFaultRestarts;
}

// GUI thread: the first helper took the connection and let its time pass.
void Application::Impl::onRestoreAnswerOverdue()
{
    BV_LOG_ERROR(getLogger(), "The helper took the connection but did not answer.");
    onHelperLost();
}

void Application::Impl::onHelperLost()
{
    // The answer awaited from the lost helper is the next one's to give.
    restoreAnswer.met();
    if (helperChannelClosing)
        return;  // the client is quitting anyway
    if (helperAway) {
        BV_LOG_DEBUG(getLogger(), "The helper is being reached again already.");
        return;
    }
    helperAway = true;
    BV_LOG_ERROR(getLogger(), "Daemon disconnected. Reaching it again.");
    if (updateApplying && !updateHandingOver) {
        // Its answer to the update request went with it; the helper that
        // answers next shows by its version whether the update ran.
        BV_LOG_INFO(getLogger(), "The helper went away while the update request was out.");
        updateAwaitsHelper = true;
    }
    boost::asio::post(ioService, [this] {
        serviceReconnectFailures = 0;
        reconnectToService();
    });
    if (vpnConnectionController.serviceLost(tunnelComesBackAfterHelperFault())) {
        ++helperFaultStarts;
        BV_LOG_INFO(getLogger(), "The tunnel is started again on the returned helper ("
                                     << helperFaultStarts << " of " << kHelperFaultRestarts << ").");
    }
}

void Application::Impl::onHelperBack()
{
    helperAway = false;
    if (!restartTunnelWhenHelperBack)
        return;
    restartTunnelWhenHelperBack = false;
    // The tunnel the user wanted when the helper stopped answering.
    if (settings.isVPNEnabled() && loginStateMachine.isLoggedIn() && connectionStateMachine.isDisconnected()) {
        ++helperFaultStarts;
        BV_LOG_INFO(getLogger(), "The tunnel is started again on the helper that answers again ("
                                     << helperFaultStarts << " of " << kHelperFaultRestarts << ").");
        startVPN();
    }
}

void Application::Impl::handleServiceGone()
{
    if (helperChannelClosing)
        return;
    BV_LOG_ERROR(getLogger(), "Daemon disconnected. Shutting down UI.");
    showErrorBox(tr("Brevanto error"),
                 tr("An important system component required by Brevanto has stopped working. Please restart "
                    "Brevanto."));
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    QCoreApplication::quit();
}

}  // namespace bvUI
