/*
 * Builds and drives the tray panel's main window from its form. The constructor's order matters:
 * window flags before setupUi, deferred pictures right after it, then page order, styles, text
 * fitting, the map, layout direction, signal wiring and keyboard setup. At run time the panel
 * hides itself when its window is deactivated or Escape is pressed. It moves focus to the first
 * field to type in when shown or when its page changes, and pauses its loading spinner while
 * hidden. Callers place it with setLocation and pointTopArrowAt and give it its menus and region
 * flag.
 */
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/mainwindow/bvUIMainMenuStyles.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QRegExp>
#include <QRegExpValidator>
#include <QShortcut>
#include <QStackedWidget>
#include <initializer_list>

#include "account/bvACCVPNAccount.h"
#include "application/bvAPPInitLogging.h"
#include "ui/mainwindow/bvUIBarGraph.h"
#include "ui/mainwindow/bvUIDeferredPictures.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/widgets/bvUIFocusKeeper.h"
#include "ui/widgets/bvUIFocusRing.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/mainwindow/bvUIMainMenuTextFit.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui/platform/bvUISettings.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// The panel's own background stays transparent, so the translucent window shows only what the form
// paints, and menu buttons draw no indicator.
const char* const kWindowStyle =
    "QWidget#bvUIMainMenu{background: transparent;} QPushButton::menu-indicator{ image: none; }";
// Pressed, or with its menu open, a header button is drawn by the style sheet
// with no border: the style's own sunken bevel showed as a black box on the
// blue bar.
const char* const kHeaderButtonStyle =
    "QPushButton {background-color:transparent;outline: 0px;} "
    "QPushButton:pressed, QPushButton:open {border: none;} QPushButton::menu-indicator{ image: none; }";
// The region button keeps its right end for the drop-down arrow, which a flag
// of the full button's size covered.
const char* const kRegionButtonStyle =
    "QPushButton {background-color:transparent;outline: 0px; border: none; padding-right: 16px;} "
    "QPushButton::menu-indicator{ image: none; }";
const QSize kRegionIconSize(48, 29);
const char* const kSwitchWordStyle =
    "QPushButton {background-color: transparent; color:#FFF; font-size: 16px; font-weight: 800; outline: 0px;}";
const char* const kScrollAreaStyle = "QScrollArea { background-color: transparent; }";
const char* const kScrollContentsStyle = "background-color: transparent;";

// Top-level domains run to 63 letters ("online", "photography"), not just four.
const char* const kEmailPattern = "\\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,63}\\b";
const char* const kNorthAmericanPhonePattern =
    "1?\\W*([2-9][0-8][0-9])\\W*([2-9][0-9]{2})\\W*([0-9]{4})(\\se?x?t?(\\d*))?";
// This takes "+" or "00", then 4 to 15 digits, each optionally followed by one separator.
const char* const kInternationalPhonePattern = "(\\+|00)(\\d[\\s-\\.]?){4,15}";

// Removing and re-adding puts each page at the end in turn, so the stack's indices follow the
// list's order whatever order the form gave.
void setPages(QStackedWidget* stack, std::initializer_list<QWidget*> pages)
{
    for (QWidget* page : pages) {
        stack->removeWidget(page);
        stack->addWidget(page);
    }
}

}  // namespace

