// The main window as the application gets it: its frame and pages, its own
// events, the region icon, the links it opens, the about page and onboarding.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QMovie>
#include <QStackedWidget>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUIMapTestTiles.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIDeferredPictures.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui_bvUIMainMenu.h"

namespace {

// Upper bound, in milliseconds, for every wait in this file: window activation in showActive and
// the second onboardingStarted signal, so ten seconds before a wait gives up and its check fails.
const int kWaitMs = 10000;

// Collects the local files the window hands to the desktop.
class DesktopFiles : public QObject
{
    Q_OBJECT
public:
    // Registering this object for the "file" scheme sends each local file the window opens through
    // QDesktopServices to the open slot instead of the desktop. The handler is found by the slot's
    // name, so open must stay a slot taking a QUrl. The destructor removes the handler so that
    // later opens never reach a destroyed object.
    DesktopFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~DesktopFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    // Every local-file URL received, in the order the window opened them.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Members are built in declaration order, and the order matters. m_dir comes first, then
// m_folderUsed runs useFolder before the window exists. browser, accounts and account come before
// menu, which is given pointers to the last two. ui binds to menu's form, so it must follow menu.
// Destruction runs in reverse, so the window goes first and never outlives what it points to.
class MainMenuTest : public ::testing::Test
{
protected:
    // Settings and the resource folder point into the test's folder before the window exists.
    static bool useFolder(const bvTest::TempDir& dir)
    {
        // Done before any QSettings object of the window is made, so the settings it reads and
        // writes land in the test's own folder rather than the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        bvTest::useResourceFolder(dir.path());
        // Returns true only so the call can initialise a member and thereby run before menu is
        // built.
        return true;
    }

    void signIn(const std::string& token)
    {
        // Stores the token on the account the window was built with; the close-from-about test
        // then expects signed-in behaviour.
        account.setAPIToken(bvACC::APIToken(token));
    }

    // Scans every live widget of the application, so the list also holds dialogs made by other
    // windows alive at that moment, not only menu's.
    static QList<bvUI::OnboardingDialog*> onboardingDialogs()
    {
        QList<bvUI::OnboardingDialog*> dialogs;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* dialog = qobject_cast<bvUI::OnboardingDialog*>(widget))
                dialogs << dialog;
        return dialogs;
    }

    // The window's onboarding dialog: the one onboarding window alive.
    static bvUI::OnboardingDialog* onboardingDialog()
    {
        // Returns null for zero or for two or more dialogs, so a test that asserts a non-null
        // result also asserts that exactly one exists.
        const QList<bvUI::OnboardingDialog*> dialogs = onboardingDialogs();
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }

    // Shows and activates the window, then returns whether it became active within kWaitMs. Tests
    // that send keys or need painted, visible children assert on this first.
    bool showActive()
    {
        menu.show();
        menu.activateWindow();
        return QTest::qWaitForWindowActive(&menu, kWaitMs);
    }

