/*
 * Drives a running client from line commands read on standard input and writes one line per answer
 * to a separate report descriptor. start puts a socket notifier on standard input and an event
 * filter on the whole application. readCommands collects the input and cuts it at line breaks, and
 * perform sends each line by its first word to one action, which returns an "ok …" or "fail …"
 * line. The conditions for wait are named checks over the client's state, built in the constructor
 * and polled while the event loop runs. Message boxes are caught by the filter and answered with
 * OK, and forwardLog adds a log4cxx appender that writes each log event as a "log" line on the
 * same descriptor.
 */
#include "tests/lab/bvLabClientScript.h"

#include <unistd.h>

#include <mutex>
#include <sstream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTextDocumentFragment>
#include <QtTest/QTest>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "ui/notify/bvUIAppletDialog.h"
#include "ui/notify/bvUIConnectionStatusWidget.h"

namespace bvLabClient {

namespace {

// Compared as exact strings with the controller's current icon path by the iconConnected,
// iconDisconnected and iconNotConnected conditions.
const char* const kConnectedIcon = ":/bv-desktop-connected.ico";
const char* const kDisconnectedIcon = ":/bv-desktop-disconnected.ico";

// One report line: no line breaks inside, short enough to be written in one piece.
std::string oneLine(std::string text)
{
    // The test splits reports at line breaks, so a break inside a message would look like a new
    // report; "a\nb" goes out as "a b".
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    // With the newline that report adds, a report is at most 2001 bytes.
    if (text.size() > 2000) text.resize(2000);
    return text;
}

// Labels may hold rich text: fromHtml parses the markup, toPlainText drops it, and simplified
// trims and collapses whitespace, so "<b>Hi</b>\n  there" becomes "Hi there".
std::string plain(const QString& text)
{
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified().toStdString();
}

// The menu entry with this text ("&" shortcuts ignored), or null.
QAction* menuEntry(QMenu* menu, const QString& text)
{
    if (!menu) return nullptr;
    for (QAction* action : menu->actions()) {
        // The copy is needed because remove changes its string in place; "&Quit" matches "Quit".
        // Submenus are searched depth-first right after their entry, and the first match anywhere
        // wins.
        if (QString(action->text()).remove('&') == text) return action;
        if (QAction* inner = menuEntry(action->menu(), text)) return inner;
    }
    return nullptr;
}

}  // namespace

// Every log line of the client, on the report descriptor.
struct Script::LogForwarding
{
    // Formats events itself, so requiresLayout is false and no layout is set.
    class Appender : public log4cxx::AppenderSkeleton
    {
    public:
        // Holds the Script by reference; the Script owns the LogForwarding, whose destructor takes
        // this appender off the root logger.
        explicit Appender(const Script& script) : m_script(script) {}
        void close() override {}
        bool requiresLayout() const override { return false; }

    protected:
        void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
        {
            // Each event becomes "log <LEVEL> <logger> <message>"; report turns line breaks in
            // multi-line messages into spaces.
            m_script.report("log " + event->getLevel()->toString() + " " + event->getLoggerName() + " " +
                            event->getRenderedMessage());
        }

    private:
        const Script& m_script;
    };

    // Attached to the root logger, so events from every logger that passes its events on to the
    // root reach it.
    explicit LogForwarding(const Script& script) : appender(std::make_shared<Appender>(script))
    {
        log4cxx::Logger::getRootLogger()->addAppender(appender);
    }
    // Without this removal the root logger would keep calling an appender whose Script is gone.
    ~LogForwarding() { log4cxx::Logger::getRootLogger()->removeAppender(appender); }

