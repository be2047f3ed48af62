#include "ui/notify/bvUIInAppNotifyController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/widgets/bvUIBrandText.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/widgets/bvUILineSpacing.h"

namespace bvUI {

namespace {

// Right to left, how far below the details' room its spaced lines begin: two of
// them are taller than the room and begin at its top, where the Arabic marks of
// the header above reach; two plain lines were centred a little lower.
const int kSpacedDetailsTop = 4;

}  // namespace

const char* const InAppNotifyController::kSupportAddress = "support@brevanto.com";

InAppNotifyController::InAppNotifyController(QWidget* mainMenu) : m_mainMenu(mainMenu)
{
    if (auto* strip = m_mainMenu->findChild<QWidget*>(QStringLiteral("in_app_notification")))
        mirrorWithLayoutDirection(strip);
    showConnected();
}

MainMenu* InAppNotifyController::mainMenu() const
{
    return qobject_cast<MainMenu*>(m_mainMenu);
}

// While the restart's words are up, tunnel-up and progress words wait: the client
// ends for the new version whatever the tunnel does meanwhile. A failure is not
// kept from the user: the tunnel they count on is down or is not coming.
void InAppNotifyController::write(const QString& title, const QString& details, Look look)
{
    if (!m_restartShown) {
        draw(title, details, look);
        return;
    }
    // A tunnel that came up, or an attempt under way, ends the failure shown; a
    // plain "Disconnected" after it does not: it is the failure's own end.
    if (look != Red && m_failureDuringRestart) {
        m_failureDuringRestart.reset();
        drawRestartWords();
    }
}

void InAppNotifyController::writeFailure(const QString& title, const QString& details)
{
    if (m_restartShown)
        m_failureDuringRestart = Words{title, details};
    draw(title, details, Red);
}

void InAppNotifyController::drawRestartWords()
{
    draw(tr("Brevanto VPN was updated: restarting"), tr("The new version starts once it is installed."), Blue);
}

void InAppNotifyController::draw(const QString& title, const QString& details, Look look)
{
    static const char* const kStyles[] = {
        "QWidget#in_app_notification{background-color: transparent;}",
        "QWidget#in_app_notification{background-image: url(:/blueNotification)}",
        "QWidget#in_app_notification{background-image: url(:/redNotification)}",
    };
    // ":/nothing" names no resource: the label is left without a picture.
    static const char* const kIcons[] = {":/nothing", ":/shieldSmall.png", ":/alertSmall.png"};

    auto* header = m_mainMenu->findChild<QLabel*>(QStringLiteral("notification_header_text"));
    if (header)
        header->setText(title);
    if (auto* strip = m_mainMenu->findChild<QWidget*>(QStringLiteral("in_app_notification")))
        strip->setStyleSheet(QLatin1String(kStyles[look]));
    // In the strip's new look, which polishes the header again.
    makeRoomForMarks(header);
    if (auto* detailsLabel = m_mainMenu->findChild<QLabel*>(QStringLiteral("notification_details_text"))) {
        setTextWithRoomForMarks(detailsLabel, keepBrandWhole(details), guessedKind(details));
        detailsLabel->setContentsMargins(0, detailsLabel->isRightToLeft() ? kSpacedDetailsTop : 0, 0, 0);
        if (detailsLabel->textFormat() == Qt::RichText)
            giveMarkupLettersRoom(detailsLabel);
        else
            giveLettersRoomAtTheSides(detailsLabel);
    }
    // The strip's button (it applies an update) covers the banner; with no
    // banner it covers nothing to read, and Tab passes it by.
    if (auto* button = m_mainMenu->findChild<QAbstractButton*>(QStringLiteral("notification_button"))) {
        button->setFocusPolicy(look == Clear ? Qt::NoFocus : Qt::StrongFocus);
        if (look == Clear && button->hasFocus())
            button->clearFocus();
    }
    m_iconPath = QLatin1String(kIcons[look]);
    if (auto* icon = m_mainMenu->findChild<QLabel*>(QStringLiteral("notification_icon")))
        icon->setPixmap(QPixmap(m_iconPath));
}

void InAppNotifyController::showConnected()
{
    write(QString(), QString(), Clear);
}

void InAppNotifyController::showConnecting()
{
    write(tr("Connecting..."), tr("Just one sec! We're encrypting your internet connection."), Blue);
}

void InAppNotifyController::showReconnecting()
{
    write(tr("Reconnecting..."), tr("Just one sec! We're encrypting your internet connection."), Blue);
}

void InAppNotifyController::showSwitchingRegions(const QString& regionName)
{
    const QString name = regionName.isEmpty() ? tr("Brevanto Optimized") : regionName;
    write(tr("Switching regions"), tr("Please wait while we switch you to %1.").arg(name), Blue);
}

void InAppNotifyController::showDisconnected()
{
    write(tr("Disconnected"), tr("Brevanto VPN is disconnected. Your connection is now unprotected."), Red);
}

void InAppNotifyController::showDisconnecting()
{
    write(tr("Disconnecting..."), tr("Please wait while we end your secure connection."), Blue);
}

void InAppNotifyController::showDisconnectUnconfirmed()
{
    writeFailure(tr("Disconnect not confirmed"),
                 tr("A system component Brevanto needs is not answering. Your VPN may still be on."));
}

void InAppNotifyController::showTunnelDriverLoadError()
{
    const QString address = QLatin1String(kSupportAddress);
    // The link is white like the text: the default link blue does not read on red.
    writeFailure(tr("Tunnel driver issue"), tr("Please contact our support team at: ") +
                                                "<b><a style=\"color: #ffffff;\" href=\"mailto:" + address + "\">" +
                                                address + "</a></b>" + tr(" for help."));
}

void InAppNotifyController::showNoInternetConnection()
{
    writeFailure(tr("No internet connection"),
                 tr("You are not connected to the internet. Make sure it's working and we'll reconnect you."));
}

void InAppNotifyController::showNoServersFoundError()
{
    writeFailure(tr("No servers found"), tr("Could not find any servers to connect to. Reverting to previous region."));
}

void InAppNotifyController::showHotspotError()
{
    writeFailure(tr("Hotspot detected"), tr("A Wi-Fi hotspot is preventing a connection to the Brevanto network."));
}

void InAppNotifyController::showHTTPProxyError()
{
    writeFailure(tr("HTTP proxy detected"), tr("An HTTP proxy is preventing a connecting to the Brevanto network."));
}

void InAppNotifyController::showFatalError()
{
    writeFailure(tr("Oops!"), tr("Looks like a minor issue on our end. Please try again in a minute or two."));
}

void InAppNotifyController::showNoConnectableServersError()
{
    writeFailure(tr("Could not connect"), tr("Please check your internet connection and try again."));
}

void InAppNotifyController::showConnectedByAnotherUser()
{
    writeFailure(tr("Could not connect"), tr("Brevanto is connected by another user on this computer."));
}

void InAppNotifyController::showHelperNotResponding(bool reconnecting)
{
    writeFailure(tr("Could not connect"),
                 reconnecting ? tr("A Brevanto component stopped responding. We'll reconnect you once it's back.")
                              : tr("A Brevanto component is not responding. Please connect again to retry."));
}

void InAppNotifyController::showRegionSwitchingDisabled()
{
    writeFailure(tr("Region switching disabled"), tr("Please close your Torrent client and try again."));
}

void InAppNotifyController::showUpdateAvailable()
{
    write(tr("New update available!"), tr("Please update to the latest version of Brevanto VPN."), Red);
}

void InAppNotifyController::showRestartingForUpdate()
{
    m_restartShown = true;
    drawRestartWords();
}

bool InAppNotifyController::endRestartingForUpdate()
{
    m_restartShown = false;
    if (!m_failureDuringRestart)
        return false;
    const Words failure = *m_failureDuringRestart;
    m_failureDuringRestart.reset();
    writeFailure(failure.title, failure.details);
    return true;
}

}  // namespace bvUI