    bvTest::TempDir m_dir{"bvmainmenu"};
    bool m_folderUsed = useFolder(m_dir);
    // Records the web addresses the window opens; the links test compares its opened list.
    bvUITest::DesktopUrls browser;
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::MainMenu menu{&accounts, &account};
    Ui::bvUIMainMenu& ui = *menu.ui;
};

// Object names of the stack's pages in index order; an empty stack gives an empty list.
QStringList pageNames(QStackedWidget* stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << stack->widget(i)->objectName();
    return names;
}

TEST_F(MainMenuTest, FrameIsAFixedTranslucentToolPanel)
{
    // Size, minimum and maximum are all equal, which is what makes the panel fixed: it cannot be
    // resized either way.
    EXPECT_EQ(QSize(346, 467), menu.size());
    EXPECT_EQ(QSize(346, 467), menu.minimumSize());
    EXPECT_EQ(QSize(346, 467), menu.maximumSize());
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(menu.testAttribute(Qt::WA_NoSystemBackground));
    // The drop-down arrow is switched off, not read from a file of the working folder.
    EXPECT_FALSE(menu.styleSheet().contains("url(")) << menu.styleSheet().toStdString();
    EXPECT_TRUE(menu.styleSheet().contains("image: none"));
    EXPECT_FALSE(menu.isVisible());

    EXPECT_EQ("Brevanto VPN", menu.windowTitle());
    EXPECT_EQ("Brevanto VPN 3.9.665", ui.version_label->text());
    // Running the form's retranslateUi again puts back the form's own title. The title shown
    // before is therefore set by the window's code after the form is built, and a retranslation
    // undoes it.
    ui.retranslateUi(&menu);
    EXPECT_EQ("Form", menu.windowTitle());
}

TEST_F(MainMenuTest, PagesAreOrderedAndTheMapPagesCurrent)
{
    const QStringList stack = pageNames(ui.stackedWidget);
    // Only the last five main pages and the first three paid pages are compared, so pages added
    // elsewhere in either stack do not break the order check.
    EXPECT_EQ((QStringList{"loginPage", "welcomePage", "registerPage", "aboutPage", "menuPage"}), stack.mid(stack.size() - 5));
    EXPECT_EQ((QStringList{"paid_graph_adtracker", "paid_map_page", "paid_loading_page"}),
              pageNames(ui.paid_stackedWidget).mid(0, 3));
    EXPECT_EQ(ui.free_map_page, ui.free_stackedWidget->currentWidget());
    EXPECT_EQ(ui.paid_map_page, ui.paid_stackedWidget->currentWidget());
    // isVisibleTo tells whether the widget would show once menu shows, so it works while the
    // window is still hidden.
    EXPECT_FALSE(ui.regions->isVisibleTo(&menu));
    EXPECT_FALSE(ui.region_arrow->isVisibleTo(&menu));

    // ASSERT rather than EXPECT, because the next checks dereference mapView.
    ASSERT_TRUE(menu.mapView);
    EXPECT_EQ(ui.free_map_page, menu.mapView->parentWidget());
    EXPECT_EQ(QSize(339, 295), menu.mapView->size());
    EXPECT_FALSE(menu.mapView->isVisibleTo(&menu));
}

TEST_F(MainMenuTest, PublicStateStartsAsAfterSignOut)
{
    EXPECT_FALSE(menu.isFreePlan);
    EXPECT_FALSE(menu.homePageShown);
    EXPECT_FALSE(menu.registerChosen);
    EXPECT_FALSE(menu.loginChosen);
    EXPECT_TRUE(menu.onboardingPending);
    EXPECT_EQ(0, menu.bandwidthWarningCount);
    EXPECT_FALSE(menu.torrentRegionShown);
    EXPECT_FALSE(menu.firstUse);
    EXPECT_FALSE(menu.regionSwitching);
    EXPECT_FALSE(menu.vpnReconnecting);
    EXPECT_FALSE(menu.updateAvailable);
    EXPECT_EQ(0, menu.usagePercentage);
}

// The application and the form connect by these signature strings.
// The proxy page's spinner turns only while it can be seen: a movie left
// running decodes frames in a hidden window all day.
TEST_F(MainMenuTest, SpinnerTurnsOnlyWhileItsPageIsOnScreen)
{
    // Every state check follows a setCurrentWidget, show or hide with no event processing in
    // between, so the movie must be paused and resumed right away by those calls.
    QMovie* spinner = ui.connect_to_api_proxy_spinner->movie();
    ASSERT_NE(nullptr, spinner);
    EXPECT_EQ(QMovie::Paused, spinner->state()) << "hidden window";
    ui.stackedWidget->setCurrentWidget(ui.connectingToAPIProxy);
    menu.show();
    EXPECT_EQ(QMovie::Running, spinner->state()) << "its page on screen";
    ui.stackedWidget->setCurrentWidget(ui.loginPage);
    EXPECT_EQ(QMovie::Paused, spinner->state()) << "another page";
    ui.stackedWidget->setCurrentWidget(ui.connectingToAPIProxy);
    EXPECT_EQ(QMovie::Running, spinner->state()) << "its page again";
    menu.hide();
    EXPECT_EQ(QMovie::Paused, spinner->state()) << "window hidden";
}

// A translation longer than its widget is shrunk until it fits; a shorter one
// afterwards (another language) gets the designed size back.
TEST_F(MainMenuTest, LongTranslationsShrinkToFitAndShortOnesRegainTheDesignedSize)
{
    // setText and size are held as functions so that labels and the button can share one loop,
    // each with its own way of reading the size.
    struct Row
    {
        QWidget* widget;
        std::function<void(const QString&)> setText;
        std::function<qreal()> size;
    };
    const auto pixels = [](QWidget* widget) {
        // ensurePolished applies the style sheet first, so the font read is the styled one rather
        // than the default.
        return [widget] { widget->ensurePolished(); return qreal(widget->font().pixelSize()); };
    };
    const std::vector<Row> rows{
        {ui.welcome_label, [&](const QString& text) { ui.welcome_label->setText(text); }, pixels(ui.welcome_label)},
        {ui.menu_vpn_status_off, [&](const QString& text) { ui.menu_vpn_status_off->setText(text); },
         pixels(ui.menu_vpn_status_off)},
        // A wrapping title keeps one line; a caption stays inside its bubble.
        {ui.wifiSecurity_header, [&](const QString& text) { ui.wifiSecurity_header->setText(text); },
         pixels(ui.wifiSecurity_header)},
        {ui.internet_text, [&](const QString& text) { ui.internet_text->setText(text); }, pixels(ui.internet_text)},
        {ui.forgot_btn, [&](const QString& text) { ui.forgot_btn->setText(text); },
         [&] { ui.forgot_btn->ensurePolished(); return qreal(QFontInfo(ui.forgot_btn->font()).pixelSize()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget->objectName().toStdString());
        // Measured before any text change, so it is the size the form designed.
        const qreal designed = row.size();
        row.setText("A text far too long for this widget to show");
        // Shrinking only happens when fitTranslatedTexts runs; setting the text alone is not
        // expected to change the font.
        menu.fitTranslatedTexts();
        EXPECT_LT(row.size(), designed);
        // A remaining scale of at least 0.95 is accepted as fitting.
        EXPECT_GE(bvUI::fontScaleToFit(row.widget), 0.95f) << "still cut";
        row.setText("Ok");
        menu.fitTranslatedTexts();
        // Exact equality: the short text must give back the designed size itself, not just a size
        // larger than the shrunk one.
        EXPECT_EQ(designed, row.size());
    }
}

TEST(MainMenuInterface, SignalsAndSlotsInIndexOrder)
{
    const char* const kSignals[] = {
        "hideWidget()", "hideMenu()", "gracefulClose()", "adtrackerClicked()", "updateDataUsage()",
        "invalidAPISession(QString)", "onboardingStarted()", "onboardingFinished()", "onboardingLoaded()",
        "authenticated(QString,QString)", "cancelled()"};
    const char* const kSlots[] = {
        "on_thirdparty_pushbutton_clicked()", "on_closeButton_clicked()", "about()", "on_free_home_clicked()",
        "on_paid_home_clicked()", "updateUsageGraph()", "updateAdTrackerGraphCall()", "updateRewards()",
        "bandwidthWarning(bool)", "setLocation(int,int)", "on_bandwidth_wait_btn_clicked()",
        "on_bandwidth_upgrade_btn_clicked()", "launchOnboarding()", "onOnboardingAuthenticated(QString,QString)",
        "onOnboardingCancelled()", "onOnboardingClosed()", "onOnboardingLoaded()", "on_signup_btn_clicked()",
        "on_forgot_btn_clicked()", "on_free_upgrade_clicked()", "on_free_rewards_clicked()", "on_free_usage_clicked()",
        "on_paid_adtracker_clicked()", "on_upgrade_btn_clicked()", "on_over_bandwidth_upgrade_btn_clicked()",
        "on_free_reward_list_itemClicked(QListWidgetItem*)", "on_free_reward_email_resend_clicked()",
        "on_free_reward_email_update_email_clicked()", "on_free_reward_twitter_follow_clicked()",
        "on_register_terms_btn_clicked()", "on_map_page_adtracker_upgrade_clicked()",
        "on_free_reward_add_device_v3_email_clicked()", "on_free_reward_add_device_v3_sms_clicked()",
        "on_free_reward_add_device_v3_update_clicked()", "on_free_reward_send_sms_phone_textChanged(QString)",
        "on_free_reward_send_sms_send_clicked()", "on_free_reward_send_sms_phone_returnPressed()",
        "on_free_reward_update_email_address_textChanged(QString)", "on_free_reward_update_email_ok_clicked()",
        "on_free_reward_update_email_address_returnPressed()", "on_free_reward_update_email_confirm_submit_clicked()",
        "on_free_reward_update_email_return_clicked()", "on_free_reward_love_facebook_clicked()",
        "on_free_reward_love_twitter_clicked()", "on_free_reward_love_email_clicked()",
        "on_free_reward_love_copy_and_paste_clicked()", "on_free_reward_share_facebook_return_clicked()",
        "on_free_reward_share_facebook_post_clicked()", "on_free_reward_add_device_v3_resend_clicked()",
        "on_ostrel_over_bandwidth_upgrade_btn_clicked()", "on_ostrel_over_bandwidth_earn_free_data_btn_clicked()",
        "timerDone()", "resetEmailButton()", "facebookAuthenticated(QString)", "delayedHide()",
        "showOnboardingDialog()", "stopOnboarding()"};
    // methodOffset skips the methods inherited from QWidget, so index 0 below is the window's
    // first own method.
    const QMetaObject& meta = bvUI::MainMenu::staticMetaObject;
    EXPECT_STREQ("bvUI::MainMenu", meta.className());
    // 11 signals plus 57 slots give 68 own methods. ASSERT stops the loop from reading past the
    // table when the count differs.
    ASSERT_EQ(11 + 57, meta.methodCount() - meta.methodOffset());
    for (int index = 0; index < 68; ++index) {
        const QMetaMethod method = meta.method(meta.methodOffset() + index);
        const bool isSignal = index < 11;
        const std::string expected = isSignal ? kSignals[index] : kSlots[index - 11];
        // Indexes 11 to 27 cover the first 17 slots and are public. For example, index 27 is
        // kSlots[16], "onOnboardingLoaded()", which is public, while index 28,
        // "on_signup_btn_clicked()", is private. From index 62, kSlots[51] "timerDone()", to the
        // end, slots are public again.
        const bool isPublic = isSignal || index <= 27 || index >= 62;
        EXPECT_EQ(expected, method.methodSignature().toStdString()) << "index " << index;
        EXPECT_EQ(isSignal ? QMetaMethod::Signal : QMetaMethod::Slot, method.methodType()) << expected;
        EXPECT_EQ(isPublic ? QMetaMethod::Public : QMetaMethod::Private, method.access()) << expected;
    }
}

// Text of every Qt warning seen while the handler below is installed; cleared before each use.
std::vector<std::string> g_qtWarnings;
// The handler that was in place before keepQtWarnings, restored afterwards.
QtMessageHandler g_passOnQtMessages = nullptr;

// Keeps warnings and still hands every message to the previous handler, so output looks the same
// as without it. g_passOnQtMessages must already hold the previous handler when the first message
// arrives.
void keepQtWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        g_qtWarnings.push_back(text.toStdString());
    g_passOnQtMessages(type, context, text);
}

// Binding by name finds a signal for every slot it looks at, so it warns of
// none: the window's own functions named like slots are not among them. They
// still do their work: the back buttons of the text-message and e-mail
// confirmation pages lead back to the pages they came from.
TEST(MainMenuBinding, FindsASignalForEverySlotItLooksAt)
{
    bvTest::TempDir dir("bvmainmenubinding");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
    bvTest::useResourceFolder(dir.path());
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    g_qtWarnings.clear();
    // The handler is installed only while the window is built. Building the form runs
    // QMetaObject::connectSlotsByName, which warns about any on_ name slot without a matching
    // signal, so only warnings from that build are kept.
    g_passOnQtMessages = qInstallMessageHandler(keepQtWarnings);
    auto menu = std::make_unique<bvUI::MainMenu>(&accounts, &account);
    qInstallMessageHandler(g_passOnQtMessages);
    for (const std::string& warning : g_qtWarnings)
        EXPECT_EQ(std::string::npos, warning.find("connectSlotsByName")) << warning;

    Ui::bvUIMainMenu& ui = *menu->ui;
    struct Row
    {
        QAbstractButton* back;
        QWidget* page;
    };
    for (const Row& row : {Row{ui.free_reward_send_sms_return, ui.free_reward_add_device_v3},
                           Row{ui.free_reward_update_confirm_return, ui.free_reward_update_email}}) {
        SCOPED_TRACE(row.back->objectName().toStdString());
        // Starting on another page makes the move done by the back button visible.
        ui.free_reward_stackedWidget->setCurrentWidget(ui.free_reward_generic);
        // click emits clicked at once, so the page has changed by the next line.
        row.back->click();
        EXPECT_EQ(row.page, ui.free_reward_stackedWidget->currentWidget());
    }
}

TEST_F(MainMenuTest, DeactivationHidesOnTheNextLoopPassAndHidesTheMenu)
{
    menu.show();
    QSignalSpy hideMenu(&menu, SIGNAL(hideMenu()));
    // sendEvent delivers the deactivation synchronously, yet the window is expected to stay
    // visible and silent until the event loop runs: the hide must be deferred.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&menu, &deactivate);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(0, hideMenu.count());

    // Posted events are flushed and a loop pass is run, which is enough for a deferred hide to
    // happen; the signal fires exactly once.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(1, hideMenu.count());
}

TEST_F(MainMenuTest, ForgotLinkShowsThePointingHandWhileHovered)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ui.forgot_btn, &enter);
    // The cursor is read from the window, not from the link, so hovering the link changes the
    // whole window's cursor and leaving puts the arrow back.
    EXPECT_EQ(Qt::PointingHandCursor, menu.cursor().shape());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui.forgot_btn, &leave);
    EXPECT_EQ(Qt::ArrowCursor, menu.cursor().shape());
}

