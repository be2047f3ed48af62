// The usage line, the plan pages it drives and the usage warnings.
#include <algorithm>
#include <cmath>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuControllerImpl.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace bvUI {

namespace {

// Object names of the free-plan pages that show a usage warning. The under-100 branch of
// updateBandwidthStatus checks the current page against them to decide whether to leave the
// warning.
const char* const kWarningPages[] = {"free_bandwidth_warning_page", "free_over_bandwidth_page",
                                     "free_ostrel_over_bandwidth_page"};

// An action card stays until its button is pressed or the icon is clicked.
const int kActionCardMs = 10000000;

// An amount with its unit, held on one line: a wrapped label or a narrow card
// must not part "50" from "MB".
QString amountText(std::uint64_t units, const QString& unitWord)
{
    return QString::number(units) + QChar(QChar::Nbsp) + unitWord;
}

}  // namespace

// Refreshes the plan name, the upgrade and usage actions and the plan pages from one usage report.
// Unlimited plans take a short path and return early. Limited plans compute a percentage of the
// data limit, then take one of three cases: a warning from 80 to 99 percent for the first two such
// reports, the normal home view below 100, or the over-limit page and card at 100 while protection
// is on.
void MenuController::Impl::updateBandwidthStatus(const bvACC::BandwidthUsage& usage)
{
    // The plan name is recorded before the empty-name check. A change from a known plan to another
    // name asks the region controller for a fresh region list right away.
    const std::string previousPlan = lastPlanName;
    lastPlanName = usage.planName();
    if (previousPlan != lastPlanName && !previousPlan.empty() && regionController)
        regionController->performGeoListRequest();
    if (usage.planName().empty()) {
        BV_LOG_DEBUG(getLogger(), "Bad server response. Keep stale values...");
        return;
    }
    // Set only from a report that carried a plan name.
    bandwidthRefreshInterval = usage.subscriberUsageRefresh();

    MainMenu* const window = owner->m_mainMenu;
    if (auto* plan = mainMenuChild<QLabel>("menu_planname")) {
        // Names of 12 or more characters drop from 24px to 16px.
        plan->setStyleSheet(usage.planName().size() < 12 ? "QLabel{ color: #777777; font: bold 24px;}"
                                                          : "QLabel{ color: #777777; font: bold 16px;}");
        // The service's name for the plan is shown as it is, never as markup.
        plan->setTextFormat(Qt::PlainText);
        plan->setText(QString::fromStdString(usage.planName()));
        makeRoomForMarks(plan);
        alignToPageStart(plan);
    }

    // The upgrade line hides only when it is not upgradable, is unlimited, and the feature map
    // allows torrents.
    if (!usage.isUpgradable() && usage.isUnlimited() && features.feature("bittorrent").on) {
        upgradeAction->setVisible(false);
    } else {
        upgradeAction->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Upgrade now"));
        upgradeAction->setVisible(true);
    }

    auto* planPages = mainMenuChild<QStackedWidget>("plan_menus");
    auto* adTrackerText = mainMenuChild<QLabel>("ad_tracker_text");
    // Reparents the map view into the named page. A missing window, map or page leaves the map
    // where it was.
    const auto moveMap = [this, window](const char* page) {
        if (!window || !window->mapView)
            return;
        if (auto* target = mainMenuChild<QWidget>(page))
            window->mapView->setParent(target);
    };
    const auto showPlanPage = [this, planPages](const char* page) {
        if (!planPages)
            return;
        if (auto* target = mainMenuChild<QWidget>(page))
            planPages->setCurrentWidget(target);
    };

    // On an unlimited plan, the first report opens the paid home page once and the usage
    // percentage is zeroed. The map is shown only on the change from a limited report to an
    // unlimited one, which is why lastUsage is compared before it is overwritten.
    if (usage.isUnlimited()) {
        if (window) {
            if (!window->homePageShown)
                window->on_paid_home_clicked();
            window->homePageShown = true;
            window->isFreePlan = false;
            window->usagePercentage = 0;
        }
        moveMap("paid_map_page");
        showPlanPage("paid_plans");
        if (adTrackerText)
            adTrackerText->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Ad tracker blocking is:"));
        usageAction->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Your usage: unlimited"));
        usageAction->setVisible(true);
        usageSeparator->setVisible(true);
        adTrackerAction->setVisible(true);
        if (!lastUsage.isUnlimited() && window)
            window->showMap(true);
        lastUsage = usage;
        return;
    }

    lastUsage = usage;
    if (window)
        window->isFreePlan = true;
    moveMap("free_map_page");
    showPlanPage("free_plans");
    if (adTrackerText)
        adTrackerText->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "For ad tracker blocking:"));

    // "GB" from the service means gigabytes as much as "gb" does.
    const bool gigabytes = QString::fromStdString(lastUsage.dataLimitUnit()).compare("gb", Qt::CaseInsensitive) == 0;
    // Units are decimal: gb means 10^9 bytes, and anything else counts as MB at 10^6. The limit in
    // bytes saturates at the largest 64-bit value instead of wrapping when the multiplication
    // would overflow.
    const std::uint64_t unitBytes = gigabytes ? 1000000000ULL : 1000000ULL;
    const std::uint64_t limitBytes = lastUsage.dataLimit() > std::numeric_limits<std::uint64_t>::max() / unitBytes
                                         ? std::numeric_limits<std::uint64_t>::max()
                                         : lastUsage.dataLimit() * unitBytes;
    // Used bytes count both directions of the current cycle.
    const std::uint64_t used = lastUsage.cycleDown() + lastUsage.cycleUp();
    int percent = 100;
    // A limited plan without any data reads as used up rather than dividing by zero.
    if (limitBytes > 0) {
        // Rounded half up and capped at 1000. Example: a 500 MB limit is 500000000 bytes, and
        // 400000000 used gives 80.0, so percent is 80 and the warning branch may run.
        const float share = static_cast<float>(used) * 100.0f / static_cast<float>(limitBytes);
        const double rounded = std::floor(static_cast<double>(share) + 0.5);
        percent = rounded > 1000.0 ? 1000 : static_cast<int>(rounded);
    }
    BV_LOG_DEBUG(getLogger(), "Bandwidth Usage: " << percent << "% of " << lastUsage.dataLimit() << " "
                                                  << lastUsage.dataLimitUnit() << " used");

    const QString unitWord = gigabytes ? QCoreApplication::translate("bvUI::MenuController::Impl", "GB") : QCoreApplication::translate("bvUI::MenuController::Impl", "MB");
    const QString limitText = amountText(lastUsage.dataLimit(), unitWord);
    // Whole units are truncated, and the amount left never drops below zero. From 99.5 percent on,
    // the rounding gives 100, and the display then shows used as the full limit and 0 MB left.
    const std::uint64_t usedUnits = used / unitBytes;
    QString usedText = amountText(usedUnits, unitWord);
    const std::uint64_t leftUnits = usedUnits < lastUsage.dataLimit() ? lastUsage.dataLimit() - usedUnits : 0;
    QString leftText = amountText(leftUnits, unitWord);
    if (percent > 99) {
        leftText = amountText(0, QCoreApplication::translate("bvUI::MenuController::Impl", "MB"));
        percent = 100;
        usedText = limitText;
    }
    if (window)
        window->usagePercentage = percent;
    const QString usageText = QCoreApplication::translate("bvUI::MenuController::Impl", "Your usage: %1 of %2 (%3%)").arg(usedText, limitText, QString::number(percent));

    auto* freePages = mainMenuChild<QStackedWidget>("free_stackedWidget");
    const auto enableVpnButtons = [this] {
        for (const char* name : {"menu_vpn_btn", "menu_vpn_status_off", "menu_vpn_status_on"})
            if (auto* button = mainMenuChild<QPushButton>(name))
                button->setEnabled(true);
    };
    const auto showFreePage = [this, freePages](const char* page) {
        if (!freePages)
            return;
        if (auto* target = mainMenuChild<QWidget>(page))
            freePages->setCurrentWidget(target);
    };

    // Without a window the count stays 0, so the warning branch runs on every report in range.
    // With a window, the count rises once per warning report and the branch stops after two.
    const int warningCount = window ? window->bandwidthWarningCount : 0;
    if (percent >= 80 && percent <= 99 && warningCount < 2) {
        if (window) {
            ++window->bandwidthWarningCount;
            window->bandwidthWarning(false);
        }
        enableVpnButtons();
        showFreePage("free_bandwidth_warning_page");
        if (auto* title = mainMenuChild<QLabel>("bandwidth_warning_title"))
            title->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "You've used %1% of your data")
                               .arg("<html><b>" + QString::number(percent) + "</b></html>"));
        if (auto* message = mainMenuChild<QLabel>("bandwidth_warning_msg"))
            message->setText(
                QCoreApplication::translate("bvUI::MenuController::Impl", "This is just a friendly reminder that you have <strong>%1</strong> of data available. Once "
                         "you run out of data protection, you will no longer be protected.<br/><br/><strong>Upgrade "
                         "to Unlimited now</strong>, and never worry about limits again!")
                    .arg("<html><b>" + limitText + " </b></html>"));
        // Only the first warning gets a tray card, and it shows the data left rather than the
        // limit.
        if (window && window->bandwidthWarningCount == 1)
            showActionNotification(QCoreApplication::translate("bvUI::MenuController::Impl", "You've used %1% of your data protection!").arg(percent),
                                   QCoreApplication::translate("bvUI::MenuController::Impl", "This is just a friendly reminder that you have %1 of data protection "
                                            "remaining.")
                                       .arg(leftText),
                                   QCoreApplication::translate("bvUI::MenuController::Impl", "UPGRADE TO UNLIMITED"), ":/honk.png", ActionUpgrade);
        if (auto* value = mainMenuChild<QLabel>("ad_tracker_text_value"))
            value->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Upgrade Now"));
    } else if (percent < 100) {
        const QString current =
            freePages && freePages->currentWidget() ? freePages->currentWidget()->objectName() : QString();
        const bool onWarningPage = std::any_of(std::begin(kWarningPages), std::end(kWarningPages),
                                               [&current](const char* page) { return current == page; });
        if (window && !onWarningPage && !window->homePageShown)
            window->on_free_home_clicked();
        if (window && percent <= 80 && onWarningPage)
            window->on_bandwidth_wait_btn_clicked();
        enableVpnButtons();
        setActionsEnabled(true);
        if (window)
            window->homePageShown = true;
    } else if (statusAction->text() == QCoreApplication::translate("bvUI::MenuController::Impl", "Brevanto protection: on")) {
        if (window)
            window->bandwidthWarning(false);
        showFreePage("free_over_bandwidth_page");
        showActionNotification(QCoreApplication::translate("bvUI::MenuController::Impl", "You've reached your bandwidth limit"),
                               QCoreApplication::translate("bvUI::MenuController::Impl", "Upgrade now for UNLIMITED data protection on all of your devices!"),
                               QCoreApplication::translate("bvUI::MenuController::Impl", "UPGRADE TO UNLIMITED"), ":/redalert.png", ActionUpgrade);
    }

    // Whichever branch ran, a limited plan ends with the ad tracker value offering the upgrade and
    // the map on the free page.
    if (auto* value = mainMenuChild<QLabel>("ad_tracker_text_value"))
        value->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Upgrade Now"));
    moveMap("free_map_page");

    // The limit is escaped because this label takes rich text.
    if (auto* subtitle = mainMenuChild<QLabel>("graph_usage_subtitle"))
        subtitle->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Your Brevanto VPN includes <b>%1</b>").arg(limitText.toHtmlEscaped()));
    QLabel* const monthly = mainMenuChild<QLabel>("graph_usage_monthly");
    QLabel* const total = mainMenuChild<QLabel>("graph_usage_total");
    QLabel* const remaining = mainMenuChild<QLabel>("graph_usage_remaining");
    if (monthly && total && remaining) {
        monthly->setText(limitText);
        total->setText(usedText);
        remaining->setText(leftText);
        // The smallest of the three fitting scales is applied to all three labels so they keep one
        // size. At 1.0 or more, no label is touched.
        const float scale = std::min({fontScaleToFit(total), fontScaleToFit(monthly), fontScaleToFit(remaining)});
        if (scale < 1.0f)
            for (QLabel* label : {total, monthly, remaining})
                applyFontScale(label, scale);
    }

    usageAction->setText(usageText);
    usageAction->setVisible(true);
    usageSeparator->setVisible(true);
    // On a limited plan, both feature actions are hidden from the tray menu.
    adTrackerAction->setVisible(false);
    dataCompressionAction->setVisible(false);
}

