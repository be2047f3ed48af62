/*
 * Lists the pop-up looks for pictures, each entry a name with a builder. Torrent pop-ups, floating
 * status panels and the tutorial are returned as live widgets. Status icons are drawn from their
 * resource files into a picture. Each banner is shown in a throwaway main-window form and returned
 * as a picture of the banner alone. No builder runs here; each runs when its entry's build is
 * called.
 */
#include "targets/screenshots/bvUIScreenshotPopups.h"

#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/notify/bvUITorrentNotification.h"
#include "ui/signin/bvUITutorialDialog.h"
#include "ui/widgets/bvUIServiceName.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// A region name from the service that carries markup characters: shown as they read.
const QString kMarkupRegion = QStringLiteral("<i>X</i> & Co");

// The window and controller live only in this call, so the result is a picture rather than the
// widget. apply picks the banner; processEvents lets the shown window lay out before the banner
// widget alone is grabbed.
std::unique_ptr<QWidget> bannerPicture(const std::function<void(InAppNotifyController&)>& apply)
{
    QWidget window;
    Ui::bvUIMainMenu form;
    form.setupUi(&window);
    InAppNotifyController banner(&window);
    apply(banner);
    window.show();
    QApplication::processEvents();
    return pictureOf(grabShown(window.findChild<QWidget*>("in_app_notification")));
}

// The flags map to the entries below: all on is optimized, all off is exposed, and optimized off
// with sign-in and connection on is unsupported.
std::unique_ptr<QWidget> torrent(bool optimized, bool loggedIn, bool connected)
{
    auto popup = std::make_unique<TorrentNotification>();
    popup->setTorrentOptimized(optimized);
    popup->setLoggedIn(loggedIn);
    popup->setConnected(connected);
    popup->showNotification();
    return popup;
}

// state is one of ConnectionStatusWidget's state values, one panel per value in the list.
std::unique_ptr<QWidget> floatingWindow(int state)
{
    auto panel = std::make_unique<ConnectionStatusWidget>();
    panel->setState(state);
    return panel;
}

}  // namespace

std::vector<ScreenshotWindow> popupScreenshotWindows()
{
    std::vector<ScreenshotWindow> windows = {
        {"torrent-optimized", [] { return torrent(true, true, true); }, {}},
        {"torrent-exposed", [] { return torrent(false, false, false); }, {}},
        {"torrent-unsupported", [] { return torrent(false, true, true); }, {}},
        {"floating-connected", [] { return floatingWindow(ConnectionStatusWidget::Connected); }, {}},
        {"floating-disconnecting", [] { return floatingWindow(ConnectionStatusWidget::Disconnecting); }, {}},
        {"floating-disconnected", [] { return floatingWindow(ConnectionStatusWidget::Disconnected); }, {}},
        {"floating-connecting", [] { return floatingWindow(ConnectionStatusWidget::Connecting); }, {}},
        {"floating-cancelling", [] { return floatingWindow(ConnectionStatusWidget::Cancelling); }, {}},
        {"tutorial", [] { return std::unique_ptr<QWidget>(new TutorialDialog); }, {}},
    };
    // Three states, each with and without the warning mark, give six entries; e.g. icon
    // "connected" with mark "-warning" is pictured as "statusicon-connected-warning". Each picture
    // is scaled to fit 64 × 64 with its proportions kept.
    for (const char* icon : {"disconnected", "connected", "connecting"}) {
        for (const char* mark : {"", "-warning"}) {
            const QString path = QString(":/bv-desktop-%1%2.ico").arg(icon, mark);
            windows.push_back({QString("statusicon-%1%2").arg(icon, mark),
                               [path] { return pictureOf(QPixmap(path).scaled(64, 64, Qt::KeepAspectRatio)); }, {}});
        }
    }
    // Member function pointers convert to the std::function taking the controller; lambdas cover
    // the methods that need an argument.
    const std::pair<const char*, std::function<void(InAppNotifyController&)>> banners[] = {
        {"connected", &InAppNotifyController::showConnected},
        {"connecting", &InAppNotifyController::showConnecting},
        {"reconnecting", &InAppNotifyController::showReconnecting},
        {"switchingregions", [](InAppNotifyController& b) { b.showSwitchingRegions("<b>Japan</b>"); }},
        {"switchingregions-markup",
         [](InAppNotifyController& b) {
             // Only the region name passes through serviceNameForRichText; the bold tags are added
             // after it, as in the entry above.
             b.showSwitchingRegions("<b>" + serviceNameForRichText(kMarkupRegion) + "</b>");
         }},
        {"disconnected", &InAppNotifyController::showDisconnected},
        {"disconnecting", &InAppNotifyController::showDisconnecting},
        {"disconnectunconfirmed", &InAppNotifyController::showDisconnectUnconfirmed},
        {"tunneldriver", &InAppNotifyController::showTunnelDriverLoadError},
        {"nointernet", &InAppNotifyController::showNoInternetConnection},
        {"noservers", &InAppNotifyController::showNoServersFoundError},
        {"hotspot", &InAppNotifyController::showHotspotError},
        {"httpproxy", &InAppNotifyController::showHTTPProxyError},
        {"fatal", &InAppNotifyController::showFatalError},
        {"noconnectableservers", &InAppNotifyController::showNoConnectableServersError},
        {"helperrestarting", [](InAppNotifyController& b) { b.showHelperNotResponding(true); }},
        {"helpernotresponding", [](InAppNotifyController& b) { b.showHelperNotResponding(false); }},
        {"regionswitchingdisabled", &InAppNotifyController::showRegionSwitchingDisabled},
        {"updateavailable", &InAppNotifyController::showUpdateAvailable},
        {"restartingforupdate", &InAppNotifyController::showRestartingForUpdate},
    };
    // apply is copied into the lambda because the banners array ends with this call while the
    // entries are built later; e.g. "fatal" becomes "banner-fatal".
    for (const auto& banner : banners) {
        const auto apply = banner.second;
        windows.push_back({QString("banner-") + banner.first, [apply] { return bannerPicture(apply); }, {}});
    }
    return windows;
}

}  // namespace bvUI