TEST_F(MainMenuTest, ReturnClicksTheSignInOrSignUpButtonOfTheShownPage)
{
    struct Row
    {
        QWidget* page;
        int signInClicks;
        int signUpClicks;
    };
    const Row rows[] = {{ui.loginPage, 1, 0}, {ui.registerPage, 0, 1}, {ui.welcomePage, 0, 0}, {ui.menuPage, 0, 0}};
    // Keys reach the focus widget of the active window, hence the window is made active first.
    ASSERT_TRUE(showActive());
    for (const Row& row : rows) {
        ui.stackedWidget->setCurrentWidget(row.page);
        // Fresh spies for each row, so every count belongs to the page of that row alone.
        QSignalSpy signIn(ui.login_signin_btn, SIGNAL(clicked()));
        QSignalSpy signUp(ui.register_signup_btn, SIGNAL(clicked()));
        // Only the sign-in and sign-up pages react to Return; the welcome and menu pages click
        // neither button.
        QTest::keyClick(&menu, Qt::Key_Return);
        EXPECT_EQ(row.signInClicks, signIn.count()) << row.page->objectName().toStdString();
        EXPECT_EQ(row.signUpClicks, signUp.count()) << row.page->objectName().toStdString();
    }
}

TEST_F(MainMenuTest, RegionIconFallsBackToTheOptimizedPicture)
{
    struct Row
    {
        std::string code;
        const char* picture;
    };
    // A known code shows its own picture, while an empty code and an unknown code both fall back
    // to the optimized picture.
    const Row rows[] = {{"CA", ":/ca"}, {"", ":/optimized"}, {"QQ", ":/optimized"}};
    for (const Row& row : rows) {
        menu.setRegionIcon(row.code);
        const QImage shown = ui.regions->icon().pixmap(8, 8).toImage();
        const QImage expected = QIcon(row.picture).pixmap(8, 8).toImage();
        // Two null images would compare equal, so the expected picture must exist for the
        // comparison to mean anything.
        ASSERT_FALSE(expected.isNull()) << row.picture;
        EXPECT_EQ(expected, shown) << "\"" << row.code << "\"";
    }
}

