// The form as setupUi leaves it: the window itself, the pages shown first, the
// default buttons, the keyboard focus chain and where clicks land.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui_bvUIMainMenu.h"

namespace {

// Each fixture test gets its own QWidget and generated Ui::bvUIMainMenu, with setupUi run in
// SetUp, so page switches, focus and shown state never carry over between tests. Checks reach
// widgets through the form's typed pointers, or through child when a widget is wanted by object
// name. The naming test skips the fixture so it can name the window before setupUi runs. Only the
// click test shows the window; the others read state that setupUi set, or that grab paints
// offscreen.
class MainMenuForm : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, form before window; window owns every widget setupUi
    // creates, and form only keeps pointers into that tree.
    void SetUp() override { form.setupUi(&window); }

    // Finds a widget of class T anywhere under the window by object name. A miss records a
    // non-fatal failure naming the object but still returns null, so callers must assert on the
    // result before using it.
    template <typename T>
    T* child(const char* name)
    {
        auto* found = window.findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }

    QWidget window;
    Ui::bvUIMainMenu form;
};

TEST_F(MainMenuForm, NamesSizesAndStylesABareWindow)
{
    EXPECT_EQ("bvUIMainMenu", window.objectName());
    // The window is never shown in this test, so the size read back is exactly the one setupUi
    // gives it.
    EXPECT_EQ(QSize(346, 479), window.size());
    EXPECT_EQ("QWidget#bvUIMainMenu { background: transparent; }", window.styleSheet());
    EXPECT_EQ(Qt::NonModal, window.windowModality());
    EXPECT_EQ("Form", window.windowTitle());
}

// Runs without the fixture so the name can be set first; the generated setupUi names the window
// only while its objectName is empty, but the resize still applies.
TEST(MainMenuFormNaming, KeepsTheNameOfANamedWindow)
{
    QWidget window;
    window.setObjectName("alreadyNamed");
    Ui::bvUIMainMenu form;
    form.setupUi(&window);
    EXPECT_EQ("alreadyNamed", window.objectName());
    EXPECT_EQ(QSize(346, 479), window.size());
}

TEST_F(MainMenuForm, ShowsTheStartPagesOfEveryStack)
{
    struct Row
    {
        QStackedWidget* stack;
        QWidget* current;
    };
    // Pairs each stack with the page it must show after setupUi; the outer stack starts on
    // connectingToAPIProxy, its last page, not on index 0.
    const Row rows[] = {
        {form.stackedWidget, form.connectingToAPIProxy},
        {form.plan_menus, form.free_plans},
        {form.paid_stackedWidget, form.torrent_without_region},
        {form.free_stackedWidget, form.free_ostrel_over_bandwidth_page},
        {form.free_reward_stackedWidget, form.free_reward_add_device_v3},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.current, row.stack->currentWidget()) << row.stack->objectName().toStdString();
    // With no items there is no current row, so currentRow reports -1.
    EXPECT_EQ(0, form.free_reward_list->count());
    EXPECT_EQ(-1, form.free_reward_list->currentRow());
}

TEST_F(MainMenuForm, MakesOnlyTheThreeFormButtonsDefault)
{
    QStringList defaults;
    // findChildren is recursive, so buttons on pages that are not current are counted as well.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault())
            defaults << button->objectName();
    }
    // Sorting makes the result independent of the order findChildren returns.
    defaults.sort();
    EXPECT_EQ(QStringList({"login_signin_btn", "register_signup_btn", "torrent_button_exit_region"}), defaults);
    // settings is where the focus walk below starts; with autoDefault off it does not become a
    // default button when it takes focus.
    EXPECT_FALSE(form.settings->autoDefault());
}

