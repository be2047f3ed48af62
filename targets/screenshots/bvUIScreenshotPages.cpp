/*
 * Builds the main window as a signed-in free account sees it, with every page filled for pictures.
 * A static account with a subscriber ID is handed to the window, and its form is then filled in
 * two ways. fillRewardList and fillGraphs write straight into the form's widgets. The torrent,
 * device and e-mail pages are reached through the window's own methods. The account and container
 * are static, so the pointers given to the window stay valid after the builder returns.
 */
#include "targets/screenshots/bvUIScreenshotPages.h"

#include <array>
#include <cstdint>

#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "ui/mainwindow/bvUIBarGraph.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// One reward row: code picks its picture resource, title is the row text, and completed picks the
// grey picture, light text and an inert row.
struct SampleReward
{
    const char* code;
    const char* title;
    bool completed;
};

// The list as the service sends it, drawn the way the window draws its entries.
void fillRewardList(Ui::bvUIMainMenu* ui)
{
    const SampleReward rewards[] = {
        {"referring_subscriber", "Refer a friend: get 1GB", false},
        {"add_device", "Add a device: get 250MB", true},
        {"use_for_5_days", "Use Brevanto for 5 days: get 250MB", false},
        {"different_region", "Try another region: get 100MB", false},
        {"twitter_follow", "Follow us on Twitter: get 100MB", false},
        {"confirmed_subscriber", "Confirm your email: get 250MB", true},
        {"love_brevanto", "Tell us what you think", false},
        {"facebook_like", "Like us on Facebook: get 100MB", false},
    };
    for (const SampleReward& reward : rewards) {
        const QString code = reward.code;
        // Each code looks for its own picture, e.g. ":/add_device_grey" for the completed
        // add_device; a code with no such resource gives a null pixmap.
        QPixmap picture(":/" + code + (reward.completed ? "_grey" : "_blue"));
        if (picture.isNull())
            picture = QPixmap(QString(":/generic_reward%1").arg(1 + code.size() % 2) + (reward.completed ? "_grey" : "_blue"));
        QIcon icon(picture);
        // A completed row has no flags and so draws disabled; giving the disabled mode the same
        // picture in both states keeps it from being dimmed.
        icon.addPixmap(picture, QIcon::Disabled, QIcon::On);
        icon.addPixmap(picture, QIcon::Disabled, QIcon::Off);
        auto* item = new QListWidgetItem(icon, reward.title);
        item->setForeground(reward.completed ? QColor(193, 193, 193) : QColor(119, 119, 119));
        // Open rows are enabled but not selectable; completed rows get no flags at all.
        item->setFlags(reward.completed ? Qt::NoItemFlags : Qt::ItemIsEnabled);
        ui->free_reward_list->addItem(item);
    }
}

// Thirty repeatable values, each scale times 0 to 13: (i * 37) % 11 gives 0 to 10, and 3 is added
// except on every fourth day. E.g. i = 1: 37 % 11 = 4, + 3 = 7; i = 19: 703 % 11 = 10, + 3 = 13,
// the largest.
std::array<std::int64_t, 30> sampleDays(std::int64_t scale)
{
    std::array<std::int64_t, 30> days{};
    for (size_t i = 0; i < days.size(); ++i)
        days[i] = scale * static_cast<std::int64_t>((i * 37) % 11 + (i % 4 == 0 ? 0 : 3));
    return days;
}

void fillGraphs(Ui::bvUIMainMenu* ui)
{
    // A fixed day keeps the axis labels the same in every run; the other labels read 15 and 30
    // days before it.
    const QDate today(2026, 12, 13);
    for (QLabel* label : {ui->graph_usage_today, ui->paid_graph_adtracker_today})
        label->setText(today.toString("yyyy/MM/dd"));
    for (QLabel* label : {ui->graph_usage_15_days, ui->paid_graph_adtracker_15_days})
        label->setText(today.addDays(-15).toString("yyyy/MM/dd"));
    for (QLabel* label : {ui->graph_usage_last_month, ui->paid_graph_adtracker_last_month})
        label->setText(today.addDays(-30).toString("yyyy/MM/dd"));

    // Megabytes a day, at most 13: the axis runs to 20 MB.
    const std::array<std::int64_t, 30> usage = sampleDays(1);
    setScaleText(ui->graph_usage_max_scale, "20 MB");
    setScaleText(ui->graph_usage_min_scale, "0 MB");
    // 13 is the largest value sampleDays(1) gives, and 20 the axis top written above.
    ui->graph_usage_graph->setPixmap(barGraph(usage, 13, 20, QColor(55, 178, 234), true));

    // The counts are at most 13 × 40 = 520, under the 600 axis top; the label shows the sum of all
    // thirty days.
    const std::array<std::int64_t, 30> blocked = sampleDays(40);
    std::int64_t total = 0;
    for (std::int64_t count : blocked)
        total += count;
    ui->paid_graph_adtracker_blocked->setText(QString::number(total));
    setScaleText(ui->paid_graph_adtracker_max_scale, "600");
    setScaleText(ui->paid_graph_adtracker_min_scale, "0");
    ui->paid_graph_adtracker_graph->setPixmap(barGraph(blocked, 520, 600, QColor(253, 165, 40), true));
}

}  // namespace

std::unique_ptr<QWidget> buildFilledMainWindow()
{
    static bvACC::VPN::AccountsContainer accounts;
    static bvACC::VPN::Account account;
    account.setSubscriberID(bvACC::SubscriberID("jane.doe@example.com"));
    auto window = std::make_unique<MainMenu>(&accounts, &account);
    Ui::bvUIMainMenu* ui = window->ui;
    ui->stackedWidget->setCurrentWidget(ui->menuPage);
    window->isFreePlan = true;
    fillRewardList(ui);
    fillGraphs(ui);
    window->updateAddDeviceDescription();
    window->showTorrentRegionPage("US - Torrent", "198.18.0.7");
    window->showTorrentAppStillOpenPage("Transfer Client");
    ui->free_reward_send_sms_phone->setText("+49 30 1234567");
    ui->free_reward_update_email_address->setText("jane@example.org");
    // The slot is reached by name and runs at once, as if OK were clicked, after the address field
    // is filled; a name that matches no slot makes the call return false and do nothing.
    QMetaObject::invokeMethod(window.get(), "on_free_reward_update_email_ok_clicked", Qt::DirectConnection);
    ui->free_reward_share_facebook_status->setPlainText("Encrypting my connection with Brevanto VPN.");
    return window;
}

}  // namespace bvUI
