/*
 * Tests, with GoogleTest and Qt Test, the connection status panel, the controller that drives its
 * button, the applet controller that shows and hides its frameless dialog, and how two frameless
 * windows react to a mouse drag. The panel tests call setState and then read child widgets by
 * object name (m_statusLabel, m_button, m_progressLabel) and the panel's own style sheet. Most of
 * them call show() first, because visibility is only reported for shown widgets and the background
 * sheet is applied only once the panel shows. The applet tests record every windowOpened emission
 * with a QSignalSpy and compare dialog positions across show, hide and close. The drag tests send
 * synthetic mouse events straight to each window and then read its position.
 */
#include <functional>
#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "ui/notify/bvUIAppletController.h"
#include "ui/notify/bvUIAppletDialog.h"
#include "ui/notify/bvUIConnectionStatusController.h"
#include "ui/notify/bvUIConnectionStatusWidget.h"
#include "ui/signin/bvUITutorialDialog.h"

namespace {

using Panel = bvUI::ConnectionStatusWidget;

TEST(ConnectionStatusWidget, EachStateHasItsLook)
{
    // One expected look per state: the status text, the action button's text, the background
    // picture, and whether the progress label shows with its movie running.
    struct Row
    {
        int state;
        const char* status;
        const char* button;  // nullptr: hidden
        const char* background;
        bool loading;
    };
    const Row rows[] = {
        {Panel::Connected, "Connected to Brevanto VPN", "Disconnect", ":/desktop-connected-bckg.png", false},
        {Panel::Disconnecting, "Disconnecting from Brevanto VPN", "Cancel", ":/desktop-connecting-bckg.png", true},
        {Panel::Disconnected, "Not connected to Brevanto VPN", "Connect", ":/desktop-disconnected-bckg.png", false},
        {Panel::Connecting, "Connecting to Brevanto VPN", "Cancel", ":/desktop-connecting-bckg.png", true},
        {Panel::Cancelling, "Cancelling connection...", nullptr, ":/desktop-connecting-bckg.png", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        Panel panel;
        panel.show();
        panel.setState(Panel::Connecting);  // the look before must not leak into the next
        panel.setState(Panel::Connected);
        // Connecting and then Connected are set before the row's state. They differ in button
        // text, background and loading, so a state that fails to reset any of these shows up as a
        // wrong value here.
        panel.setState(row.state);
        EXPECT_EQ(row.status, panel.findChild<QLabel*>("m_statusLabel")->text());
        auto* button = panel.findChild<QPushButton*>("m_button");
        // This needs the show() above: an unshown panel reports every child hidden, so rows that
        // expect a button would fail.
        EXPECT_EQ(row.button != nullptr, button->isVisible());
        if (row.button) {
            EXPECT_EQ(row.button, button->text());
        }
        EXPECT_EQ("background-image:url(" + QString(row.background) + "); background-repeat: no-repeat;",
                  panel.styleSheet());
        EXPECT_EQ(row.loading, panel.findChild<QLabel*>("m_progressLabel")->isVisible());
        // The movie state is checked only when the loading animation could be read. An invalid
        // movie never runs, so in that case only the label's visibility is compared.
        if (panel.loadingBar()->isValid()) {
            EXPECT_EQ(row.loading, panel.loadingBar()->state() == QMovie::Running);
        }
        // The close button on this panel stays hidden whatever the state.
        EXPECT_FALSE(panel.findChild<QPushButton*>("m_closeWinButton")->isVisible());
    }
}

// The order matters: statusSizes reports sizes in this order, and the failure messages index into
// it. Index 0 is Connected.
const int kEveryState[] = {Panel::Connected, Panel::Disconnecting, Panel::Disconnected, Panel::Connecting,
                           Panel::Cancelling};

// The status line's pixel size in each state, in the order of kEveryState.
std::vector<int> statusSizes(Panel& panel)
{
    std::vector<int> sizes;
    auto* status = panel.findChild<QLabel*>("m_statusLabel");
    for (int state : kEveryState) {
        panel.setState(state);
        // Polishing applies the style sheet that the new state chose, so the font read next
        // carries that state's pixel size and not the previous one.
        status->ensurePolished();
        sizes.push_back(status->font().pixelSize());
    }
    return sizes;
}

TEST(ConnectionStatusWidget, StatusLineFitsItsStripAtOneSizeInEveryState)
{
    Panel panel;
    panel.show();
    auto* status = panel.findChild<QLabel*>("m_statusLabel");
    for (int state : kEveryState) {
        panel.setState(state);
        status->ensurePolished();
        SCOPED_TRACE(status->text().toStdString());
        // The text drawn on one line in the label's font must be no wider than the label itself.
        EXPECT_LE(QFontMetrics(status->font()).horizontalAdvance(status->text()), status->width());
    }
    // The short "Cancelling connection..." takes the size the longest state needs,
    // whichever state came before it.
    const std::vector<int> sizes = statusSizes(panel);
    // All states share sizes[0], and it is under 18 px, so the common size is the reduced one the
    // longest text needs and not each state's own full size.
    EXPECT_LT(sizes[0], 18);
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[0], sizes[i]) << "state " << kEveryState[i];
    // Disconnected is set right before Cancelling to show that the size Cancelling gets does not
    // depend on which text came before it.
    panel.setState(Panel::Disconnected);
    panel.setState(Panel::Cancelling);
    status->ensurePolished();
    EXPECT_EQ(sizes[0], status->font().pixelSize());
}

// In every language the client speaks, the status line keeps one size as the
// connection moves from state to state.
TEST(ConnectionStatusWidget, StatusLineKeepsOneSizeInEveryLanguage)
{
    // Each language is read from a .qm file in the resources; the ASSERT ends the test at the
    // first catalogue that cannot be loaded.
    for (const char* language : {"arabic", "french", "german", "indonesian", "japanese", "polish", "portuguese",
                                 "russian", "spanish"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString(":/") + language + ".qm"));
        // The translator is installed before the panel is built, so both its first texts and the
        // ones set on each setState come out translated.
        QCoreApplication::installTranslator(&catalogue);
        Panel panel;
        panel.show();
        const std::vector<int> sizes = statusSizes(panel);
        // The translator is removed before the next language so catalogues do not stack; the sizes
        // have already been read by then.
        QCoreApplication::removeTranslator(&catalogue);
        for (size_t i = 1; i < sizes.size(); ++i)
            EXPECT_EQ(sizes[0], sizes[i]) << "state " << kEveryState[i];
    }
}

