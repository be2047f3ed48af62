// The main window worked from the keyboard: where the focus starts on each
// page, the switch's place among the Tab stops, Escape, and the focus ring.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestEnvironment.h"
#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/widgets/bvUIFocusRing.h"
#include "ui_bvUIMainMenu.h"

namespace {

const int kActiveMs = 10000;

class MainMenuKeyboard : public ::testing::Test
{
protected:
    static bool useFolder(const bvTest::TempDir& dir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        bvTest::useResourceFolder(dir.path());
        return true;
    }

    bool showOn(QWidget* page)
    {
        ui.stackedWidget->setCurrentWidget(page);
        menu.show();
        menu.activateWindow();
        return QTest::qWaitForWindowActive(&menu, kActiveMs);
    }

    static std::string focused()
    {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName().toStdString() : "(none)";
    }

    bvTest::TempDir m_dir{"bvmainmenukeys"};
    bool m_folderUsed = useFolder(m_dir);
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu menu{&accounts, &account};
    Ui::bvUIMainMenu& ui = *menu.ui;
};

// Whatever the user types first lands in the field they would type it into.
TEST_F(MainMenuKeyboard, ASignInOrSignUpPageOpensWithTheFocusInItsFirstEmptyField)
{
    struct Row
    {
        const char* page;
        const char* email;
        const char* filledIn;
        const char* expected;
    };
    const Row rows[] = {
        {"loginPage", "email_edit", "", "email_edit"},
        {"loginPage", "email_edit", "me@example.com", "password_edit"},
        {"registerPage", "register_email_edit", "", "register_email_edit"},
        {"registerPage", "register_email_edit", "me@example.com", "register_password1_edit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        bvUI::MainMenu window(&accounts, &account);
        window.findChild<QLineEdit*>(row.email)->setText(row.filledIn);
        window.ui->stackedWidget->setCurrentWidget(window.findChild<QWidget*>(row.page));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kActiveMs));
        EXPECT_EQ(row.expected, focused());
    }

    // Switched to while the window shows, too; and typing goes into the field.
    ASSERT_TRUE(showOn(ui.welcomePage));
    ui.stackedWidget->setCurrentWidget(ui.loginPage);
    EXPECT_EQ("email_edit", focused());
    QTest::keyClicks(QApplication::focusWidget(), "me@example.com");
    EXPECT_EQ("me@example.com", ui.email_edit->text());
}

TEST_F(MainMenuKeyboard, ADisabledFieldTakesNoFocus)
{
    ui.email_edit->setText("me@example.com");
    ui.password_edit->setEnabled(false);  // the stored account is loading
    ASSERT_TRUE(showOn(ui.loginPage));
    EXPECT_NE("password_edit", focused());
}