MainMenu::MainMenu(bvACC::VPN::AccountsContainer* accountsContainer, bvACC::VPN::Account* account, QWidget* parent)
    : QWidget(parent),
      ui(new Ui::bvUIMainMenu),
      mapView(nullptr),
      accountsContainer(accountsContainer),
      account(account),
      resetTimer(this)
{
    // A tool window: the panel belongs to the status icon, not the taskbar. Set
    // before the form is built: on a built form it re-resolves every widget of it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    ui->setupUi(this);
    // watch only sees the children that exist when it runs, so it must come after setupUi.
    DeferredPictures::watch(this);
    // The width stays fixed at the form's; setFixedHeight below only lowers the height.
    setFixedSize(size());
    setFixedHeight(height() - 12);

    setStyleSheet(kWindowStyle);
    // With the frameless flag, WA_TranslucentBackground lets the transparent window style show
    // through wherever the form paints nothing. WA_MacAlwaysShowToolWindow keeps this tool window
    // visible on macOS while the application is inactive.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);

    buildPages();
    ui->regions->hide();
    ui->region_arrow->hide();
    setWindowTitle(tr("Brevanto VPN"));
    setWindowIcon(QIcon(":/brevanto.ico"));
    styleWidgets();
    fitTranslatedTexts();

    // The movie is parented to the panel, because the label does not own a movie it is given.
    auto* spinner = new QMovie(":/loading_spinner.gif", "GIF", this);
    ui->connect_to_api_proxy_spinner->setMovie(spinner);
    spinner->start();
    // The spinner turns only while someone can see it: a running movie decodes a
    // frame every few milliseconds even in a hidden window, which kept an idle
    // client busy all day.
    spinner->setPaused(!ui->connect_to_api_proxy_spinner->isVisible());
    // The filter resumes the movie on the label's Show and pauses it on Hide.
    ui->connect_to_api_proxy_spinner->installEventFilter(this);

    for (QWidget* widget : std::initializer_list<QWidget*>{ui->email_edit, ui->password_edit, ui->register_email_edit,
                                                           ui->register_password1_edit, ui->register_password2_edit,
                                                           ui->free_reward_list})
        widget->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->free_reward_list->setIconSize(QSize(28, 28));
    ui->version_label->setText(QStringLiteral("Brevanto VPN ") + QString::fromUtf8(bvAPP::versionStringDisplay()));

    // The map is made here rather than in the form: it is parented to the free plan's map page and
    // hidden, with a fixed 339 by 295 size.
    mapView = new LightMaps(ui->free_map_page);
    mapView->hide();
    ui->map_overlay_page->hide();
    ui->in_app_notification->hide();
    mapView->setFixedHeight(295);
    mapView->setFixedWidth(339);

    ui->free_reward_add_device_v3_scrollArea->setStyleSheet(kScrollAreaStyle);
    ui->free_reward_love_scrollArea->setStyleSheet(kScrollAreaStyle);
    ui->free_reward_email_scrollArea->setStyleSheet(kScrollAreaStyle);
    ui->scrollAreaWidgetContents->setStyleSheet(kScrollContentsStyle);
    ui->scrollAreaWidgetContents_8->setStyleSheet(kScrollContentsStyle);
    ui->scrollAreaWidgetContents_9->setStyleSheet(kScrollContentsStyle);

    // Each button's style-sheet font shrinks until its text fits the button's current size; a null
    // entry is skipped.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui->free_reward_add_device_v3_email, ui->free_reward_add_device_v3_sms,
             ui->free_reward_add_device_v3_update, ui->free_reward_add_device_v3_resend}) {
        if (button)
            applyFontScale(button, fontScaleToFit(button));
    }

    placeForLayoutDirection(this, *ui);
    connectWidgets();
    setUpKeyboard();

    onboardingPending = true;
    bandwidthWarningCount = 0;
    loginChosen = false;
    homePageShown = false;
    registerChosen = false;
    isFreePlan = false;

    fillRewardLabels();
}

// Only the Ui object is deleted here; the widgets it points to are children of the panel and go
// with it.
MainMenu::~MainMenu()
{
    delete ui;
}

// Sets the page order of each stack and starts both plans on their map page.
void MainMenu::buildPages()
{
    setPages(ui->stackedWidget, {ui->loginPage, ui->welcomePage, ui->registerPage, ui->aboutPage, ui->menuPage});
    setPages(ui->plan_menus, {ui->free_plans, ui->paid_plans, ui->no_internet_page});
    setPages(ui->free_stackedWidget, {ui->free_bandwidth_warning_page, ui->free_graph_usage_page, ui->free_map_page,
                                      ui->free_reward_page, ui->free_upgrade_page, ui->free_loading_page});
    setPages(ui->paid_stackedWidget, {ui->paid_graph_adtracker, ui->paid_map_page, ui->paid_loading_page,
                                      ui->torrent_within_region, ui->torrent_without_region});
    setPages(ui->free_reward_stackedWidget, {ui->free_reward_love, ui->free_reward_email, ui->free_reward_device,
                                             ui->free_reward_region, ui->free_reward_twitter, ui->free_reward_use});
    ui->free_stackedWidget->setCurrentWidget(ui->free_map_page);
    ui->paid_stackedWidget->setCurrentWidget(ui->paid_map_page);
}