// The region button over the blue bar: a flag leaves the drop-down arrow beside
// it in sight, and a press (or its open menu) draws no box around it.
TEST_F(MainMenuTest, AFlagLeavesTheRegionArrowInSightAndAPressDrawsNoBox)
{
    ui.stackedWidget->setCurrentWidget(ui.menuPage);
    ui.regions->show();
    ui.region_arrow->show();
    menu.show();
    menu.setRegionIcon("DE");
    const QPoint arrow = ui.region_arrow->geometry().center();
    // Two pixels inside the button's top-left corner, where a frame around a pressed button would
    // be drawn.
    const QPoint corner = ui.regions->geometry().topLeft() + QPoint(2, 2);
    const QImage released = menu.grab().toImage();
    // The arrow's centre must still show white on the bar with a flag set, so the flag does not
    // cover it.
    EXPECT_EQ(QColor(Qt::white), released.pixelColor(arrow)) << released.pixelColor(arrow).name().toStdString();

    ui.regions->setDown(true);
    const QImage pressed = menu.grab().toImage();
    EXPECT_EQ(released.pixelColor(corner), pressed.pixelColor(corner))
        << pressed.pixelColor(corner).name().toStdString();
    EXPECT_EQ(QColor(Qt::white), pressed.pixelColor(arrow));
}