    log4cxx::AppenderPtr appender;
};

// Each condition is a lambda over the client held by reference, polled by wait through
// QTest::qWaitFor; the names here are the words a "wait" command accepts.
Script::Script(bvUI::Application::Impl& client, int reportFd) : m_client(client), m_reportFd(reportFd)
{
    bvUI::Application::Impl& c = m_client;
    m_conditions = {
        {"trayShown",
         [&c] {
             // All three must hold: the platform has a tray, the controller calls the icon
             // visible, and its geometry is not empty.
             return QSystemTrayIcon::isSystemTrayAvailable() && c.systemIconViewController.isVisible() &&
                    !c.systemIconViewController.getGeometry().isEmpty();
         }},
        {"restored", [&c] { return c.accountsRestored; }},
        // The welcome page as a person meets it: in the window, on screen. While the
        // window is hidden the page is only a start, which the onboarding's end
        // may still replace.
        {"welcomePage", [this] { return m_client.mainMenu.isVisible() && currentPage() == "welcomePage"; }},
        {"loginPage", [this] { return currentPage() == "loginPage"; }},
        {"loggedIn", [&c] { return c.loginStateMachine.isLoggedIn(); }},
        {"device", [&c] { return c.account.device().id().isValid(); }},
        {"regions", [&c] { return !c.regionController.regions().empty(); }},
        {"connected", [&c] { return c.connectionStateMachine.isConnected(); }},
        {"disconnected", [&c] { return c.connectionStateMachine.isDisconnected(); }},
        {"iconConnected", [&c] { return c.systemIconViewController.currentIconPath() == kConnectedIcon; }},
        {"iconDisconnected", [&c] { return c.systemIconViewController.currentIconPath() == kDisconnectedIcon; }},
        {"iconNotConnected", [&c] { return c.systemIconViewController.currentIconPath() != kConnectedIcon; }},
        {"statusConnected",
         [&c] {
             // Reads the state of the applet dialog's connection-status widget.
             return c.appletController.dialog()->connectionStatus()->state() ==
                    bvUI::ConnectionStatusWidget::Connected;
         }},
        {"statusDisconnected",
         [&c] {
             return c.appletController.dialog()->connectionStatus()->state() ==
                    bvUI::ConnectionStatusWidget::Disconnected;
         }},
    };
}

Script::~Script() = default;

void Script::start()
{
    // activated fires whenever standard input is readable; the notifier is a child of the Script
    // and goes with it.
    m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, &Script::readCommands);
    // Message boxes are seen as they show, without a timer waking the idle client.
    qApp->installEventFilter(this);
    // Sent last, after the notifier and the filter are in place.
    report("ready");
}

void Script::forwardLog()
{
    // Without the reset, a still-attached earlier appender would stay next to the new one and
    // every log line would be reported twice.
    m_log.reset();  // an appender the client's own set-up already dropped goes quietly
    m_log = std::make_shared<LogForwarding>(*this);
}

void Script::report(const std::string& line) const
{
    // The result of write is discarded: a failed or short write loses that report without any
    // error.
    const std::string text = oneLine(line) + "\n";
    (void)!::write(m_reportFd, text.data(), text.size());
}

