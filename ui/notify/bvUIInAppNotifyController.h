#pragma once

#include <optional>

#include <QObject>
#include <QString>

class QWidget;

namespace bvUI {

class MainMenu;

// Owns what the main window's banner strip says: each function writes a fixed
// title, detail text, background and icon, or clears the strip. It never shows,
// hides or times out the strip; the last call wins.
class InAppNotifyController : public QObject
{
    Q_OBJECT
public:
    // The banner widgets are found by their object names on this window.
    explicit InAppNotifyController(QWidget* mainMenu);

    // The main window the banner belongs to; null when the window given is not one
    // (a bare widget tree carrying the banner).
    MainMenu* mainMenu() const;
    // The resource path last given to the icon (":/nothing" when cleared).
    QString iconPath() const { return m_iconPath; }

    void showConnected();
    void showConnecting();
    void showReconnecting();
    void showSwitchingRegions(const QString& regionName);
    void showDisconnected();
    // A stop or cancel the helper has not confirmed yet: the tunnel may still be up.
    void showDisconnecting();
    // The helper let the time for that confirmation pass.
    void showDisconnectUnconfirmed();
    void showTunnelDriverLoadError();
    void showNoInternetConnection();
    void showNoServersFoundError();
    void showHotspotError();
    void showHTTPProxyError();
    void showFatalError();
    void showNoConnectableServersError();
    void showConnectedByAnotherUser();
    // The helper failed the attempt; `reconnecting`: the tunnel comes back once it
    // answers again, else only when the user connects.
    void showHelperNotResponding(bool reconnecting);
    void showRegionSwitchingDisabled();
    void showUpdateAvailable();
    // Another member's update left this client behind: it ends for the new one.
    // The words stay until endRestartingForUpdate() whatever the tunnel does
    // meanwhile (it comes up, it connects): the client still ends. Only a failure
    // takes their place, until a tunnel comes up or an attempt begins again.
    void showRestartingForUpdate();
    // The restart was given up: the banner takes other news again. True when a
    // failure came meanwhile and was not over: its words are on the banner.
    bool endRestartingForUpdate();

    static const char* const kSupportAddress;

private:
    enum Look { Clear, Blue, Red };
    struct Words
    {
        QString title;
        QString details;
    };
    // News that is no failure: a tunnel up, an attempt, a plain state.
    void write(const QString& title, const QString& details, Look look);
    // A failure, red: shown also while a restart's words are up.
    void writeFailure(const QString& title, const QString& details);
    void drawRestartWords();
    void draw(const QString& title, const QString& details, Look look);

    QWidget* m_mainMenu;
    QString m_iconPath;
    bool m_restartShown = false;
    // The last failure shown while the restart's words were up, until it is over.
    std::optional<Words> m_failureDuringRestart;
};

}  // namespace bvUI