// Kept on the screen, the panel may not sit centred under the status icon.
TEST_F(MainMenuTest, TheTopArrowPointsAtTheIconWithinThePanel)
{
    // The panel is placed at x = 500, so an icon's global x minus 500 gives its place in the
    // panel.
    menu.setLocation(500, 30);
    struct Row
    {
        int iconMiddle;
        int arrowMiddle;  // in the panel
    };
    // The expected middle is the icon's place clamped to 12 through 346 - 12 = 334. For example
    // 500 + 11 gives 11, which is clamped to 12, and 100 gives -400, which is also clamped to 12.
    const Row rows[] = {
        {500 + 173, 173},  // centred under the icon
        {500 + 300, 300},  // the panel kept on screen left of a centred place
        {500 + 12, 12},    // the arrow's left end on the panel's edge
        {500 + 11, 12},
        {500 + 346 - 12, 346 - 12},
        {500 + 346 - 11, 346 - 12},
        {100, 12},
    };
    for (const Row& row : rows) {
        menu.pointTopArrowAt(row.iconMiddle);
        // The arrow's middle is taken as its left edge plus half its width.
        EXPECT_EQ(row.arrowMiddle, ui.top_arrow->x() + ui.top_arrow->width() / 2) << row.iconMiddle;
    }
}

TEST_F(MainMenuTest, LinksGoToTheAccountAndMakerSitesAndTheNoticesFile)
{
    // The host table is changed to test names before any link is clicked, so the expected
    // addresses do not depend on the real hosts.
    bvUI::HostTable table = bvUI::hostTable();
    table.accountSiteProduction = "account.test";
    table.publicWebSite = "maker.test";
    bvUI::setHostTable(table);
    DesktopFiles files;
    menu.show();

    QTest::mouseClick(ui.forgot_btn, Qt::LeftButton);
    QTest::mouseClick(ui.register_terms_btn, Qt::LeftButton);
    EXPECT_EQ((QStringList{"https://account.test/lost_password", "https://maker.test/terms_of_service"}),
              browser.opened);
    // Following a web link leaves the panel open, while the notices file below hides it.
    EXPECT_TRUE(menu.isVisible());

    menu.on_thirdparty_pushbutton_clicked();
    ASSERT_EQ(1, files.opened.size());
    EXPECT_TRUE(files.opened[0].isLocalFile());
    // The notices file is read from the resource folder, which useFolder pointed at m_dir.
    EXPECT_EQ(QString::fromStdString((m_dir / "thirdparty.html").string()), files.opened[0].toLocalFile());
    EXPECT_FALSE(menu.isVisible());
    // Puts back the built-in hosts so later tests see the usual addresses.
    bvUI::setHostTable(bvUI::HostTable::builtIn());
}