TEST_F(MainMenuForm, HidesAndDisablesNothingAndLeavesTheMapPagesEmpty)
{
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A stacked widget hides its other pages, a scroll area its unneeded bars.
        if (qobject_cast<QStackedWidget*>(widget->parentWidget()) || widget->objectName().startsWith("qt_"))
            continue;
        // isHidden reports an explicit hide rather than visibility, so the check works on a window
        // that was never shown; a page is skipped, but the widgets on it are still checked.
        EXPECT_FALSE(widget->isHidden()) << widget->objectName().toStdString();
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    // children() also lists layouts and other objects, so an empty list means these pages hold
    // neither widgets nor a layout.
    EXPECT_TRUE(form.free_map_page->children().isEmpty());
    EXPECT_TRUE(form.paid_map_page->children().isEmpty());
}

TEST_F(MainMenuForm, TabWalksFromSettingsThroughTheSignInAndWelcomeWidgets)
{
    const QStringList expected = {"email_edit",  "password_edit", "login_signin_btn",      "registerButton", "forgot_btn",
                                  "loginButton", "closeButton",   "thirdparty_pushbutton", "signup_btn"};
    QStringList walked;
    // The walk starts after settings and takes nine steps, moving back and forth between the
    // login, welcome and about pages, so the chain links widgets on pages that are not current.
    QWidget* widget = form.settings;
    for (int step = 0; step < expected.size(); ++step) {
        widget = widget->nextInFocusChain();
        walked << widget->objectName();
    }
    EXPECT_EQ(expected, walked);
}

TEST_F(MainMenuForm, PasswordEditsMaskAndFieldsShowTheTextCursor)
{
    for (const QLineEdit* edit : {form.password_edit, form.register_password1_edit, form.register_password2_edit})
        EXPECT_EQ(QLineEdit::Password, edit->echoMode()) << edit->objectName().toStdString();
    // The email field stays readable while the three password fields mask what is typed.
    EXPECT_EQ(QLineEdit::Normal, form.email_edit->echoMode());
    EXPECT_EQ(Qt::IBeamCursor, form.email_edit->cursor().shape());
    EXPECT_EQ(Qt::IBeamCursor, form.password_edit->cursor().shape());
}

// Clicks go through the window system into the shown window, so the widget that
// receives them is the one the stacking order puts on top.
TEST_F(MainMenuForm, ClicksOnCoveredWidgetsReachTheButtonsAboveThem)
{
    // (-1, -1) marks a row to be clicked at the covered widget's centre; a given point never
    // equals it, because the asserts below require it to lie inside that widget.
    const QPoint centre(-1, -1);
    struct Row
    {
        QWidget* page;
        QWidget* beneath;
        QPoint at;  // in the covered widget; its centre unless given
        QAbstractButton* receiver;
    };
    // The banner's right end: the status overlay, topmost on the home page, covers
    // the rest of it until the window hides the overlay.
    const Row rows[] = {
        {form.menuPage, form.menu_vpn_status_off, centre, form.menu_vpn_btn},
        {form.menuPage, form.menu_vpn_status_on, centre, form.menu_vpn_btn},
        {form.menuPage, form.notification_header_text, QPoint(267, 8), form.notification_button},
        {form.menuPage, form.notification_details_text, QPoint(267, 9), form.notification_button},
        {form.menuPage, form.ad_tracker_text, centre, form.map_page_adtracker_upgrade},
        {form.loginPage, form.login_signup_label, centre, form.signup_btn},
        {form.registerPage, form.register_terms_label, centre, form.register_terms_btn},
        {form.registerPage, form.register_signin_label, centre, form.register_signin_btn},
        {form.aboutPage, form.thirdparty_label, centre, form.thirdparty_pushbutton},
    };
    // Clicks are sent to the native window, so it must exist and be exposed first; windowHandle is
    // null until the widget is shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.beneath->objectName().toStdString());
        // Only the current page is visible, so the row's page is switched in before the point is
        // mapped and clicked.
        form.stackedWidget->setCurrentWidget(row.page);
        // Given points are in the covered widget's own coordinates. For notification_header_text,
        // which is 270 wide, (267, 8) lies near its right end and is mapped out through
        // in_app_notification and menuPage to window coordinates.
        const QPoint point = row.beneath->mapTo(&window, row.at == centre ? row.beneath->rect().center() : row.at);
        // Together the two asserts place the point inside both the covered widget and the button,
        // so a click reaching the button shows the button is the one stacked on top there.
        ASSERT_TRUE(row.beneath->rect().contains(row.beneath->mapFrom(&window, point)));
        ASSERT_TRUE(row.receiver->rect().contains(row.receiver->mapFrom(&window, point)));
        QSignalSpy clicked(row.receiver, &QAbstractButton::clicked);
        // Sent in window coordinates, so Qt hit-tests the point itself, and the topmost widget
        // under it receives the press and the release.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        // No click means another widget, such as the covered label, took the press.
        EXPECT_EQ(1, clicked.count());
    }
}