// A catalogue that gives every state's status line the text of the test.
class StatusCatalogue : public QTranslator
{
public:
    // Holds the single text that stands in for every status line in the translations.
    explicit StatusCatalogue(QString status) : m_status(std::move(status)) {}
    // The catalogue claims to hold translations even though no file was loaded into it.
    bool isEmpty() const override { return false; }
    // Returns the test text only for the five status sources under the panel's context. Any other
    // string gets an empty result, and Qt then falls back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QSet<QString> kStatusLines = {"Connected to Brevanto VPN", "Disconnecting from Brevanto VPN",
                                                    "Not connected to Brevanto VPN", "Connecting to Brevanto VPN",
                                                    "Cancelling connection..."};
        if (qstrcmp(context, "bvUI::ConnectionStatusWidget") == 0 && kStatusLines.contains(QString::fromUtf8(source)))
            return m_status;
        return QString();
    }

private:
    QString m_status;
};

// A long translation shrinks the status line down to 14 px and no further; past
// that it wraps. Either way it keeps clear of the close button and the loading bar.
TEST(ConnectionStatusWidget, LongStatusLineWrapsRatherThanShrinkingBelowFourteenPixels)
{
    struct Row
    {
        const char* status;
        int minPixels;
        int maxPixels;
        bool wraps;
    };
    // A short text keeps the full 18 px. The plain English connecting text may shrink anywhere
    // down to 14 px. The two long texts reach 14 px and must wrap.
    const Row rows[] = {
        {"Verbunden", 18, 18, false},
        {"Connecting to Brevanto VPN", 14, 18, false},
        {"Verbindung mit Brevanto VPN wird hergestellt", 14, 14, true},
        {"Отключение от Brevanto VPN выполняется прямо сейчас", 14, 14, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        StatusCatalogue catalogue{QString::fromUtf8(row.status)};
        QCoreApplication::installTranslator(&catalogue);
        Panel panel;
        panel.show();
        // The translator is removed right after setState; the label keeps the text it was given,
        // which the ASSERT below checks.
        panel.setState(Panel::Connecting);
        QCoreApplication::removeTranslator(&catalogue);
        auto* status = panel.findChild<QLabel*>("m_statusLabel");
        ASSERT_EQ(QString::fromUtf8(row.status), status->text());
        status->ensurePolished();
        EXPECT_GE(status->font().pixelSize(), row.minPixels);
        EXPECT_LE(status->font().pixelSize(), row.maxPixels);
        EXPECT_EQ(row.wraps, status->wordWrap());
        // The height of 1000 lets a wrapped text be measured without clipping. Flags of 0 measure
        // the text as one line when the label does not wrap.
        const QRect drawn = QFontMetrics(status->font())
                                .boundingRect(QRect(0, 0, status->width(), 1000),
                                              status->wordWrap() ? Qt::TextWordWrap : 0, status->text());
        EXPECT_LE(drawn.width(), status->width());
        EXPECT_LE(drawn.height(), status->height());
        const QRect close = panel.findChild<QWidget*>("m_closeMacButton")->geometry();
        // right() is the close button's last column, so right() + 1 is the first free column; the
        // status line must start at least 8 px past it.
        EXPECT_GE(status->x(), close.right() + 1 + 8) << "no gap after the close button";
        // The status line must end above the top of the progress label.
        EXPECT_LT(status->geometry().bottom(), panel.findChild<QWidget*>("m_progressLabel")->y());
    }
}

// A hidden panel follows the connection without decoding its background; the
// state it is in when it shows brings its picture.
TEST(ConnectionStatusWidget, BackgroundIsAppliedWhenThePanelShows)
{
    // No show() yet: state changes alone must leave the style sheet empty.
    Panel panel;
    panel.setState(Panel::Connecting);
    panel.setState(Panel::Connected);
    EXPECT_TRUE(panel.styleSheet().isEmpty());

    // Showing applies the picture of the current state, which is Connected and not the earlier
    // Connecting.
    panel.show();
    EXPECT_EQ("background-image:url(:/desktop-connected-bckg.png); background-repeat: no-repeat;",
              panel.styleSheet());
}

TEST(ConnectionStatusWidget, UnknownStateChangesNothing)
{
    Panel panel;
    panel.setState(Panel::Connected);
    const QString sheet = panel.styleSheet();
    // 7 is not one of the panel's states, so the text and the style sheet must both stay as
    // Connected left them.
    panel.setState(7);
    EXPECT_EQ("Connected to Brevanto VPN", panel.findChild<QLabel*>("m_statusLabel")->text());
    EXPECT_EQ(sheet, panel.styleSheet());
}

TEST(ConnectionStatusController, ButtonActsOnTheConnectionOnlyWhereItMeansTo)
{
    // One controller slot per row, called through a member pointer, with the expected number of
    // buttonClicked emissions from the controller and closeClicked emissions from the panel.
    struct Row
    {
        const char* slot;
        void (bvUI::ConnectionStatusController::*apply)();
        int buttonClicks;
        int closeClicks;
    };
    const Row rows[] = {
        {"connected", &bvUI::ConnectionStatusController::connected, 1, 0},
        {"disconnected", &bvUI::ConnectionStatusController::disconnected, 1, 0},
        {"connecting", &bvUI::ConnectionStatusController::connecting, 1, 0},
        {"disconnecting", &bvUI::ConnectionStatusController::disconnecting, 0, 1},
    };
    for (const Row& row : rows) {
        Panel panel;
        // A fresh panel and controller for each row, so spy counts from one row cannot leak into
        // the next.
        bvUI::ConnectionStatusController controller(&panel);
        QSignalSpy button(&controller, &bvUI::ConnectionStatusController::buttonClicked);
        QSignalSpy close(&panel, &Panel::closeClicked);
        panel.show();
        (controller.*row.apply)();
        QTest::mouseClick(panel.findChild<QPushButton*>("m_button"), Qt::LeftButton);
        EXPECT_EQ(row.buttonClicks, button.count()) << row.slot;
        EXPECT_EQ(row.closeClicks, close.count()) << row.slot;
    }
}

TEST(AppletController, ShowPutsTheWindowBackWhereItWasUnlessThatWasTheOrigin)
{
    bvUI::AppletController controller;
    QSignalSpy opened(&controller, &bvUI::AppletController::windowOpened);
    // The dialog belongs to the controller; the test only moves it and reads its state.
    bvUI::AppletDialog* dialog = controller.dialog();

    dialog->move(40, 30);
    controller.show();
    EXPECT_EQ(QPoint(40, 30), dialog->pos()) << "the first show keeps the place the window already has";
    EXPECT_TRUE(dialog->isVisible());
    // Stripping the window-type bits leaves only the hint flags, and the frameless hint must be
    // the only one set.
    EXPECT_EQ(Qt::FramelessWindowHint, dialog->windowFlags() & ~Qt::WindowType_Mask & ~Qt::Dialog);

    // hide() remembers where the dialog stands at that moment, so the next show() moves it back
    // there and undoes the move to (300, 300).
    dialog->move(120, 80);
    controller.hide();
    dialog->move(300, 300);
    controller.show();
    EXPECT_EQ(QPoint(120, 80), dialog->pos());

    dialog->move(200, 150);
    // Closing through the dialog's own close button hides it and remembers its place just as
    // hide() does.
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_closeMacButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    dialog->move(10, 10);
    controller.show();
    EXPECT_EQ(QPoint(200, 150), dialog->pos()) << "closing remembers the place too";

    // A remembered (0, 0) counts as no place at all, so show() leaves the dialog where it was
    // moved to.
    dialog->move(0, 0);
    controller.hide();
    dialog->move(50, 60);
    controller.show();
    EXPECT_EQ(QPoint(50, 60), dialog->pos()) << "(0, 0) means nothing remembered";

    std::vector<bool> states;
    for (const QList<QVariant>& call : opened)
        states.push_back(call.at(0).toBool());
    // Seven emissions in call order: show true, hide false, show true, close false, show true,
    // hide false, show true.
    EXPECT_EQ((std::vector<bool>{true, false, true, false, true, false, true}), states);
    // Hidden at the end so no visible dialog is left behind for later tests.
    controller.hide();
}

// A place remembered on a screen since removed or made smaller: the window
// comes back wholly on the screen there is, moved no further than it must.
TEST(AppletController, ARememberedPlaceOffTheScreenIsBroughtBackOnIt)
{
    bvUI::AppletController controller;
    bvUI::AppletDialog* dialog = controller.dialog();
    // The available geometry leaves out the screen areas the desktop reserves.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    controller.show();
    // The size is taken after the first show, when the dialog has its real size.
    const QSize size = dialog->size();

    // The remembered place is set far beyond the bottom-right corner of the available area.
    dialog->move(screen.right() + 500, screen.bottom() + 400);
    controller.hide();
    controller.show();
    // Either the frame or the client rectangle may be compared, since the two can differ by
    // platform even for a frameless window.
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()) || screen.contains(dialog->geometry()))
        << dialog->x() << "," << dialog->y() << " on " << screen.width() << "x" << screen.height();
    // The window is moved only as far as it must be, so it sits flush with the bottom-right
    // corner. On a screen from 0 to 1919 with a 300 px wide window, x = 1919 + 1 - 300 = 1620.
    EXPECT_EQ(QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()), dialog->pos());
    controller.hide();
}