TEST_F(MainMenuTest, AboutKeepsTheFirstPageAndCloseReturnsToIt)
{
    ui.stackedWidget->setCurrentWidget(ui.loginPage);
    menu.about();
    // The second call must not record the about page as the page to return to, or close would stay
    // on about instead of going back to the login page.
    menu.about();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(ui.aboutPage, ui.stackedWidget->currentWidget());

    QTest::mouseClick(ui.closeButton, Qt::LeftButton);
    EXPECT_EQ(ui.loginPage, ui.stackedWidget->currentWidget());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(MainMenuTest, CloseAwayFromTheAboutPageChangesNothing)
{
    // A new connection runs the same slot; it must not leave the page the user is on.
    ui.stackedWidget->setCurrentWidget(ui.loginPage);
    menu.about();
    ui.stackedWidget->setCurrentWidget(ui.menuPage);
    // Close is run here while the menu page shows; the page the user is on must stay.
    menu.on_closeButton_clicked();
    EXPECT_EQ(ui.menuPage, ui.stackedWidget->currentWidget());

    bvUI::MainMenu fresh(&accounts, &account);
    fresh.ui->stackedWidget->setCurrentWidget(fresh.ui->aboutPage);
    // A window that never showed about has no page stored, so close leaves even the about page as
    // it is.
    fresh.on_closeButton_clicked();  // nothing stored yet
    EXPECT_EQ(fresh.ui->aboutPage, fresh.ui->stackedWidget->currentWidget());
}

TEST_F(MainMenuTest, CloseFromAboutOverTheWelcomePageHidesAndShowsOnboarding)
{
    // With a token set the window counts as signed in, which decides what happens after onboarding
    // is turned off.
    signIn("token");
    bvTest::LogCapture log;
    ui.stackedWidget->setCurrentWidget(ui.welcomePage);
    menu.about();
    QTest::mouseClick(ui.closeButton, Qt::LeftButton);

    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(ui.welcomePage, ui.stackedWidget->currentWidget());
    // Closing over the welcome page while onboarding is pending hides the window, keeps the
    // welcome page current and logs that onboarding is shown.
    EXPECT_TRUE(log.contains("ui", "INFO", "Showing onboarding dialog")) << log.dump();

    // With nothing pending, the same close shows the window again.
    menu.onboardingPending = false;
    menu.about();
    QTest::mouseClick(ui.closeButton, Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());  // signed in: the window itself comes back
}

TEST_F(MainMenuTest, RewardLabelsCoverEveryRewardKind)
{
    struct Row
    {
        const char* code;
        QLabel* title;
        QLabel* description;
    };
    const Row rows[] = {
        {"referring_subscriber", ui.free_reward_love_title, ui.free_reward_love_description},
        {"add_device", ui.free_reward_add_device_v3_title, ui.free_reward_add_device_v3_description},
        {"use_for_5_days", ui.free_reward_use_title, ui.free_reward_use_description},
        {"different_region", ui.free_reward_region_title, ui.free_reward_region_description},
        {"twitter_follow", nullptr, nullptr},
        {"confirmed_subscriber", ui.free_reward_email_title, ui.free_reward_email_description},
        {"love_brevanto", nullptr, nullptr},
        {"facebook_like", nullptr, nullptr},
    };
    // Both maps hold one entry for each of the eight reward codes below.
    EXPECT_EQ(8u, menu.rewardTitleLabels.size());
    EXPECT_EQ(8u, menu.rewardDescriptionLabels.size());
    for (const Row& row : rows) {
        // count is checked first so that at() below never throws on a missing code.
        ASSERT_EQ(1u, menu.rewardTitleLabels.count(row.code)) << row.code;
        ASSERT_EQ(1u, menu.rewardDescriptionLabels.count(row.code)) << row.code;
        // Three codes map to null: the code is known but has no label of its own.
        EXPECT_EQ(row.title, menu.rewardTitleLabels.at(row.code)) << row.code;
        EXPECT_EQ(row.description, menu.rewardDescriptionLabels.at(row.code)) << row.code;
    }
}

TEST_F(MainMenuTest, AddDeviceTextShowsTheAddressEscaped)
{
    account.setSubscriberID(bvACC::SubscriberID("a&b@x.y"));
    menu.updateAddDeviceDescription();
    const QString text = ui.free_reward_add_device_v3_description->text();
    // The address is shown in bold and HTML-escaped, so & appears as &amp; in the rich text.
    EXPECT_TRUE(text.contains("<b>a&amp;b@x.y</b>")) << text.toStdString();

    account.setSubscriberID(bvACC::SubscriberID("<i>x</i>@x.y"));
    menu.updateAddDeviceDescription();
    // Markup typed into an address must not reach the label as tags.
    EXPECT_FALSE(ui.free_reward_add_device_v3_description->text().contains("<i>"));
}

TEST_F(MainMenuTest, ValidatorsAcceptAddressesAndPhoneNumbers)
{
    struct Row
    {
        QLineEdit* edit;
        const char* input;
        QValidator::State expected;
    };
    const Row rows[] = {
        {ui.free_reward_update_email_address, "me@example.online", QValidator::Acceptable},
        {ui.free_reward_update_email_address, "me@example.de", QValidator::Acceptable},
        {ui.free_reward_update_email_address, "me@example.c", QValidator::Intermediate},
        {ui.free_reward_update_email_address, "me@exa mple.com", QValidator::Invalid},
        {ui.free_reward_send_sms_phone, "(415) 555-0132", QValidator::Acceptable},
        {ui.free_reward_send_sms_phone, "+44 20 7946 0958", QValidator::Acceptable},
        {ui.free_reward_send_sms_phone, "0044 20 7946 0958", QValidator::Acceptable},
        {ui.free_reward_send_sms_phone, "415 555 0132 abc", QValidator::Invalid},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.edit->validator());
        // validate takes its text and position by reference, so a copy is passed. The cursor sits
        // at the end, as it would after typing.
        QString input = row.input;
        int position = input.size();
        EXPECT_EQ(row.expected, row.edit->validator()->validate(input, position)) << row.input;
    }
}

TEST_F(MainMenuTest, MapMovesToTheShownPlanAndUpgradeCoversIt)
{
    menu.show();
    ui.stackedWidget->setCurrentWidget(ui.menuPage);
    struct Row
    {
        QWidget* plan;
        QWidget* mapPage;
        QStackedWidget* stack;
    };
    // The paid plan runs first and the free plan last, so the upgrade click below works on the
    // free plan's stack.
    const Row rows[] = {{ui.paid_plans, ui.paid_map_page, ui.paid_stackedWidget},
                        {ui.free_plans, ui.free_map_page, ui.free_stackedWidget}};
    for (const Row& row : rows) {
        ui.plan_menus->setCurrentWidget(row.plan);
        // Starting from index 0 makes showMap itself switch the stack to the map page.
        row.stack->setCurrentIndex(0);
        menu.showMap(true);
        // The single map view is reparented into the map page of whichever plan is shown.
        EXPECT_EQ(row.mapPage, menu.mapView->parentWidget()) << row.plan->objectName().toStdString();
        EXPECT_EQ(row.mapPage, row.stack->currentWidget()) << row.plan->objectName().toStdString();
        EXPECT_TRUE(menu.mapView->isVisible());
        EXPECT_TRUE(ui.map_overlay_page->isVisible());
        EXPECT_TRUE(ui.in_app_notification->isVisible());
    }

    // Choosing upgrade covers the map, its overlay and the notification, and moves the underline
    // from home to upgrade.
    QTest::mouseClick(ui.free_upgrade, Qt::LeftButton);
    EXPECT_FALSE(menu.mapView->isVisible());
    EXPECT_FALSE(ui.map_overlay_page->isVisible());
    EXPECT_FALSE(ui.in_app_notification->isVisible());
    EXPECT_EQ(ui.free_upgrade_page, ui.free_stackedWidget->currentWidget());
    EXPECT_TRUE(ui.free_upgrade->styleSheet().contains("underline"));
    EXPECT_FALSE(ui.free_home->styleSheet().contains("underline"));

    menu.showMap(false);
    EXPECT_FALSE(menu.mapView->isVisible());
}