// Shows an upgrade or connect card near the tray icon only while the main window is hidden. kind
// is kept in m_actionType for onActionGrowlClicked. The card is centred on the icon and placed one
// icon height minus 5 pixels below the top of the cursor's screen, or of the primary screen.
// Earlier cards are cleared, and the manager stays suppressed until onActionGrowlClicked lifts it.
void MenuController::Impl::showActionNotification(const QString& title, const QString& text,
                                                  const QString& buttonText, const QString& iconPath, int kind)
{
    if (owner->m_mainMenu && owner->m_mainMenu->isVisible())
        return;
    owner->m_actionType = kind;
    NotificationWidgetPtr card = NotificationWidget::createActionCard(title, text, buttonText, iconPath);
    const QRect icon = systemIcon ? systemIcon->getGeometry() : QRect();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect();
    const QRect cardRect = card->rect();
    card->move(icon.left() + icon.width() / 2 - cardRect.width() / 2,
               screenRect.top() + (icon.bottom() - icon.top()) - 4);
    if (card->actionGrowlWidget)
        connect(card->actionGrowlWidget, &ActionGrowlWidget::actionBtnClicked, owner,
                &MenuController::onActionGrowlClicked);
    notificationManager->clear();
    notificationManager->show(card, kActionCardMs);
    notificationManager->setSuppressed(true);
}

void MenuController::onUpdateBandwidthStatus(bvACC::BandwidthUsage usage)
{
    // A null usage action means the menu has not been built yet, so the report is dropped rather
    // than cached.
    if (!m_impl->usageAction)
        return;
    m_impl->updateBandwidthStatus(usage);
}

void MenuController::onActionGrowlClicked()
{
    // Lifts the suppression set by showActionNotification and removes the card before acting on
    // the stored kind.
    m_impl->notificationManager->setSuppressed(false);
    m_impl->notificationManager->clear();
    if (m_actionType == ActionUpgrade)
        onUpgrade();
    else if (m_actionType == ActionConnect)
        emit turnOnVPN();
}

}  // namespace bvUI