TEST(AppletController, ShowWhileShownKeepsThePlaceAndReportsOpenAgain)
{
    bvUI::AppletController controller;
    controller.show();
    controller.dialog()->move(10, 20);
    controller.hide();  // remembers (10, 20)
    controller.show();
    controller.dialog()->move(77, 66);
    // The spy is made after the earlier calls, so it counts only the show() made while the dialog
    // is already visible.
    QSignalSpy opened(&controller, &bvUI::AppletController::windowOpened);
    controller.show();
    EXPECT_TRUE(controller.dialog()->isVisible());
    // A show() while visible keeps the current place (77, 66) and does not jump back to the
    // remembered (10, 20).
    EXPECT_EQ(QPoint(77, 66), controller.dialog()->pos());
    ASSERT_EQ(1, opened.count());
    EXPECT_TRUE(opened.at(0).at(0).toBool());
    controller.hide();
}

TEST(AppletController, HideTwiceReportsClosedTwice)
{
    bvUI::AppletController controller;
    QSignalSpy opened(&controller, &bvUI::AppletController::windowOpened);
    // hide() on a dialog that was never shown still reports closed, once per call.
    controller.hide();
    controller.hide();
    ASSERT_EQ(2, opened.count());
    EXPECT_FALSE(opened.at(0).at(0).toBool());
    EXPECT_FALSE(opened.at(1).at(0).toBool());
}

