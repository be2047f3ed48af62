// The plan tabs and the two graphs of daily counters: data carried on the free
// plan, ads and trackers blocked on a paid plan.
#include <algorithm>

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QStackedWidget>

#include "account/api/bvACCFeatureCounter.h"
#include "account/bvACCVPNAccount.h"
#include "ui/mainwindow/bvUIBarGraph.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenuRequests.h"
#include "ui/mainwindow/bvUIMainMenuStyles.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// The counters cover the 29 days up to now.
const std::uint64_t kCountingPeriodSeconds = 2505600;
const QColor kUsageBarColour(55, 178, 234);
const QColor kAdTrackerBarColour(253, 165, 40);

// Fills the three date labels under a graph from the local current date, each as yyyy/MM/dd:
// today, 15 days back and 30 days back. The labels are fixed marks and are not derived from the
// counters themselves.
void setDateLabels(QLabel* today, QLabel* fifteenDays, QLabel* lastMonth)
{
    const QDate date = QDate::currentDate();
    today->setText(date.toString("yyyy/MM/dd"));
    fifteenDays->setText(date.addDays(-15).toString("yyyy/MM/dd"));
    lastMonth->setText(date.addDays(-30).toString("yyyy/MM/dd"));
}

// Starts from 0, so an empty, all-zero or all-negative set of counters yields 0. That makes the
// caller's range 0, and no bars are drawn. For example, {0, 4, 9, 2} gives 9.
std::int64_t largest(const bvACC::FeatureCounter::Counters& counters)
{
    std::int64_t max = 0;
    for (std::int64_t value : counters)
        max = std::max(max, value);
    return max;
}

}  // namespace

// The home page is refused in two cases: while plan_menus shows the no-internet page, or while one
// of the paid plan's torrent pages is on screen (see isTorrentPageVisible).
bool MainMenu::canShowHomePage()
{
    if (ui->plan_menus->currentWidget() == ui->no_internet_page)
        return false;
    return !isTorrentPageVisible();
}

void MainMenu::on_free_home_clicked()
{
    if (!canShowHomePage())
        return;
    showMap(true);
    ui->free_home->setStyleSheet(kSelectedTabStyle);
    for (QWidget* other : {static_cast<QWidget*>(ui->free_usage), static_cast<QWidget*>(ui->free_rewards),
                           static_cast<QWidget*>(ui->free_upgrade), static_cast<QWidget*>(ui->free_plans)})
        other->setStyleSheet(kTabStyle);
    ui->free_stackedWidget->setCurrentWidget(ui->free_map_page);
}

// Returns early when the usage page is already current, so repeated clicks start no new request.
// drawGraph runs right after the request starts but draws whatever lastCounters holds at that
// moment. The new result arrives later, from a worker, through postToWindow.
void MainMenu::on_free_usage_clicked()
{
    BV_LOG_INFO(getLogger(), "User clicked on usage tab");
    if (ui->free_stackedWidget->currentWidget() == ui->free_graph_usage_page)
        return;
    emit updateDataUsage();
    updateUsageGraph();
    drawGraph();
    hideMapAndOverlays();
    ui->free_usage->setStyleSheet(kSelectedTabStyle);
    for (QWidget* other : {static_cast<QWidget*>(ui->free_home), static_cast<QWidget*>(ui->free_rewards),
                           static_cast<QWidget*>(ui->free_upgrade), static_cast<QWidget*>(ui->free_plans)})
        other->setStyleSheet(kTabStyle);
    ui->free_stackedWidget->setCurrentWidget(ui->free_graph_usage_page);
}