TEST_F(MainMenuKeyboard, TheSwitchTakesTheFocusOnTheMenuPageAndIsOneEarlyStop)
{
    ASSERT_TRUE(showOn(ui.menuPage));
    EXPECT_EQ("menu_vpn_btn", focused());

    // Backwards the settings button comes first, forwards the switch right after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ("settings", focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ("menu_vpn_btn", focused());

    // Its two words are for the mouse: Tab never stops on them.
    QStringList stops;
    for (int step = 0; step < 40 && !stops.contains(QString::fromStdString(focused())); ++step) {
        stops << QString::fromStdString(focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_FALSE(stops.contains("menu_vpn_status_off")) << stops.join(' ').toStdString();
    EXPECT_FALSE(stops.contains("menu_vpn_status_on")) << stops.join(' ').toStdString();
}

// The banner's strip lies over the bottom of the map. Without a banner it shows
// nothing, and Tab passes it by; with one, Tab stops on it (its button applies
// an update), and passes it by again once the banner is gone.
TEST_F(MainMenuKeyboard, TabStopsOnTheBannerOnlyWhileItShowsOne)
{
    bvUI::InAppNotifyController banner(&menu);  // starts without a banner
    ASSERT_TRUE(showOn(ui.menuPage));
    menu.showMap(true);
    ASSERT_TRUE(ui.in_app_notification->isVisible());
    const auto tabStops = [&] {
        ui.menu_vpn_btn->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int step = 0; step < 40 && !stops.contains(QString::fromStdString(focused())); ++step) {
            stops << QString::fromStdString(focused());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return stops;
    };
    struct Row
    {
        const char* banner;
        std::function<void()> show;
        bool stops;
    };
    const Row rows[] = {
        {"none", [] {}, false},
        {"Disconnected", [&] { banner.showDisconnected(); }, true},
        {"New update available!", [&] { banner.showUpdateAvailable(); }, true},
        {"none again", [&] { banner.showConnected(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.banner);
        row.show();
        const QStringList stops = tabStops();
        EXPECT_EQ(row.stops, stops.contains("notification_button")) << stops.join(' ').toStdString();
        EXPECT_TRUE(stops.contains("menu_vpn_btn")) << stops.join(' ').toStdString();
    }

    // A banner that goes while Tab is on it takes the focus with it.
    banner.showDisconnected();
    ui.notification_button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ("notification_button", focused());
    banner.showConnected();
    EXPECT_NE("notification_button", focused());
}

// The banner's button, its click area, reaches above the banner and stops
// short of its details' second line; the ring Tab brings shows the banner
// itself: on each of its edges, and neither above nor through it.
TEST_F(MainMenuKeyboard, TheRingOnTheBannerEnclosesTheWholeBanner)
{
    bvUI::InAppNotifyController banner(&menu);
    ASSERT_TRUE(showOn(ui.menuPage));
    menu.showMap(true);
    banner.showDisconnected();
    auto* ring = menu.findChild<bvUI::FocusRing*>();
    ASSERT_TRUE(ring);
    ui.menu_vpn_btn->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 40 && focused() != "notification_button"; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(ui.notification_button, ring->ringedControl());

    QWidget* strip = ui.in_app_notification;
    const QImage picture = menu.grab().toImage();
    const QColor ringColour(0x37, 0xb2, 0xea);
    const int w = strip->width();
    const int h = strip->height();
    struct Row
    {
        const char* where;
        QPoint at;  // in the banner
        bool ringed;
    };
    const Row rows[] = {
        {"top edge", {w / 2, 1}, true},
        {"bottom edge", {w / 2, h - 2}, true},
        {"left edge", {1, h / 2}, true},
        {"right edge", {w - 2, h / 2}, true},
        {"above the banner", {w / 2, -4}, false},
        {"below the button's bottom, inside the banner", {w / 2, ui.notification_button->geometry().bottom()}, false},
    };
    for (const Row& row : rows) {
        const QColor drawn = picture.pixelColor(strip->mapTo(&menu, row.at));
        EXPECT_EQ(row.ringed, drawn == ringColour) << row.where << ": " << drawn.name().toStdString();
    }
}

TEST_F(MainMenuKeyboard, SpaceOnTheSwitchClicksItAgainAfterItWasDisabledMeanwhile)
{
    ASSERT_TRUE(showOn(ui.menuPage));
    QSignalSpy clicks(ui.menu_vpn_btn, SIGNAL(clicked()));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(press, clicks.count());
        // What the application does while the tunnel changes.
        ui.menu_vpn_btn->setEnabled(false);
        ui.menu_vpn_btn->setEnabled(true);
        EXPECT_EQ("menu_vpn_btn", focused());
    }
}

TEST_F(MainMenuKeyboard, EscapeClosesTheAboutPageAndOtherwiseThePanel)
{
    ASSERT_TRUE(showOn(ui.menuPage));
    menu.about();
    ASSERT_EQ(ui.aboutPage, ui.stackedWidget->currentWidget());
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(ui.menuPage, ui.stackedWidget->currentWidget());
    EXPECT_TRUE(menu.isVisible());

    QSignalSpy hideMenu(&menu, SIGNAL(hideMenu()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(1, hideMenu.count());
}

TEST_F(MainMenuKeyboard, TheRingShowsAroundWhatTabReachesUntilTheNextClick)
{
    ui.email_edit->clear();
    ASSERT_TRUE(showOn(ui.loginPage));
    auto* ring = menu.findChild<bvUI::FocusRing*>();
    ASSERT_TRUE(ring);
    EXPECT_EQ(nullptr, ring->ringedControl()) << "no ring for a focus the user did not move";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ("password_edit", focused());
    EXPECT_EQ(ui.password_edit, ring->ringedControl());
    const QImage picture = menu.grab().toImage();
    const QPoint edge = ui.password_edit->mapTo(&menu, QPoint(ui.password_edit->width() / 2, 1));
    EXPECT_EQ(QColor(0x37, 0xb2, 0xea), picture.pixelColor(edge)) << "the ring is drawn on the field's edge";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ui.login_signin_btn, ring->ringedControl());

    QTest::mouseClick(ui.email_edit, Qt::LeftButton);
    EXPECT_EQ(nullptr, ring->ringedControl());
}

// On the blue brand bar the ring is drawn in a colour that stands out from the
// bar (3:1 at least, as readability guidelines ask of a control's outline).
TEST_F(MainMenuKeyboard, TheRingShowsOnTheBrandBar)
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    ASSERT_TRUE(showOn(ui.menuPage));
    ui.regions->show();
    auto* ring = menu.findChild<bvUI::FocusRing*>();
    for (const char* name : {"settings", "regions"}) {
        auto* control = menu.findChild<QWidget*>(name);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Tab);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(control, ring->ringedControl()) << name;
        const QPoint edge = control->mapTo(&menu, QPoint(control->width() / 2, 1));
        const QColor bar = ui.brevanto_label->grab().toImage().pixelColor(ui.brevanto_label->mapFrom(&menu, edge));
        const QColor drawn = menu.grab().toImage().pixelColor(edge);
        EXPECT_GE(contrast(drawn, bar), 3.0) << name << ": ring " << drawn.name().toStdString() << " on "
                                             << bar.name().toStdString();
    }
}

// The languages of the client: the forms' English and one for each catalogue.
std::vector<std::string> clientLanguages()
{
    std::vector<std::string> languages = {"english"};
    for (const QString& catalogue : QDir(BV_TRANSLATIONS_FOLDER).entryList({"*.ts"}, QDir::Files, QDir::Name))
        languages.push_back(QFileInfo(catalogue).completeBaseName().toStdString());
    return languages;
}

class BannerFocusInLanguage : public ::testing::TestWithParam<std::string>
{
};

// Tab's ring goes round the banner, and nothing of the focus is drawn over what
// the banner says: inside the ring, every row of the focused banner's picture is
// the row of the banner without the focus, in each language.
TEST_P(BannerFocusInLanguage, LeavesTheBannersWordsAsTheyAre)
{
    const bvUI::ScreenshotLanguage language(QString::fromStdString(GetParam()));
    ASSERT_TRUE(language.loaded());
    bvTest::TempDir dir("bvbannerfocus");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
    bvTest::useResourceFolder(dir.path());
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu menu(&accounts, &account);
    bvUI::InAppNotifyController banner(&menu);
    menu.ui->stackedWidget->setCurrentWidget(menu.ui->menuPage);
    menu.showMap(true);
    banner.showDisconnected();
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, kActiveMs));
    QWidget* strip = menu.ui->in_app_notification;
    // Inside the ring, which is drawn on the banner's outermost pixels.
    const QRect inside = QRect(strip->mapTo(&menu, QPoint(0, 0)), strip->size()).adjusted(4, 4, -4, -4);
    const QImage unfocused = menu.grab().toImage().copy(inside);

    for (int step = 0; step < 40 && QApplication::focusWidget() != menu.ui->notification_button; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* ring = menu.findChild<bvUI::FocusRing*>();
    ASSERT_TRUE(ring);
    ASSERT_EQ(menu.ui->notification_button, ring->ringedControl());
    const QImage focused = menu.grab().toImage().copy(inside);

    QStringList changedRows;
    for (int y = 0; y < unfocused.height(); ++y) {
        for (int x = 0; x < unfocused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                changedRows << QString::number(inside.top() - strip->mapTo(&menu, QPoint(0, 0)).y() + y);
                break;
            }
        }
    }
    EXPECT_TRUE(changedRows.isEmpty()) << "rows of the banner changed by the focus: "
                                       << changedRows.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, BannerFocusInLanguage, ::testing::ValuesIn(clientLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