// The hidden window holds no decoded picture: each form picture is read when its
// label first shows, and a picture the code gave the label first stays.
TEST_F(MainMenuTest, FormPicturesAreDecodedWhenTheirLabelFirstShows)
{
    // Copies the label's picture out by value, so an empty picture reads as a null image.
    const auto picture = [](QLabel* label) { return label->pixmap(Qt::ReturnByValue).toImage(); };
    EXPECT_TRUE(picture(ui.brevanto_label).isNull());
    EXPECT_TRUE(picture(ui.to_label_background).isNull());
    QPixmap own(8, 8);
    own.fill(Qt::red);
    // A picture set by code before the first show; it must survive the deferred load.
    ui.encryption_image->setPixmap(own);

    ASSERT_TRUE(showActive());
    EXPECT_EQ(QPixmap(":/blue-bar").toImage(), picture(ui.brevanto_label));
    // ASSERT, because the null check below only means something while the label is hidden.
    ASSERT_FALSE(ui.to_label_background->isVisible());
    EXPECT_TRUE(picture(ui.to_label_background).isNull()) << "its page was never shown";

    // Walks up from the label and makes each ancestor the current page of its stacked widget, so
    // the label itself ends up on screen.
    for (QWidget* up = ui.encryption_image; up && up != &menu; up = up->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget()))
            stack->setCurrentWidget(up);
    }
    ASSERT_TRUE(ui.encryption_image->isVisible());
    EXPECT_EQ(own.toImage(), picture(ui.encryption_image));
}

// Button icons too: none is decoded for the hidden window, each keeps its
// modes and states once shown, and one the code gave first stays.
TEST_F(MainMenuTest, FormIconsAreDecodedWhenTheirButtonFirstShows)
{
    const auto image = [](const QIcon& icon, QIcon::Mode mode, QIcon::State state, const QString& like) {
        // Asks the icon for a pixmap at the size of the reference file, so the images compare at
        // the same size.
        return icon.pixmap(QPixmap(like).size(), mode, state).toImage();
    };
    // Without the client's resource pictures the comparisons below would mean nothing, so the test
    // stops here.
    ASSERT_FALSE(QPixmap(":/settings.png").isNull()) << "the client's pictures are not in this test";
    EXPECT_TRUE(ui.settings->icon().isNull());
    EXPECT_TRUE(ui.free_reward_love_return->icon().isNull());
    QPixmap own(8, 8);
    own.fill(Qt::red);
    ui.menu_vpn_btn->setIcon(QIcon(own));

    ASSERT_TRUE(showActive());
    ASSERT_TRUE(ui.settings->isVisible());
    // Both images are converted to one format, because a pixmap drawn from an icon may come back
    // in a different pixel format than the file.
    EXPECT_EQ(QImage(":/settings.png").convertToFormat(QImage::Format_ARGB32_Premultiplied),
              image(ui.settings->icon(), QIcon::Normal, QIcon::Off, ":/settings.png")
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(own.toImage(), ui.menu_vpn_btn->icon().pixmap(8, 8).toImage());
    ASSERT_FALSE(ui.free_reward_love_return->isVisible());
    EXPECT_TRUE(ui.free_reward_love_return->icon().isNull()) << "its page was never shown";

    for (QWidget* up = ui.free_reward_love_return; up && up != &menu; up = up->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget()))
            stack->setCurrentWidget(up);
    }
    ASSERT_TRUE(ui.free_reward_love_return->isVisible());
    const QString arrow = ":/common/rewards_backarrow.png";
    const QString pressed = ":/common/rewards_backarrow_pressed.png";
    const QIcon back = ui.free_reward_love_return->icon();
    EXPECT_EQ(image(QIcon(arrow), QIcon::Normal, QIcon::Off, arrow), image(back, QIcon::Normal, QIcon::Off, arrow));
    // The pressed picture is stored for the Active mode and On state, the normal arrow for Normal
    // and Off.
    EXPECT_EQ(image(QIcon(pressed), QIcon::Normal, QIcon::Off, pressed), image(back, QIcon::Active, QIcon::On, arrow));
}

// An entry the form got wrong is left out, the rest of the icon stays.
TEST(DeferredPicturesTest, AnIconEntryNotUnderstoodIsLeftOut)
{
    QWidget root;
    auto* button = new QPushButton(&root);
    // Entries have the form mode-state=path. The first has an unknown mode, the second an unknown
    // state and the third no key, so only normal-off is expected to remain.
    button->setProperty("deferredIcon", QStringList{"sideways-off=:/switch-on.png", "normal-up=:/switch-on.png",
                                                    ":/switch-on.png", "normal-off=:/switch-off.png"});
    // Watching starts before the first show, which is when the icon is expected to be decoded.
    bvUI::DeferredPictures::watch(&root);
    root.show();
    ASSERT_FALSE(button->icon().isNull());
    // Only the switch-off picture's size exists for Normal and Off; every other mode and the On
    // state stay empty.
    EXPECT_EQ(QList<QSize>{QPixmap(":/switch-off.png").size()}, button->icon().availableSizes(QIcon::Normal, QIcon::Off));
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected, QIcon::Disabled})
        EXPECT_TRUE(button->icon().availableSizes(mode, QIcon::Off).isEmpty()) << mode;
    EXPECT_TRUE(button->icon().availableSizes(QIcon::Normal, QIcon::On).isEmpty());
}

class MainMenuOnboardingTest : public MainMenuTest
{
protected:
    MainMenuOnboardingTest()
    {
        // Served by the local test site so that the onboarding page loads without reaching the
        // network.
        sites.setPage("/onboarding", "<html><body><p>Landing</p></body></html>");
    }
    bvUITest::WebSites sites;
    // Both variables are unset for the test's lifetime, so onboarding uses its default address,
    // which the local site answers.
    bvTest::ScopedEnvironment noStaging{"BV_STAGING", nullptr};
    bvTest::ScopedEnvironment noTemplate{"BV_ONBOARDING_URL", nullptr};
};

