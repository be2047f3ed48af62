/*
 * Shows the client's connection state as a system tray icon and relays its clicks as signals. Each
 * state setter stores a value in Impl and calls refresh(), which rebuilds both picture and tooltip
 * from the connection state, the pending-update flag and the region name, so the two never
 * disagree. show() and hide() record the wanted visibility apart from the tray itself, because the
 * offscreen platform has no tray. isVisible() and getGeometry() answer first from values given for
 * tests, then from that record or the tray.
 */
#include "ui/menu/bvUISystemIconViewController.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <boost/make_shared.hpp>
#include <boost/optional.hpp>

#include "ui/platform/bvUILogging.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/widgets/bvUIScreenPlacement.h"

namespace bvUI {

namespace {

// Size of the stand-in rectangle when the tray does not tell where the icon is.
const int kFallbackIconSize = 22;

}  // namespace

// Holds every value the picture and tooltip are derived from, and owns the tray icon that
// refresh() writes them to.
class SystemIconViewController::Impl
{
public:
    explicit Impl(const std::string& version) : version(version) {}

    QString iconPath() const
    {
        // Rows follow IconState order and columns pick the plain or warning picture: Connecting
        // (2) and Disconnecting (3) share one pair, and NoInternet (4) reuses the Disconnected
        // pair.
        static const char* const kPictures[][2] = {
            {":/bv-desktop-disconnected.ico", ":/bv-desktop-disconnected-warning.ico"},
            {":/bv-desktop-connected.ico", ":/bv-desktop-connected-warning.ico"},
            {":/bv-desktop-connecting.ico", ":/bv-desktop-connecting-warning.ico"},
            {":/bv-desktop-connecting.ico", ":/bv-desktop-connecting-warning.ico"},
            {":/bv-desktop-disconnected.ico", ":/bv-desktop-disconnected-warning.ico"},
        };
        // Example: Connected with an update pending reads row 1, column 1, the connected warning
        // picture.
        return QLatin1String(kPictures[iconState][updatePending ? 1 : 0]);
    }

    QString toolTip() const
    {
        const QString v = QString::fromStdString(version);
        const QString region = QString::fromStdString(regionName);
        // The region name appears only in the Connected and Connecting texts; Disconnected and any
        // value not listed fall to the default.
        switch (iconState) {
        case Connected:
            return SystemIconViewController::tr("Brevanto VPN %1 Protected - Connected to %2").arg(v, region);
        case Connecting:
            // Before a region is known, Connecting leaves out the "to %2" part rather than ending
            // on an empty name.
            return region.isEmpty() ? SystemIconViewController::tr("Brevanto VPN %1 Connecting").arg(v)
                                    : SystemIconViewController::tr("Brevanto VPN %1 Connecting to %2").arg(v, region);
        case Disconnecting:
            return SystemIconViewController::tr("Brevanto VPN %1 Disconnecting").arg(v);
        case NoInternet:
            return SystemIconViewController::tr("Brevanto VPN %1 No internet connection available").arg(v);
        default:
            return SystemIconViewController::tr("Brevanto VPN %1 Not Protected - click on the icon to connect").arg(v);
        }
    }

    // Called after every state change so the shown picture and tooltip match Impl's fields.
    void refresh()
    {
        trayIcon.setIcon(QIcon(QPixmap(iconPath())));
        trayIcon.setToolTip(toolTip());
    }