void Script::readCommands()
{
    char buffer[4096];
    // A command may arrive split over several reads, which is why the bytes go to m_pending first.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // 0 is end of input and a negative value a read error; both end the client. Disabling the
    // notifier first stops it from firing again on the closed input.
    if (n <= 0) {
        // The test is gone: the client ends as it would from its menu.
        m_input->setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    // A trailing part without a newline stays in m_pending: "wait loggedIn 50" followed by "00\n"
    // runs as "wait loggedIn 5000".
    m_pending.append(buffer, static_cast<size_t>(n));
    // A command may wait in a nested event loop: no new one starts meanwhile.
    m_input->setEnabled(false);
    size_t end;
    // Commands run in the order they came, and each answer is reported before the next line is
    // taken.
    while ((end = m_pending.find('\n')) != std::string::npos) {
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        report(perform(line));
    }
    m_input->setEnabled(true);
}

std::string Script::perform(const std::string& line)
{
    // The line is cut into the command word, one more word, and the rest of the line without its
    // leading spaces. "shot main /tmp/a b.png" gives first "main" and second "/tmp/a b.png".
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string first;
    std::string second;
    words >> first;
    std::getline(words >> std::ws, second);
    // atoi turns a missing or non-numeric time into 0.
    if (command == "wait") return wait(first, std::atoi(second.c_str()));
    if (command == "signin") return signIn(QString::fromStdString(first), QString::fromStdString(second));
    if (command == "toggle") return clickToggle();
    if (command == "click") return click(first);
    // The two parts are joined again with one space, so "menu Sign out" looks for the entry "Sign
    // out".
    if (command == "menu") return triggerMenuEntry(QString::fromStdString(first + (second.empty() ? "" : " " + second)));
    if (command == "show") return show(first);
    if (command == "shot") return screenshot(first, QString::fromStdString(second));
    if (command == "quit") return quit();
    if (command == "banner") return banner();
    if (command == "look") return look();
    return "fail " + command + " unknown command";
}

std::string Script::wait(const std::string& condition, int timeoutMs)
{
    const auto found = m_conditions.find(condition);
    if (found == m_conditions.end()) return "fail " + condition + " unknown condition";
    // qWaitFor keeps processing events while it polls, so the client goes on working during the
    // wait; on timeout the states seen are added for the failure text.
    if (QTest::qWaitFor(found->second, timeoutMs)) return "ok " + condition;
    return "fail " + condition + " " + describe();
}

std::string Script::banner() const
{
    // Found by object name anywhere under the main window, visible or not.
    const auto* header = m_client.mainMenu.findChild<QLabel*>("notification_header_text");
    const auto* details = m_client.mainMenu.findChild<QLabel*>("notification_details_text");
    if (!header || !details) return "fail banner the banner's labels are missing";
    return "ok banner " + plain(header->text()) + "|" + plain(details->text());
}

std::string Script::look() const
{
    const std::string shown = banner();
    // rfind with position 0 tests for the prefix. Everything is read in one call without running
    // the event loop, which is what makes the parts of look belong to one moment.
    if (shown.rfind("ok banner ", 0) != 0) return "fail look " + shown;
    return "ok look " + connectionState() + "|" + m_client.systemIconViewController.currentIconPath().toStdString() +
           "|" + shown.substr(std::string("ok banner ").size());
}

std::string Script::signIn(const QString& email, const QString& password)
{
    auto* emailEdit = m_client.mainMenu.findChild<QLineEdit*>("email_edit");
    auto* passwordEdit = m_client.mainMenu.findChild<QLineEdit*>("password_edit");
    auto* button = m_client.mainMenu.findChild<QPushButton*>("login_signin_btn");
    if (!emailEdit || !passwordEdit || !button) return "fail signin the sign-in page's widgets are missing";
    if (!button->isEnabled()) return "fail signin the sign-in button is disabled: " + plain(button->text());
    // keyClicks adds to the text already there, so each field is cleared first by selecting all
    // and sending Delete, the same way typed keys would.
    for (QLineEdit* edit : {emailEdit, passwordEdit}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    QTest::keyClicks(emailEdit, email);
    QTest::keyClicks(passwordEdit, password);
    // The ok only means the click was sent; the outcome of the sign-in is seen through a later
    // "wait loggedIn".
    QTest::mouseClick(button, Qt::LeftButton);
    return "ok signin";
}

std::string Script::clickToggle()
{
    auto* toggle = m_client.mainMenu.findChild<QAbstractButton*>("menu_vpn_btn");
    if (!toggle) return "fail toggle no menu_vpn_btn";
    if (!toggle->isEnabled()) return "fail toggle the switch is disabled; " + describe();
    QTest::mouseClick(toggle, Qt::LeftButton);
    return "ok toggle";
}

std::string Script::click(const std::string& name)
{
    // Any button subclass with this object name under the main window will do, including check
    // boxes and tool buttons.
    auto* button = m_client.mainMenu.findChild<QAbstractButton*>(QString::fromStdString(name));
    if (!button) return "fail click no button " + name;
    if (!button->isEnabled()) return "fail click " + name + " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
    return "ok click";
}

std::string Script::currentPage() const
{
    auto* stack = m_client.mainMenu.findChild<QStackedWidget*>("stackedWidget");
    // "none" when the stack is missing or has no current page.
    return stack && stack->currentWidget() ? stack->currentWidget()->objectName().toStdString() : "none";
}

std::string Script::triggerMenuEntry(const QString& text)
{
    // Submenus are searched too; trigger emits triggered just as choosing the entry would.
    QAction* action = menuEntry(m_client.menuController.menu(), text);
    if (!action) return "fail menu no entry '" + text.toStdString() + "'";
    if (!action->isEnabled()) return "fail menu '" + text.toStdString() + "' is disabled";
    action->trigger();
    return "ok menu";
}

std::string Script::show(const std::string& what)
{
    if (what == "main") {
        // What a plain click on the status icon does; a second click would close it.
        if (!m_client.mainMenu.isVisible()) m_client.systemIconViewController.activated(QSystemTrayIcon::Trigger);
        // Five seconds for the window to appear, the same limit as the status window below.
        if (!QTest::qWaitFor([this] { return m_client.mainMenu.isVisible(); }, 5000))
            return "fail show the main window did not open";
    } else if (what == "status") {
        // Shown whether or not the dialog is already open.
        m_client.appletController.show();
        if (!QTest::qWaitFor([this] { return m_client.appletController.dialog()->isVisible(); }, 5000))
            return "fail show the status window did not open";
    } else {
        return "fail show nothing called " + what;
    }
    QTest::qWait(300);  // let the window manager and the pictures settle before a screenshot
    return "ok show";
}

std::string Script::screenshot(const std::string& what, const QString& file)
{
    QPixmap picture;
    // Window 0 grabs from the whole screen, the rectangle being the icon's geometry; the screen
    // under the icon's centre is used, or the primary screen when no screen is found there.
    if (what == "tray") {
        const QRect icon = m_client.systemIconViewController.getGeometry();
        QScreen* screen = QGuiApplication::screenAt(icon.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        picture = screen->grabWindow(0, icon.x(), icon.y(), icon.width(), icon.height());
    } else if (what == "main") {
        picture = m_client.mainMenu.grab();
    } else if (what == "status") {
        picture = m_client.appletController.dialog()->grab();
    }
    // An unknown name leaves the pixmap null, which is reported here together with failed grabs.
    if (picture.isNull()) return "fail shot nothing to grab for " + what;
    // Written as PNG whatever the file's extension.
    if (!picture.save(file, "PNG")) return "fail shot cannot write " + file.toStdString();
    return "ok shot";
}

std::string Script::quit()
{
    QAction* action = nullptr;
    for (QAction* entry : m_client.menuController.menu()->actions())
        if (QString(entry->text()).remove('&').startsWith("Quit")) action = entry;
    if (!action) return "fail quit no quit entry in the menu";
    action->trigger();
    return "ok quit";
}

bool Script::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application, so Show events of every object pass here.
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Answered once its own event loop runs.
            QPointer<QMessageBox> shown(box);
            // The box may be deleted before the timer fires; the QPointer then turns null and the
            // box is skipped.
            QTimer::singleShot(0, this, [this, shown] {
                if (shown) answerMessageBox(shown);
            });
        }
    }
    // The event is never consumed, so the box still gets its Show.
    return QObject::eventFilter(watched, event);
}

