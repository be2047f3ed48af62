// Right to left, the client's fixed-geometry windows are mirrored: back
// chevrons, the switch, button pairs, icons and close buttons of the main
// window, the banner, the cards, the torrent pop-up, the floating status window
// and the welcome slides sit at their parent's width - English x - width. The
// main window, built before the catalogue turns the client right to left,
// follows the turn, and its chevrons point the other way.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/notify/bvUITorrentNotification.h"
#include "ui/signin/bvUIWelcomeDialog.h"
#include "ui_bvUIMainMenu.h"

namespace {

class ClientDirection
{
public:
    explicit ClientDirection(Qt::LayoutDirection direction) { QApplication::setLayoutDirection(direction); }
    ~ClientDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

// A window as the client builds it, with whatever must outlive it.
struct Built
{
    std::shared_ptr<void> owner;
    QWidget* root;
};

class MainMenuRightToLeft : public ::testing::Test
{
protected:
    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        bvTest::useResourceFolder(dir.path());
        return true;
    }

    Built mainWindow()
    {
        auto window = std::make_shared<bvUI::MainMenu>(&accounts, &account);
        return {window, window.get()};
    }

    Built fittedMainWindow()
    {
        auto window = std::make_shared<bvUI::MainMenu>(&accounts, &account);
        window->fitTranslatedTexts();
        return {window, window.get()};
    }

    static Built banner()
    {
        struct Strip
        {
            QWidget window;
            Ui::bvUIMainMenu form;
        };
        auto strip = std::make_shared<Strip>();
        strip->form.setupUi(&strip->window);
        bvUI::InAppNotifyController controller(&strip->window);
        controller.showConnecting();
        return {strip, &strip->window};
    }

    static Built card()
    {
        auto card = bvUI::NotificationWidget::create(QString("Connected"), QString("Your connection is protected."), 0);
        return {std::make_shared<bvUI::NotificationWidgetPtr>(card), card->growlWidget->window()};
    }

    static Built torrent()
    {
        auto popup = std::make_shared<bvUI::TorrentNotification>();
        popup->setTorrentOptimized(false);
        popup->showNotification();
        return {popup, popup.get()};
    }

    static Built floating()
    {
        auto panel = std::make_shared<bvUI::ConnectionStatusWidget>();
        panel->setState(bvUI::ConnectionStatusWidget::Connecting);
        return {panel, panel.get()};
    }

    static Built welcome()
    {
        auto dialog = std::make_shared<bvUI::WelcomeDialog>();
        return {dialog, dialog.get()};
    }

    bvTest::TempDir m_dir{"bvmainmenurtl"};
    bool m_folderUsed = useFolder(m_dir);
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
};

TEST_F(MainMenuRightToLeft, EveryFixedGeometryWindowIsMirrored)
{
    struct Row
    {
        const char* window;
        std::function<Built()> build;
        const char* widget;
    };
    const Row rows[] = {
        {"main window", [this] { return mainWindow(); }, "menu_vpn_btn"},
        {"main window", [this] { return mainWindow(); }, "free_reward_twitter_return"},
        {"main window", [this] { return mainWindow(); }, "free_reward_send_sms_return"},
        {"main window", [this] { return mainWindow(); }, "loginButton"},
        {"main window", [this] { return mainWindow(); }, "registerButton"},
        {"main window", [this] { return mainWindow(); }, "torrent_public_ip"},
        {"main window", [this] { return mainWindow(); }, "notification_icon"},
        // Each change of the switch's look fits the window's texts again.
        {"main window, its texts fitted again", [this] { return fittedMainWindow(); }, "menu_planname"},
        {"main window, its texts fitted again", [this] { return fittedMainWindow(); }, "free_reward_use_description"},
        {"banner", banner, "notification_icon"},
        {"banner", banner, "notification_header_text"},
        {"card", card, "m_container"},
        {"card", card, "m_headerLabel"},
        {"torrent pop-up", torrent, "button_dismiss"},
        {"torrent pop-up", torrent, "button_upgrade"},
        {"torrent pop-up", torrent, "button_close"},
        {"torrent pop-up", torrent, "label_nl_arrows_image"},
        {"floating status window", floating, "m_closeMacButton"},
        {"floating status window", floating, "m_statusLabel"},
        {"welcome slides", welcome, "m_nextButton"},
        {"welcome slides", welcome, "m_previousButton"},
    };
    for (const Row& row : rows) {
        QRect english;
        {
            const Built built = row.build();
            const auto* widget = built.root->findChild<QWidget*>(row.widget);
            ASSERT_TRUE(widget) << row.window << " " << row.widget;
            english = widget->geometry();
        }
        const ClientDirection arabic(Qt::RightToLeft);
        const Built built = row.build();
        const auto* widget = built.root->findChild<QWidget*>(row.widget);
        const QRect parent = widget->parentWidget()->rect();
        EXPECT_EQ(QStyle::visualRect(Qt::RightToLeft, parent, english), widget->geometry())
            << row.window << " " << row.widget << ": English " << english.x() << " in " << parent.width();
    }
}

TEST_F(MainMenuRightToLeft, TheMainWindowFollowsTheTurnToRightToLeft)
{
    bvUI::MainMenu window(&accounts, &account);
    const char* const names[] = {"menu_vpn_btn", "menu_planname", "free_reward_use_return", "registerButton",
                                 "settings", "regions", "region_arrow", "graph_usage_graph"};
    std::map<std::string, QRect> english;
    for (const char* name : names)
        english[name] = window.findChild<QWidget*>(name)->geometry();
    {
        const ClientDirection arabic(Qt::RightToLeft);
        for (const char* name : names) {
            QWidget* widget = window.findChild<QWidget*>(name);
            // The graph's days run left to right as their dates do: it stays.
            const QRect expected = std::string(name) == "graph_usage_graph"
                                       ? english[name]
                                       : QStyle::visualRect(Qt::RightToLeft, widget->parentWidget()->rect(), english[name]);
            EXPECT_EQ(expected, widget->geometry()) << name;
        }
    }
    for (const char* name : names)
        EXPECT_EQ(english[name], window.findChild<QWidget*>(name)->geometry()) << name << ", left to right again";
}

// Right to left the brand bar starts at the right as the page does: its brand
// moves there whole, its letters still reading left to right, and the band
// stays as it was drawn.
TEST_F(MainMenuRightToLeft, TheBrandBarShowsItsBrandAtTheRight)
{
    const QImage bar = QImage(":/blue-bar").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(bar.isNull());
    const ClientDirection arabic(Qt::RightToLeft);
    bvUI::MainMenu window(&accounts, &account);
    window.show();
    QApplication::processEvents();
    const QImage shown = window.ui->brevanto_label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(
        QImage::Format_ARGB32);
    ASSERT_EQ(bar.size(), shown.size());
    // The brand's columns: those that differ from the band's plain last column.
    const auto brandColumns = [](const QImage& image) {
        std::pair<int, int> columns{-1, -1};
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != image.pixel(image.width() - 1, y)) {
                    columns = {columns.first < 0 ? x : columns.first, x};
                    break;
                }
            }
        }
        return columns;
    };
    const auto [first, last] = brandColumns(bar);
    ASSERT_LT(first, 40) << "the brand is drawn at the left";
    const int end = bar.width() - 1;
    EXPECT_EQ(std::make_pair(end - last, end - first), brandColumns(shown));
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = first; x <= last; ++x)
            ASSERT_EQ(bar.pixel(x, y), shown.pixel(end - last + x - first, y)) << x << ", " << y;
    }
    EXPECT_NE(bar, shown);
}