// The tab styles change before the guard, so the home tab looks selected even when the page stays
// put. The guard is passed when the torrent-without-region page is current, even though
// canShowHomePage would refuse it.
void MainMenu::on_paid_home_clicked()
{
    ui->paid_home->setStyleSheet(kSelectedTabStyle);
    ui->paid_adtracker->setStyleSheet(kTabStyle);
    if (!canShowHomePage() && ui->paid_stackedWidget->currentWidget() != ui->torrent_without_region)
        return;
    // While a torrent region was shown and the status-on label carries text, home returns to the
    // region page instead of the map. Every container up the chain is made visible so the page
    // really appears.
    if (torrentRegionShown && !ui->menu_vpn_status_on->text().isEmpty()) {
        ui->paid_stackedWidget->setCurrentWidget(ui->torrent_within_region);
        ui->plan_menus->setCurrentWidget(ui->paid_plans);
        hideMapAndOverlays();
        ui->torrent_within_region->setVisible(true);
        ui->paid_stackedWidget->setVisible(true);
        ui->paid_plans->setVisible(true);
        ui->plan_menus->setVisible(true);
        return;
    }
    showMap(true);
    ui->paid_stackedWidget->setCurrentWidget(ui->paid_map_page);
}

// Skips all work when the ad-tracker graph is already current. Like the usage tab, it draws from
// the counters already held while the new request is still running.
void MainMenu::on_paid_adtracker_clicked()
{
    if (ui->paid_stackedWidget->currentWidget() == ui->paid_graph_adtracker)
        return;
    updateAdTrackerGraphCall();
    drawAdTrackerGraph();
    hideMapAndOverlays();
    ui->paid_home->setStyleSheet(kTabStyle);
    ui->paid_adtracker->setStyleSheet(kSelectedTabStyle);
    ui->paid_stackedWidget->setCurrentWidget(ui->paid_graph_adtracker);
}

// A free account is sent to the upgrade tab; a paid one only emits adtrackerClicked for another
// part of the program to handle.
void MainMenu::on_map_page_adtracker_upgrade_clicked()
{
    if (isFreePlan)
        on_free_upgrade_clicked();
    else
        emit adtrackerClicked();
}

void MainMenu::updateUsageGraph()
{
    BV_LOG_INFO(getLogger(), "Update Usage API starting...");
    startCounterRequest(true);
}

void MainMenu::updateAdTrackerGraphCall()
{
    BV_LOG_INFO(getLogger(), "Update Ad Tracker Blocking API starting...");
    startCounterRequest(false);
}

// Both graphs make the same FeatureCounter call over the same window and differ only in the
// completion handler. The window runs from now minus kCountingPeriodSeconds up to now, in whole
// seconds. The QPointer lets a handler that finishes after the window is gone do nothing.
void MainMenu::startCounterRequest(bool forUsage)
{
    // Milliseconds times 0.001, truncated by the cast: 5,000,123 ms becomes 5000 s.
    const auto now = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch() * 0.001);
    const auto call = boost::make_shared<bvACC::FeatureCounter>(account->apiToken(), account->device().id(),
                                                                now - kCountingPeriodSeconds, now);
    const QPointer<MainMenu> window(this);
    if (forUsage)
        launchRequest(call, [window](bvACC::FeatureCounter& counter) { updateUsageHelper(window, counter); });
    else
        launchRequest(call, [window](bvACC::FeatureCounter& counter) { updateAdTrackerGraph(window, counter); });
}

// Runs on a worker thread. On failure it returns before posting, so lastCounters and the graph
// drawn from it stay as they were. The counters are captured by value so the posted job does not
// depend on the worker's object.
void MainMenu::updateUsageHelper(QPointer<MainMenu> window, bvACC::FeatureCounter& counter)
{
    if (checkRequestOnWorker(window, counter.networkCode(), counter.request()))
        return;
    BV_LOG_DEBUG(getLogger(), "Usage Update API called successful.");
    const bvACC::FeatureCounter counters = counter.usage();
    postToWindow(window, [counters](MainMenu& menu) {
        menu.lastCounters = counters;
        menu.lastCountersParsed = true;
    });
}

// Writes the same lastCounters as the usage handler. Whichever call completes last supplies both
// totalBytes for the usage graph and blocked for the ad graph.
void MainMenu::updateAdTrackerGraph(QPointer<MainMenu> window, bvACC::FeatureCounter& counter)
{
    if (checkRequestOnWorker(window, counter.networkCode(), counter.request()))
        return;
    BV_LOG_DEBUG(getLogger(), "Ad Tracker Update API called successful.");
    const bvACC::FeatureCounter counters = counter.usage();
    postToWindow(window, [counters](MainMenu& menu) {
        menu.lastCounters = counters;
        menu.lastCountersParsed = true;
    });
}