    std::string version;
    std::string regionName;
    int iconState = Disconnected;
    bool updatePending = false;
    QSystemTrayIcon trayIcon;
    // Engaged by setGeometryForTesting and never reset here, so from then on getGeometry and
    // isVisible answer from it.
    boost::optional<QRect> testGeometry;
    bool testVisible = false;
    // What show() and hide() last asked for; on the offscreen platform it is the only visibility
    // there is.
    bool wantedVisible = false;
};

namespace {

// The offscreen platform draws nothing and Qt's stand-in tray needs a native
// interface it does not have: there the icon only remembers whether it is shown.
bool platformHasNoScreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace

SystemIconViewController::SystemIconViewController(const std::string& version,
                                                   NotificationManager* notificationManager, QObject* parent)
    : QObject(parent), m_impl(boost::make_shared<Impl>(version)), notificationManager(notificationManager)
{
    // The tray's clicks reach activated(), which turns them into setMenu or showWidget.
    connect(&m_impl->trayIcon, &QSystemTrayIcon::activated, this, &SystemIconViewController::activated);
    m_impl->iconState = Disconnected;
    // Gives the icon its disconnected picture and tooltip before it is first shown.
    m_impl->refresh();
}

SystemIconViewController::~SystemIconViewController() = default;

void SystemIconViewController::show()
{
    BV_LOG_DEBUG(getLogger(), "Showing system tray");
    // Recorded even when the tray is skipped, so isVisible() can report it offscreen.
    m_impl->wantedVisible = true;
    if (!platformHasNoScreen())
        m_impl->trayIcon.setVisible(true);
}

void SystemIconViewController::hide()
{
    BV_LOG_DEBUG(getLogger(), "Hiding system tray");
    // The menu stays attached: an X11 tray never gives a plain click to the menu,
    // and a StatusNotifierItem host shows only a menu that is already attached.
    m_impl->wantedVisible = false;
    if (!platformHasNoScreen())
        m_impl->trayIcon.setVisible(false);
}

void SystemIconViewController::setConnected()
{
    m_impl->iconState = Connected;
    m_impl->refresh();
}

void SystemIconViewController::setDisconnected()
{
    m_impl->iconState = Disconnected;
    m_impl->refresh();
}

void SystemIconViewController::setConnecting()
{
    m_impl->iconState = Connecting;
    m_impl->refresh();
}

void SystemIconViewController::setDisconnecting()
{
    m_impl->iconState = Disconnecting;
    m_impl->refresh();
}

void SystemIconViewController::setNoInternet()
{
    m_impl->iconState = NoInternet;
    m_impl->refresh();
}

void SystemIconViewController::showUpdateMessage()
{
    m_impl->updatePending = true;
    m_impl->refresh();
}

void SystemIconViewController::clearUpdateMessage()
{
    m_impl->updatePending = false;
    m_impl->refresh();
}

void SystemIconViewController::activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        // A context click only asks for the menu; whoever receives setMenu supplies it.
        emit setMenu();
        break;
    case QSystemTrayIcon::Trigger:
        // The menu is not detached afterwards (see hide()).
        notificationManager->setSuppressed(false);
        // A plain click ends notification suppression and clears the notification manager before
        // asking for the main window.
        notificationManager->clear();
        emit showWidget();
        break;
    // Double and middle clicks do nothing.
    default:
        break;
    }
}

void SystemIconViewController::setRegion(bvGEO::Region region)
{
    // The name shows in the tooltip only while connected or connecting.
    m_impl->regionName = region.name();
    BV_LOG_DEBUG(getLogger(), "Region set in SystemIconView to " << m_impl->regionName);
    m_impl->refresh();
}

QRect SystemIconViewController::getGeometry()
{
    if (m_impl->testGeometry)
        return *m_impl->testGeometry;
    const QRect reported = m_impl->trayIcon.geometry();
    if (isKnownIconGeometry(reported))
        return reported;
    // No rectangle from the tray: a stand-in at the top right of the primary
    // screen keeps every pop-up placed under it on screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Example: an available area at (0, 25) that is 1920 wide gives a 22 by 22 rectangle at (1898,
    // 25).
    return QRect(area.x() + area.width() - kFallbackIconSize, area.y(), kFallbackIconSize, kFallbackIconSize);
}

bool SystemIconViewController::isVisible() const
{
    if (m_impl->testGeometry)
        return m_impl->testVisible;
    if (platformHasNoScreen())
        return m_impl->wantedVisible;
    return m_impl->trayIcon.isVisible();
}

void SystemIconViewController::setContextMenu(QMenu* menu)
{
    m_impl->trayIcon.setContextMenu(menu);
}

QString SystemIconViewController::currentIconPath() const
{
    // Computed from the current state, so it matches the picture refresh() last set.
    return m_impl->iconPath();
}

QString SystemIconViewController::toolTip() const
{
    // Returns the tooltip refresh() last set on the tray, not one built anew.
    return m_impl->trayIcon.toolTip();
}

void SystemIconViewController::setGeometryForTesting(const QRect& rect, bool visible)
{
    m_impl->testGeometry = rect;
    m_impl->testVisible = visible;
}

}  // namespace bvUI
