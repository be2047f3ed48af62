/*
 * Builds the application around its screens for screen tests: a loopback mock web API that offers
 * one server to discovery, a helper double on the environment's helper socket, the status icon
 * placed, the region menu created and a device set. Tests then put the login and connection state
 * machines into chosen states, let requests run, and read the main window back. The readers cover
 * the banner, the control states, a one-word summary of the map look, the current page and the
 * notification cards. The window readers find widgets through the generated main menu form or by
 * object name, so they follow that form's names. The machine helpers stop a running state machine
 * and wait for it before restarting both machines in the given states.
 */
#include "tests/ui/support/bvUIApplicationScreensTestSupport.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QState>
#include <QStateMachine>
#include <QTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui_bvUIMainMenu.h"

namespace bvUITest {

namespace {

// Paths the mock answers and records; locationLookups counts calls to the second.
const char* const kGeoListPath = "/v2/geo_list";
const char* const kLocationPath = "/v2/geo_lookup";


// Compares pixels, not pixmap objects, so a label set from the same resource matches; a label with
// no pixmap never matches.
bool shows(const QLabel* label, const QString& resource)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

// QStateMachine::stop takes effect once control returns to the event loop, so the wait spins the
// loop for up to 2 s; a machine that does not stop gives a non-fatal failure and the test goes on.
void stop(QStateMachine* machine)
{
    if (!machine->isRunning())
        return;
    machine->stop();
    if (!QTest::qWaitFor([machine] { return !machine->isRunning(); }, 2000))
        ADD_FAILURE() << "a state machine did not stop";
}

}  // namespace

ScreensRig::ScreensRig() : m_api(bvAPITest::ClientEnvironment::loopbackApi())
{
    // Discovery leaves its cipher settings in the helper's drop folder.
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
    boost::filesystem::create_directory(m_systemCache.path() / "client");
    bvAPI::setAPIHost(m_api.host());
    // Discovery answers with a single server and no region given, until slowDiscovery or a test
    // replaces the reply.
    m_api.setReply(ControllerRig::kDiscoverPath, bvTest::MockWebApi::success(discoveryReply({"198.18.7.10"})));
    // The helper double is created only after the rig, whose environment supplies the socket it
    // listens on.
    m_helper = std::make_unique<HelperDouble>(m_rig.environment().helperSocket());
    m_rig.placeStatusIcon();
    // The region menu exists from the start, so regionChoiceOffered and the region controls have a
    // menu to read.
    app().regionController.createMenu();
    app().account.setDevice(bvACC::Device(bvACC::DeviceID("device-5e1c"), bvACC::Password("pass word")));
}

ScreensRig::~ScreensRig()
{
    // Cards still shown at the end of a test are dropped while the application is alive.
    dropCards();
}

// A machine that is not running is left as is; a running one is stopped first, so startMachinesIn
// never starts a machine that is already running.
void ScreensRig::enterStates(QState* login, QState* connection)
{
    stop(app().loginStateMachine.getStateMachine());
    stop(app().connectionStateMachine.getStateMachine());
    m_rig.startMachinesIn(login, connection);
}

bool ScreensRig::loadRegions(const std::string& geoListJson)
{
    m_api.setReply(kGeoListPath, bvTest::MockWebApi::success(geoListJson));
    QSignalSpy done(&app().regionController, &bvUI::RegionController::setRegionListComplete);
    app().regionController.performGeoListRequest();
    // count() covers a completion emitted synchronously inside performGeoListRequest, which wait
    // would miss; otherwise wait spins the event loop for up to 20 s.
    return done.count() > 0 || done.wait(20000);
}

void ScreensRig::slowDiscovery(int ms)
{
    bvTest::MockWebApi::Reply reply = bvTest::MockWebApi::success(discoveryReply({"198.18.7.10"}));
    // Same single-server reply, only delayed, so tests can act while a discovery is still
    // outstanding.
    reply.latencyMs = ms;
    m_api.setReply(ControllerRig::kDiscoverPath, reply);
}

bool ScreensRig::connectToHelper()
{
    return m_rig.connectToHelper();
}

bool ScreensRig::awaitStart(int timeoutMs)
{
    // The GUI thread keeps running meanwhile: discovery results arrive through it.
    return QTest::qWaitFor(
        [this] {
            // Each check drains the commands already there without waiting; commands other than
            // Start are consumed and lost, and qWaitFor spins the event loop between checks.
            while (auto command = m_helper->nextCommand(0))
                if (*command == "Start")
                    return true;
            return false;
        },
        timeoutMs);
}

int ScreensRig::startsWithin(int quietMs)
{
    int starts = 0;
    // Counts only the Start commands among those commandsWithin returns for quietMs.
    for (const std::string& command : m_helper->commandsWithin(quietMs))
        starts += command == "Start";
    return starts;
}

std::vector<std::string> ScreensRig::requestedRegions()
{
    std::vector<std::string> regions;
    for (const auto& call : m_api.calls()) {
        if (call.path != ControllerRig::kDiscoverPath)
            continue;
        // "\"NL\",\"\",\"\",\"\"": the country code comes first.
        const std::string requested = call.field("requested_geo");
        // Trace: for "\"NL\",\"\",\"\",\"\"" the closing quote sits at index 3, so substr(1, 2)
        // gives "NL"; for "\"\",…" it sits at index 1 and gives "", the optimized choice; an empty
        // field or one without a closing quote also gives "".
        const auto end = requested.find('"', 1);
        regions.push_back(requested.size() > 1 && end != std::string::npos ? requested.substr(1, end - 1) : "");
    }
    return regions;
}

int ScreensRig::locationLookups()
{
    int lookups = 0;
    for (const auto& call : m_api.calls())
        lookups += call.path == kLocationPath;
    return lookups;
}

QString ScreensRig::bannerTitle()
{
    // The banner labels are found by object name on the main menu; the details go through
    // bvUI::givenText rather than text().
    return app().mainMenu.findChild<QLabel*>("notification_header_text")->text();
}

QString ScreensRig::bannerText()
{
    return bvUI::givenText(app().mainMenu.findChild<QLabel*>("notification_details_text"));
}

bool ScreensRig::connectControlsEnabled()
{
    const Ui::bvUIMainMenu* form = app().mainMenu.ui;
    // True only when the switch button and both status labels are enabled; any one disabled gives
    // false.
    return form->menu_vpn_btn->isEnabled() && form->menu_vpn_status_on->isEnabled() &&
           form->menu_vpn_status_off->isEnabled();
}

bool ScreensRig::regionControlsEnabled()
{
    const Ui::bvUIMainMenu* form = app().mainMenu.ui;
    QMenu* regionMenu = app().menuController.regionMenu();
    return form->regions->isEnabled() && form->region_arrow->isEnabled() && regionMenu && regionMenu->isEnabled();
}

bool ScreensRig::regionChoiceOffered()
{
    // initMenu rebuilds the entries before reading them; only the first entry's enabled state
    // decides, and an empty menu reads as false.
    app().regionController.initMenu();
    const QList<QAction*> entries = app().regionController.menu()->actions();
    return !entries.isEmpty() && entries.first()->isEnabled();
}

namespace {

// Whether the switch button draws `picture`.
bool switchShows(const QPushButton* button, const char* picture)
{
    const QSize size = button->iconSize();
    // Both sides are rendered at the button's icon size and converted to ARGB32, so the comparison
    // is of pixels rather than of image formats.
    const QImage drawn = button->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = QIcon(QString::fromLatin1(picture)).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    return !drawn.isNull() && drawn == expected;
}

}  // namespace

std::string ScreensRig::look()
{
    const Ui::bvUIMainMenu* form = app().mainMenu.ui;
    // Any connection text other than "Not secure" is not a not-connected look, so the rest is not
    // checked.
    if (form->connection_text_value->text() != "Not secure")
        return "other";
    std::string switched;
    // Word and picture must agree: "OFF" with an empty on label and the off picture gives no
    // suffix, an empty off label with "ON" and the on picture gives ", switched on", and any mix
    // reads "other".
    if (form->menu_vpn_status_off->text() == "OFF" && form->menu_vpn_status_on->text().isEmpty() &&
        switchShows(form->menu_vpn_btn, ":/switch-off.png"))
        switched = "";
    else if (form->menu_vpn_status_off->text().isEmpty() && form->menu_vpn_status_on->text() == "ON" &&
             switchShows(form->menu_vpn_btn, ":/switch-on.png"))
        switched = ", switched on";
    else
        return "other";
    // Tries grey, then red; all five pictures must come from one colour's resources, for example
    // ":/red_pin" and ":/red_topleft", giving "red" or "red, switched on".
    for (const char* colour : {"grey", "red"}) {
        const QString prefix = QString(":/") + colour + "_";
        if (shows(form->map_pin_image, prefix + "pin") && shows(form->bubble_top_left_image, prefix + "topleft") &&
            shows(form->bubble_top_right_image, prefix + "topright") &&
            shows(form->bubble_bottom_left_image, prefix + "bottomleft") &&
            shows(form->bubble_bottom_right_image, prefix + "bottomright"))
            return colour + switched;
    }
    return "other";
}

// Blank pictures and "-" texts make look read "other" until the application paints the window
// again, so a test can tell whether a repaint happened.
void ScreensRig::clearLook()
{
    Ui::bvUIMainMenu* form = app().mainMenu.ui;
    for (QLabel* label : {form->map_pin_image, form->bubble_top_left_image, form->bubble_top_right_image,
                          form->bubble_bottom_left_image, form->bubble_bottom_right_image})
        label->setPixmap(QPixmap());
    form->menu_vpn_status_off->setText("-");
    form->menu_vpn_status_on->setText("-");
    form->connection_text_value->setText("-");
}

std::string ScreensRig::currentPage()
{
    return app().mainMenu.ui->stackedWidget->currentWidget()->objectName().toStdString();
}

void ScreensRig::setPage(const char* objectName)
{
    QStackedWidget* pages = app().mainMenu.ui->stackedWidget;
    // findChild searches every descendant of the stacked widget, not only its pages.
    pages->setCurrentWidget(pages->findChild<QWidget*>(objectName));
}

std::vector<SeenCard> ScreensRig::cards()
{
    // A zero-length wait processes pending events, so cards queued just before are shown before
    // they are read.
    QTest::qWait(0);
    return aliveCards();
}

void ScreensRig::dropCards()
{
    bvUITest::dropCards(app().notificationManager);
}

}  // namespace bvUITest