void MainMenu::fitTranslatedTexts()
{
    bvUI::fitTranslatedTexts(*ui);
}

// forgot_btn gets an event filter for its hover cursor, and the four graph scale labels get their
// rimmed lettering. Each rimScaleLetters call adds one more filter, so it is called once per
// label, here.
void MainMenu::styleWidgets()
{
    ui->settings->setStyleSheet(kHeaderButtonStyle);
    ui->regions->setStyleSheet(kRegionButtonStyle);
    ui->regions->setIconSize(kRegionIconSize);
    ui->thirdparty_pushbutton->setStyleSheet("QPushButton {background-color:transparent; font-size: 16px;}");
    ui->forgot_btn->setStyleSheet(
        "QPushButton {background-color:transparent; color: #777777; font-size: 14px; text-decoration: underline;}");
    ui->forgot_btn->installEventFilter(this);
    ui->signup_btn->setStyleSheet("QPushButton {background-color:transparent; color: #777777; font-size: 14px;}");
    ui->login_signin_btn->setEnabled(true);
    ui->register_terms_btn->setStyleSheet("QPushButton {background-color: transparent; font-size: 14px;}");
    ui->register_signin_btn->setStyleSheet("QPushButton {background-color: transparent; font-size: 14px;}");
    ui->free_home->setStyleSheet(kSelectedTabStyle);
    for (QWidget* tab : std::initializer_list<QWidget*>{ui->free_plans, ui->free_rewards, ui->free_upgrade, ui->free_usage})
        tab->setStyleSheet(kTabStyle);
    ui->map_page_adtracker_upgrade->setStyleSheet(
        "QPushButton {background-color: transparent; color: #777777; outline: 0px;}");
    ui->paid_home->setStyleSheet(kSelectedTabStyle);
    ui->paid_adtracker->setStyleSheet(kTabStyle);
    ui->menu_vpn_btn->setStyleSheet("QPushButton {background-color: transparent; outline: 0px; outline: 0px;}");
    ui->menu_vpn_status_off->setStyleSheet(kSwitchWordStyle);
    ui->menu_vpn_status_on->setStyleSheet(kSwitchWordStyle);
    for (QLabel* scale : {ui->graph_usage_max_scale, ui->graph_usage_min_scale, ui->paid_graph_adtracker_max_scale,
                          ui->paid_graph_adtracker_min_scale})
        rimScaleLetters(scale);
}

void MainMenu::connectWidgets()
{
    // Return on the login or register page presses that page's sign-in or sign-up button, through
    // the connections below.
    auto* loginReturn = new QShortcut(QKeySequence("Return"), ui->loginPage);
    loginReturn->setContext(Qt::WindowShortcut);
    auto* registerReturn = new QShortcut(QKeySequence("Return"), ui->registerPage);
    registerReturn->setContext(Qt::WindowShortcut);

    // Every reward detail page's back button returns to the rewards list.
    for (QAbstractButton* back : std::initializer_list<QAbstractButton*>{
             ui->free_reward_email_return, ui->free_reward_device_return,
          ui->free_reward_add_device_v3_return, ui->free_reward_use_return, ui->free_reward_region_return,
          ui->free_reward_love_return, ui->free_reward_twitter_return, ui->free_reward_generic_return})
        connect(back, SIGNAL(clicked()), this, SLOT(on_free_rewards_clicked()));
    // The SMS and email-update confirmation pages go back one step, to the add-device and
    // email-update views.
    connect(ui->free_reward_send_sms_return, &QPushButton::clicked, this, &MainMenu::on_free_rewards_add_device_v3);
    connect(ui->free_reward_update_confirm_return, &QPushButton::clicked, this, &MainMenu::on_free_rewards_update_email);

    // QRegExpValidator accepts input only when the whole text matches the pattern, so a partial
    // address counts as Intermediate, not Acceptable.
    ui->free_reward_update_email_address->setValidator(
        new QRegExpValidator(QRegExp(kEmailPattern, Qt::CaseSensitive), this));
    // Joins the two phone patterns as alternatives, anchored at both ends.
    const QString phone = QStringLiteral("^((%1)|(%2))$").arg(kNorthAmericanPhonePattern, kInternationalPhonePattern);
    ui->free_reward_send_sms_phone->setValidator(new QRegExpValidator(QRegExp(phone, Qt::CaseSensitive), this));

    connect(loginReturn, SIGNAL(activated()), ui->login_signin_btn, SIGNAL(clicked()));
    connect(registerReturn, SIGNAL(activated()), ui->register_signup_btn, SIGNAL(clicked()));
    // timerDone runs once, three seconds after each start of resetTimer.
    resetTimer.setSingleShot(true);
    resetTimer.setInterval(3000);
    connect(&resetTimer, SIGNAL(timeout()), this, SLOT(timerDone()));
}