TEST_F(MainMenuRightToLeft, BackChevronsPointRightToLeft)
{
    const QImage chevron = QImage(":/common/rewards_backarrow.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(chevron.isNull());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const ClientDirection shown(direction);
        bvUI::MainMenu window(&accounts, &account);
        window.ui->stackedWidget->setCurrentWidget(window.ui->menuPage);
        window.ui->plan_menus->setCurrentWidget(window.ui->free_plans);
        window.ui->free_stackedWidget->setCurrentWidget(window.ui->free_reward_page);
        window.ui->free_reward_stackedWidget->setCurrentWidget(window.ui->free_reward_twitter);
        window.show();
        QApplication::processEvents();
        const QImage drawn = window.ui->free_reward_twitter_return->icon().pixmap(chevron.size()).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(direction == Qt::RightToLeft ? chevron.mirrored(true, false) : chevron, drawn)
            << (direction == Qt::RightToLeft ? "right to left" : "left to right");
    }
}

}  // namespace

namespace {

QImage buttonPicture(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(name)->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The slides lead on towards the end of the line: right to left, the arrow that
// leads on sits on the left and is drawn as the left-to-right "previous" one,
// whether the direction was set before the dialog was built or turned after.
TEST_F(MainMenuRightToLeft, TheWelcomeSlidesArrowsPointWhereTheyLead)
{
    bvUI::WelcomeDialog english;
    english.show();
    QApplication::processEvents();
    const QImage next = buttonPicture(&english, "m_nextButton");
    const QImage previous = buttonPicture(&english, "m_previousButton");
    ASSERT_NE(next, previous);

    bvUI::WelcomeDialog turned;
    const ClientDirection arabic(Qt::RightToLeft);
    bvUI::WelcomeDialog built;
    for (bvUI::WelcomeDialog* dialog : {&turned, &built}) {
        const char* how = dialog == &turned ? "turned after it was built" : "built right to left";
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(previous, buttonPicture(dialog, "m_nextButton")) << how;
        EXPECT_EQ(next, buttonPicture(dialog, "m_previousButton")) << how;
    }
}

}  // namespace

namespace {

// The middle of the arrow's tip on the window's top edge, from the window's left.
int arrowTipIn(const QImage& window)
{
    for (int y = 0; y < 16; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < window.width(); ++x) {
            const QColor colour = window.pixelColor(x, y);
            if (colour.alpha() > 200 && colour.blue() > 200 && colour.red() < 120) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            return (first + last + 1) / 2;
    }
    return -1;
}

// The status icon's middle and the arrow's tip, on screen, in either direction.
TEST_F(MainMenuRightToLeft, TheTopArrowPointsAtTheIconInBothDirections)
{
    struct Row
    {
        Qt::LayoutDirection direction;
        int iconMiddle;
    };
    const Row rows[] = {
        {Qt::LeftToRight, 500 + 173}, {Qt::LeftToRight, 500 + 300}, {Qt::LeftToRight, 500 + 40},
        {Qt::RightToLeft, 500 + 173}, {Qt::RightToLeft, 500 + 300}, {Qt::RightToLeft, 500 + 40},
    };
    for (const Row& row : rows) {
        // Built before the catalogue turns the client, as the client builds it.
        bvUI::MainMenu window(&accounts, &account);
        const ClientDirection direction(row.direction);
        window.setLocation(500, 30);
        window.pointTopArrowAt(row.iconMiddle);
        window.show();
        QApplication::processEvents();
        const QImage shown = window.grab().toImage();
        EXPECT_NEAR(row.iconMiddle - 500, arrowTipIn(shown), 1)
            << (row.direction == Qt::RightToLeft ? "right to left" : "left to right") << ", icon at " << row.iconMiddle;
    }
}

}  // namespace