TEST(AppletController, EscapeAndTheCloseShortcutCloseAndReport)
{
    // The platform's standard bindings for closing, which vary by platform and may be empty;
    // Escape is put first so it is always tried.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys.prepend(QKeySequence(Qt::Key_Escape));
    for (const QKeySequence& key : keys) {
        bvUI::AppletController controller;
        controller.show();
        // Shortcuts that belong to a window fire only while that window is active, so the dialog
        // is made active before any key is sent.
        QApplication::setActiveWindow(controller.dialog());
        QSignalSpy opened(&controller, &bvUI::AppletController::windowOpened);
        QTest::keySequence(controller.dialog(), key);
        const std::string name = key.toString().toStdString();
        EXPECT_FALSE(controller.dialog()->isVisible()) << name;
        ASSERT_EQ(1, opened.count()) << name;
        EXPECT_FALSE(opened.at(0).at(0).toBool()) << name;
    }
}

void sendMouse(QWidget* window, QEvent::Type type, const QPoint& local, Qt::MouseButtons held)
{
    // Press and release carry the left button as the button that changed; a move carries none.
    // held is the set of buttons down during the event.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is the window position plus the local point, so the window is taken to
    // have no frame offset.
    QMouseEvent event(type, local, window->pos() + local, button, held, Qt::NoModifier);
    // sendEvent delivers the event at once, so the window's position can be read straight after
    // the call.
    QApplication::sendEvent(window, &event);
}