void MainMenu::setUpKeyboard()
{
    // The focus ring is the panel's child and is deleted with it. The header buttons sit on the
    // brand bar, so their ring gets its own colour.
    new FocusRing(this);
    for (QWidget* onBrandBar : {static_cast<QWidget*>(ui->settings), static_cast<QWidget*>(ui->regions)})
        FocusRing::setRingColour(onBrandBar, QColor(0x0b, 0x2a, 0x45));
    // The banner's button reaches above the banner and stops short of its last
    // line: the ring goes round the banner, and the button draws no focus frame
    // of its own, whose lower edge would cross out that line.
    FocusRing::setRingArea(ui->notification_button, ui->in_app_notification);
    ui->notification_button->setStyleSheet("QPushButton {background-color: transparent; outline: 0px;}");
    new FocusKeeper(ui->menu_vpn_btn);
    // The switch is one stop, early: its two words are click areas for the mouse.
    ui->menu_vpn_status_off->setFocusPolicy(Qt::NoFocus);
    ui->menu_vpn_status_on->setFocusPolicy(Qt::NoFocus);
    // Tab goes from settings to the switch, then regions, then the email field.
    QWidget::setTabOrder(ui->settings, ui->menu_vpn_btn);
    QWidget::setTabOrder(ui->menu_vpn_btn, ui->regions);
    QWidget::setTabOrder(ui->regions, ui->email_edit);
    // Each page change moves focus to where the user will type, as a Show does.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, [this] { focusWhereTypingStarts(); });
    addEscapeShortcut(this, [this] { onEscape(); });
}

// For example, on the login page with an email already typed, focus goes to the password and its
// text is selected. If the chosen field is disabled, nothing takes focus. On the menu page, the
// switch takes focus when it is enabled.
void MainMenu::focusWhereTypingStarts()
{
    QWidget* const page = ui->stackedWidget->currentWidget();
    QLineEdit* field = nullptr;
    if (page == ui->loginPage)
        field = ui->email_edit->text().isEmpty() ? ui->email_edit : ui->password_edit;
    else if (page == ui->registerPage)
        field = ui->register_email_edit->text().isEmpty() ? ui->register_email_edit : ui->register_password1_edit;
    if (field && field->isEnabled()) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();  // what the user types next replaces a rejected password
    } else if (page == ui->menuPage && ui->menu_vpn_btn->isEnabled()) {
        ui->menu_vpn_btn->setFocus(Qt::OtherFocusReason);
    }
}

// Escape closes the about page, as its close button does, and otherwise the
// panel, as a click elsewhere does.
void MainMenu::onEscape()
{
    if (ui->stackedWidget->currentWidget() == ui->aboutPage)
        on_closeButton_clicked();
    else
        delayedHide();
}

