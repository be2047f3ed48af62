/*
 * QObjects with the signals the state machines listen to and slots they may call. A test emits
 * these signals to move the machines and then reads the `calls` lists to see which slots the
 * machines invoked. Classes without slots only send.
 */
#pragma once

#include <QObject>
#include <QStringList>

// Stand-ins for the controllers and the application object that drive the state
// machines: the same signal signatures as the real classes, and slots that only
// record that they ran.
namespace bvUITest {

// Sends the application-level signals and records each reaction slot the machines call on it.
class FakeApplication : public QObject
{
    Q_OBJECT
public:
    // One entry per slot invocation, in call order, holding the slot's own name; a slot called
    // twice appears twice, so a test can check both order and count.
    QStringList calls;

signals:
    void accountsChanged();
    void sessionInvalidated();
    void vpnStarting();
    void vpnStopping();
    void vpnCancelling();
    void reachabilityConnectionUnavailable();

public slots:
    void showNoInternetDetectedError() { calls << QStringLiteral("showNoInternetDetectedError"); }
    void showHotspotError() { calls << QStringLiteral("showHotspotError"); }
    void showHTTPProxyError() { calls << QStringLiteral("showHTTPProxyError"); }
    void showNoConnectableServersError() { calls << QStringLiteral("showNoConnectableServersError"); }
    void showTunnelLostError() { calls << QStringLiteral("showTunnelLostError"); }
    void showHelperUnresponsiveError() { calls << QStringLiteral("showHelperUnresponsiveError"); }
    void showTunnelLostWithHelperError() { calls << QStringLiteral("showTunnelLostWithHelperError"); }
    void onTunnelRediscovering() { calls << QStringLiteral("onTunnelRediscovering"); }
    void onStopUnanswered() { calls << QStringLiteral("onStopUnanswered"); }
    void cancelVPN() { calls << QStringLiteral("cancelVPN"); }
    void stopVPN() { calls << QStringLiteral("stopVPN"); }
    void connectionDropped() { calls << QStringLiteral("connectionDropped"); }
    void onVPNRestarting() { calls << QStringLiteral("onVPNRestarting"); }
    void showNoServersFoundError() { calls << QStringLiteral("showNoServersFoundError"); }
    void showTunnelDriverLoadError() { calls << QStringLiteral("showTunnelDriverLoadError"); }
    void showAuthFailedError() { calls << QStringLiteral("showAuthFailedError"); }
    void showVPNFatalError() { calls << QStringLiteral("showVPNFatalError"); }
    void showConnectedByAnotherUserError() { calls << QStringLiteral("showConnectedByAnotherUserError"); }
    void showNoInternetReconnecting() { calls << QStringLiteral("showNoInternetReconnecting"); }
};

// Sends the sign-in outcomes; its one slot records each accounts-change notification it receives.
class FakeLoginController : public QObject
{
    Q_OBJECT
public:
    QStringList calls;

signals:
    void successful();
    void aborted();
    void registerUser();

public slots:
    void onAccountsChanged() { calls << QStringLiteral("onAccountsChanged"); }
};

// Signals only; nothing is recorded, so a test can only drive transitions through it.
class FakeRegisterController : public QObject
{
    Q_OBJECT
signals:
    void successful();
    void aborted();
    void loginUser();
    void offline();
    void online();
    void setSignoutEmail();
};

// Signals only, used to leave the welcome step towards sign-in, registration or abort.
class FakeWelcomeController : public QObject
{
    Q_OBJECT
signals:
    void aborted();
    void registerUser();
    void loginUser();
};

// Its single signal lets a test start a sign-out.
class FakeMenuController : public QObject
{
    Q_OBJECT
signals:
    void signOutClicked();
};

// Every outcome the connection controller can report, from connected to update errors; a test
// emits one to push the connection machine into the matching state.
class FakeVPNConnectionController : public QObject
{
    Q_OBJECT
signals:
    void connected();
    void disconnected();
    void reconnecting();
    void restarting();
    void noInternetConnectionDetected();
    void hotspotDetected();
    void httpProxyDetected();
    void noVPNServersFound();
    void noInternetReconnecting();
    void tunnelDriverLoadError();
    void vpnAuthFailed();
    void vpnFatalError();
    void connectedByAnotherUser();
    void serviceUnresponsive();
    void tunnelLostWithHelper();
    void updateStarted();
    void updateError();
};

}  // namespace bvUITest