TEST_F(MainMenuOnboardingTest, LaunchStartsOnlyWithoutATokenOrWhenFirstUseIsAsked)
{
    struct Row
    {
        const char* token;
        const char* firstUseVariable;
        bool firstUse;
        bool starts;
    };
    // A start needs an empty token, BV_FIRSTUSE set, or firstUse true. A token alone does not
    // start.
    const Row rows[] = {
        {"", nullptr, false, true},
        {"token", nullptr, false, false},
        {"token", "1", false, true},
        {"token", nullptr, true, true},
    };
    for (const Row& row : rows) {
        const std::string what = std::string("token \"") + row.token + "\", BV_FIRSTUSE " +
                                 (row.firstUseVariable ? "set" : "unset") + ", firstUse " + (row.firstUse ? "true" : "false");
        // Each row uses its own account and window, so one row's state never carries into the
        // next.
        bvACC::VPN::Account rowAccount;
        rowAccount.setAPIToken(bvACC::APIToken(row.token));
        bvTest::ScopedEnvironment firstUse("BV_FIRSTUSE", row.firstUseVariable);
        // Dialogs alive before the launch are noted so that only the one this launch creates is
        // counted.
        const QList<bvUI::OnboardingDialog*> before = onboardingDialogs();
        bvUI::MainMenu window(&accounts, &rowAccount);
        window.firstUse = row.firstUse;
        QSignalSpy started(&window, SIGNAL(onboardingStarted()));
        window.launchOnboarding();
        // The dialog is built on first use only: a start that needs none has none.
        bvUI::OnboardingDialog* dialog = nullptr;
        for (bvUI::OnboardingDialog* candidate : onboardingDialogs())
            if (!before.contains(candidate))
                dialog = candidate;
        EXPECT_EQ(row.starts, dialog != nullptr) << what;

        // onboardingStarted is emitted once at launch.
        EXPECT_EQ(row.starts ? 1 : 0, started.count()) << what;
        if (row.starts && dialog) {
            // Again when the page has loaded, and the dialog shows itself.
            EXPECT_TRUE(QTest::qWaitFor([&] { return started.count() == 2; }, kWaitMs)) << what;
            EXPECT_TRUE(dialog->isVisible()) << what;
            dialog->hide();
            // The page is already loaded, so no third start signal is sent; the dialog is only
            // shown again.
            window.launchOnboarding();  // a loaded flow only comes to the front
            EXPECT_EQ(2, started.count()) << what;
            EXPECT_TRUE(dialog->isVisible()) << what;
            dialog->hide();
        }
    }
}

TEST_F(MainMenuOnboardingTest, DialogEndingsBecomeTheWindowsSignals)
{
    menu.launchOnboarding();
    bvUI::OnboardingDialog* dialog = onboardingDialog();
    ASSERT_TRUE(dialog);
    QSignalSpy cancelled(&menu, SIGNAL(cancelled()));
    QSignalSpy finished(&menu, SIGNAL(onboardingFinished()));
    QSignalSpy authenticated(&menu, SIGNAL(authenticated(QString, QString)));

    dialog->show();
    // reject is how the dialog closes, and it becomes both cancelled and onboardingFinished on the
    // window.
    dialog->reject();  // closing the dialog
    EXPECT_EQ(1, cancelled.count());
    EXPECT_EQ(1, finished.count());

    emit dialog->cancelled();
    EXPECT_EQ(2, cancelled.count());
    EXPECT_EQ(2, finished.count());

    // Both strings are passed on unchanged in the window's authenticated signal, and finishing
    // counts once more.
    emit dialog->authenticated("s@x.y", "T0k3n");
    ASSERT_EQ(1, authenticated.count());
    EXPECT_EQ("s@x.y", authenticated.at(0).at(0).toString());
    EXPECT_EQ("T0k3n", authenticated.at(0).at(1).toString());
    EXPECT_EQ(3, finished.count());

    // A flow the dialog completes itself brings the window back.
    EXPECT_FALSE(menu.isVisible());
    // Acceptance shows the window again without another onboardingFinished.
    emit dialog->accepted();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(3, finished.count());
}

TEST_F(MainMenuOnboardingTest, TestModeLineShowsTheTokensLengthNeverTheToken)
{
    menu.launchOnboarding();
    bvUI::OnboardingDialog* dialog = onboardingDialog();
    ASSERT_TRUE(dialog);
    struct Row
    {
        const char* testing;
        bool logged;
    };
    // The detail line is written only while BV_TESTING is set.
    for (const Row& row : {Row{"1", true}, Row{nullptr, false}}) {
        bvTest::ScopedEnvironment testing("BV_TESTING", row.testing);
        bvTest::LogCapture log;
        emit dialog->authenticated("s@x.y", "secret-token");
        EXPECT_EQ(row.logged, log.contains("ui", "DEBUG", "Onboarding finished, subscriber ID = s@x.y")) << log.dump();
        // "secret-token" has 12 characters, so the length line reads 12. The token itself appears
        // in neither case.
        EXPECT_EQ(row.logged, log.containsText("api token length = 12")) << log.dump();
        EXPECT_FALSE(log.containsText("secret-token")) << log.dump();
    }
}

}  // namespace

#include "bvUIMainMenuTest.moc"