// Maps each reward's key to its title and description labels; a null label means the panel has
// none for that reward.
void MainMenu::fillRewardLabels()
{
    rewardTitleLabels = {
        {"referring_subscriber", ui->free_reward_love_title},
        {"add_device", ui->free_reward_add_device_v3_title},
        {"use_for_5_days", ui->free_reward_use_title},
        {"different_region", ui->free_reward_region_title},
        {"twitter_follow", nullptr},
        {"confirmed_subscriber", ui->free_reward_email_title},
        {"love_brevanto", nullptr},
        {"facebook_like", nullptr},
    };
    rewardDescriptionLabels = {
        {"referring_subscriber", ui->free_reward_love_description},
        {"add_device", ui->free_reward_add_device_v3_description},
        {"use_for_5_days", ui->free_reward_use_description},
        {"different_region", ui->free_reward_region_description},
        {"twitter_follow", nullptr},
        {"confirmed_subscriber", ui->free_reward_email_description},
        {"love_brevanto", nullptr},
        {"facebook_like", nullptr},
    };
}

bool MainMenu::event(QEvent* event)
{
    // Hide after the deactivation has been handled: one pass of the event loop.
    if (event->type() == QEvent::WindowDeactivate)
        dispatcher.post([this] { delayedHide(); });
    else if (event->type() == QEvent::Show)
        focusWhereTypingStarts();
    // Both handled cases still reach QWidget::event for the normal handling.
    return QWidget::event(event);
}

// Watches two widgets: the spinner label, whose movie runs only while it is shown, and forgot_btn,
// which turns the whole panel's cursor into a pointing hand while hovered. Their events still
// reach the widgets.
bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->connect_to_api_proxy_spinner) {
        if (QMovie* spinner = ui->connect_to_api_proxy_spinner->movie()) {
            if (event->type() == QEvent::Show)
                spinner->setPaused(false);
            else if (event->type() == QEvent::Hide)
                spinner->setPaused(true);
        }
        return false;
    }
    if (watched != ui->forgot_btn)
        return false;
    if (event->type() == QEvent::Enter) {
        setCursor(Qt::PointingHandCursor);
        return false;
    }
    if (event->type() == QEvent::Leave) {
        unsetCursor();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// Hides the panel and tells listeners, whether Escape or the posted deactivation asked for it.
void MainMenu::delayedHide()
{
    setVisible(false);
    emit hideMenu();
}

void MainMenu::setLocation(int x, int y)
{
    move(x, y);
}

// For example, with a 340-pixel panel at x 100, screenX 105 gives 5, which is raised to 12. The
// arrow's middle then sits 12 pixels in, and the picture moves to 12 - 170 = -158.
void MainMenu::pointTopArrowAt(int screenX)
{
    // The arrow is drawn in the middle of its picture, which is as wide as the
    // panel; the picture slides, keeping the whole arrow on the panel.
    const int arrowHalfWidth = 12;
    const int middle = qBound(arrowHalfWidth, screenX - x(), width() - arrowHalfWidth);
    ui->top_arrow->move(middle - ui->top_arrow->width() / 2, ui->top_arrow->y());
}

void MainMenu::setSettingsMenu(QMenu* menu)
{
    ui->settings->setMenu(menu);
}

void MainMenu::setRegionsMenu(QMenu* menu)
{
    ui->regions->setMenu(menu);
}

// For example, "US" looks for the resource ":/us"; an empty code or a missing resource shows
// ":/optimized" instead.
void MainMenu::setRegionIcon(const std::string& countryCode)
{
    const QString path = QStringLiteral(":/") + QString::fromUtf8(countryCode.c_str()).toLower();
    if (!countryCode.empty() && QFile::exists(path))
        ui->regions->setIcon(QIcon(path));
    else
        ui->regions->setIcon(QIcon(":/optimized"));
}

void MainMenu::updateAddDeviceDescription()
{
    // The address is the user's own text: escaped, it cannot add markup to the page.
    const QString address = QString::fromStdString(account->subscriberID().toString()).toHtmlEscaped();
    // %1 is filled by arg after tr, so translations keep the placeholder and the escaped address
    // goes in as plain text.
    ui->free_reward_add_device_v3_description->setText(
        tr("<html><head/><body><p>Add another device and we'll give you an extra 250MB. Simply send yourself a link "
           "to download Brevanto on your other device or search for us in your devices app store.</p><p>This is "
           "the email that we have for you:<br/><b>%1</b></p></body></html>")
            .arg(address));
    // The address may start its line with a letter that reaches past the room.
    giveMarkupLettersRoom(ui->free_reward_add_device_v3_description);
}

}  // namespace bvUI