// Both frameless windows drag by the same rule: a grab on the left column or top
// row does not drag until the next press.
TEST(FramelessWindowDrag, GrabOnTheLeftColumnOrTopRowDoesNotDrag)
{
    struct Row
    {
        QPoint grab;
        bool drags;
    };
    const Row rows[] = {
        {QPoint(10, 12), true},
        {QPoint(0, 12), false},
        {QPoint(10, 0), false},
    };
    // Factories, so that every row gets a fresh window with no drag state left from the row
    // before.
    const std::function<std::unique_ptr<QWidget>()> windows[] = {
        [] { return std::make_unique<bvUI::AppletDialog>(); },
        [] { return std::make_unique<bvUI::TutorialDialog>(); },
    };
    for (const auto& makeWindow : windows) {
        for (const Row& row : rows) {
            std::unique_ptr<QWidget> window = makeWindow();
            // Starting at (100, 100), a drag by (30, 40) must end at (130, 140).
            window->move(100, 100);
            window->show();
            SCOPED_TRACE(window->metaObject()->className());
            sendMouse(window.get(), QEvent::MouseButtonPress, row.grab, Qt::LeftButton);
            sendMouse(window.get(), QEvent::MouseMove, row.grab + QPoint(30, 40), Qt::LeftButton);
            // A press in column 0 or row 0 leaves the window where it was; the grab at (10, 12)
            // moves it.
            EXPECT_EQ(row.drags ? QPoint(130, 140) : QPoint(100, 100), window->pos())
                << "grab at " << row.grab.x() << "," << row.grab.y();
            sendMouse(window.get(), QEvent::MouseButtonRelease, row.grab + QPoint(30, 40), Qt::NoButton);
            const QPoint afterRelease = window->pos();
            // This move reports the left button held but comes after a release and no new press,
            // so the window must not move.
            sendMouse(window.get(), QEvent::MouseMove, QPoint(70, 70), Qt::LeftButton);
            EXPECT_EQ(afterRelease, window->pos()) << "a release ends the drag";
        }
    }
}

}  // namespace