// The map's captions and values are white: wherever they run past the red
// bubble drawn behind them, they vanish into the map.
TEST_F(MainMenuForm, MapTextsLieInsideTheBubblesDrawnBehindThem)
{
    struct Row
    {
        QLabel* bubble;
        QLabel* text;
    };
    const Row rows[] = {
        {form.bubble_top_left_image, form.internet_text},
        {form.bubble_top_left_image, form.internet_text_value},
        {form.bubble_top_right_image, form.ip_address_text},
        {form.bubble_top_right_image, form.ip_address_text_value},
        {form.bubble_bottom_left_image, form.connection_text},
        {form.bubble_bottom_left_image, form.connection_text_value},
        {form.bubble_bottom_right_image, form.ad_tracker_text},
        {form.bubble_bottom_right_image, form.ad_tracker_text_value},
    };
    for (const Row& row : rows) {
        // An unset property gives an empty path, a null image and a failed ASSERT naming the path.
        const QString path = row.bubble->property("deferredPixmap").toString();
        const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull()) << path.toStdString();
        QRect drawn;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Only pixels more than half opaque count as drawn. drawn starts as a null QRect,
                // and each union grows it to the bounding box: opaque pixels at (2, 3) and (120,
                // 40) give QRect(2, 3, 119, 38).
                if (qAlpha(picture.pixel(x, y)) > 128)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        // Where the label puts its picture, in the page the texts share with it.
        const QRect placed = QStyle::alignedRect(row.bubble->layoutDirection(), row.bubble->alignment(),
                                                 picture.size(), row.bubble->contentsRect());
        // drawn is in picture coordinates. Adding where the picture sits in the label, and then
        // the label's position, moves it into the coordinates text->geometry() already uses. With
        // the picture at the label's top-left, a drawn column x = 5 in bubble_top_left_image,
        // which sits at x = 30, lands at 35.
        const QRect bubble = drawn.translated(placed.topLeft() + row.bubble->pos());
        const QRect text = row.text->geometry();
        // contains needs every edge inside, so a text one pixel past the drawn bubble fails, and
        // the message prints both horizontal spans.
        EXPECT_TRUE(bubble.contains(text)) << row.text->objectName().toStdString() << " spans " << text.left()
                                           << ".." << text.right() << ", its bubble " << bubble.left() << ".."
                                           << bubble.right();
    }
}

TEST_F(MainMenuForm, ADisabledRewardActionButtonTurnsGrey)
{
    // child has already logged a miss; the ASSERT stops the test before a null button is used.
    auto* send = child<QPushButton>("free_reward_send_sms_send");
    ASSERT_TRUE(send);
    // Sampled left of centre on the middle row, clear of the white caption.
    const QPoint sample(send->width() / 4, send->height() / 2);
    // grab paints the widget into a pixmap without showing the window, so the sampled colour is
    // the button's own rendering in its enabled state.
    EXPECT_EQ(QColor("#37b2ea"), send->grab().toImage().pixelColor(sample));
    send->setEnabled(false);
    // Only the enabled state changed, so the second grab at the same spot must show the disabled
    // colour.
    EXPECT_EQ(QColor("#C0C0C0"), send->grab().toImage().pixelColor(sample));
}

}  // namespace