void Script::answerMessageBox(QMessageBox* box)
{
    // Reported before the click, while the title and text can still be read.
    report("box " + box->windowTitle().toStdString() + "|" + plain(box->text()));
    // Boxes without an OK button are closed with done, with the result an OK would give.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->done(QMessageBox::Ok);
}

std::string Script::connectionState() const
{
    const bvUI::ConnectionStateMachine& connection = m_client.connectionStateMachine;
    // The first check that holds wins, in this order; "none" when no check holds.
    return connection.isDisconnected()    ? "disconnected"
           : connection.isConnecting()    ? "connecting"
           : connection.isReconnecting()  ? "reconnecting"
           : connection.isConnected()     ? "connected"
           : connection.isDisconnecting() ? "disconnecting"
           : connection.isCancelling()    ? "cancelling"
           : connection.isNoInternet()    ? "noInternet"
           : connection.isHotspot()       ? "hotspot"
           : connection.isWaiting()       ? "waiting"
                                          : "none";
}

// Built as one parenthesized text so it fits on the failure line of a report.
std::string Script::describe() const
{
    const bvUI::LoginStateMachine& login = m_client.loginStateMachine;
    std::ostringstream text;
    text << "(sign-in: "
         << (login.isInitializing() ? "initializing"
             : login.isLoggedOut()  ? "loggedOut"
             : login.isSigningIn()  ? "signingIn"
             : login.isLoggedIn()   ? "loggedIn"
             : login.isSigningOut() ? "signingOut"
             : login.isOffline()    ? "offline"
             : login.isHotspot()    ? "hotspot"
             : login.isWaiting()    ? "waiting"
                                    : "none")
         << "; connection: " << connectionState();
    text << "; page: " << currentPage();
    if (auto* status = m_client.mainMenu.findChild<QLabel*>("login_status"))
        text << "; login_status: '" << plain(status->text()) << "'";
    // The booleans are streamed without boolalpha and show as 1 or 0.
    text << "; icon: " << m_client.systemIconViewController.currentIconPath().toStdString()
         << (m_client.systemIconViewController.isVisible() ? " shown" : " hidden") << "; tray available: "
         << QSystemTrayIcon::isSystemTrayAvailable() << "; accounts restored: " << m_client.accountsRestored
         << "; regions: " << m_client.regionController.regions().size() << ")";
    return text.str();
}

}  // namespace bvLabClient