// Picks GB when the busiest day reaches 2^30 bytes, otherwise MB. Each day is shifted right by 30
// or 20 bits, which truncates, while the range is scaled exactly. For example, a maximum of
// 3,221,225,472 bytes gives GB with range 3.0, and a day of 1,610,612,736 bytes becomes a bar of
// 1. A maximum of 524,288,000 bytes gives MB with range 500.
void MainMenu::drawGraph()
{
    BV_LOG_DEBUG(getLogger(), "Drawing an updated usage graph.");
    const double maxBytes = static_cast<double>(largest(lastCounters.totalBytes()));
    const bool gigabytes = maxBytes >= 1073741824.0;
    const int shift = gigabytes ? 30 : 20;
    bvACC::FeatureCounter::Counters units{};
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = lastCounters.totalBytes()[i] >> shift;
    const double range = std::ldexp(maxBytes, -shift);
    const QString unitName = gigabytes ? tr("GB") : tr("MB");

    // Bars need a nonzero range and at least one parsed completion. Otherwise a default GraphAxis
    // is used and the scale shows zeros.
    const bool drawBars = range > 0 && lastCountersParsed;
    const GraphAxis axis = drawBars ? graphAxis(range) : GraphAxis();
    // With no bars the scale reads 0 GB at the top and 0 MB at the foot.
    const QString top = drawBars ? QString::number(axis.top, 'g', 6) + " " + unitName : "0 " + tr("GB");
    // The foot label follows the chosen unit whenever the range is positive, even before any
    // completion has been parsed.
    const QString footUnit = range > 0 ? unitName : tr("MB");
    setScaleText(ui->graph_usage_max_scale, top);
    setScaleText(ui->graph_usage_min_scale, QString::number(0, 'g', 6) + " " + footUnit);
    setDateLabels(ui->graph_usage_today, ui->graph_usage_15_days, ui->graph_usage_last_month);
    // barGraph receives both the data range and the axis top, plus the flag that says whether to
    // draw bars at all.
    ui->graph_usage_graph->setPixmap(barGraph(units, range, axis.top, kUsageBarColour, drawBars));
}

// Counts are drawn as they are, with no unit scaling. total is the sum of all days and range is
// the busiest day: {3, 0, 7} gives 10 blocked and a range of 7. The method also makes the
// ad-tracker page current itself.
void MainMenu::drawAdTrackerGraph()
{
    const bvACC::FeatureCounter::Counters& blocked = lastCounters.blocked();
    double total = 0;
    for (std::int64_t count : blocked)
        total += static_cast<double>(count);
    const double range = static_cast<double>(largest(blocked));
    setDateLabels(ui->paid_graph_adtracker_today, ui->paid_graph_adtracker_15_days,
                  ui->paid_graph_adtracker_last_month);

    const bool drawBars = range > 0 && lastCountersParsed;
    const GraphAxis axis = drawBars ? graphAxis(range) : GraphAxis();
    // The 'g', 6 format keeps six significant digits, so 1234567 shows as 1.23457e+06. Without
    // bars the figure reads 0.
    ui->paid_graph_adtracker_blocked->setText(QString::number(drawBars ? total : 0, 'g', 6));
    setScaleText(ui->paid_graph_adtracker_max_scale, drawBars ? QString::number(axis.top, 'g', 6) : QString::number(0));
    setScaleText(ui->paid_graph_adtracker_min_scale, QString::number(0, 'g', 6));
    ui->paid_graph_adtracker_graph->setPixmap(barGraph(blocked, range, axis.top, kAdTrackerBarColour, drawBars));
    ui->paid_stackedWidget->setCurrentWidget(ui->paid_graph_adtracker);
}

}  // namespace bvUI
