/*
 * Implements the shared helpers for the reaction tests: a timer-driven answer to the next modal
 * message box, a process table made of plain folders, and TunnelRig, which takes the application
 * from a helper connection to a tunnel that is up or down. TunnelRig's constructor points the web
 * API at a loopback mock, redirects the local system cache path and hands the application a device
 * and the fake process root. Its destructor cancels the connection controller and restores the
 * cache path. A test calls connect first, because until then nothing routes the helper double's
 * messages to the application. Only after that do bringUp and reportDown have anything to wait
 * for.
 */
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"

#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <boost/filesystem/operations.hpp>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCResponder.h"
#include "components/net/state/bvNETMainLoop.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace bvUITest {

namespace {

// ModalBoxAnswer polls every 20 ms, so its tick budget is timeoutMs / 20: the default 10000 ms
// gives 500 empty polls, and a timeout under 20 ms gives 0, so the first empty poll stops the
// timer.
constexpr int kPollMs = 20;
// Upper bound for each wait in TunnelRig on the helper's next command, the region list or the
// controller's signals.
constexpr int kWaitMs = 15000;

}  // namespace

ModalBoxAnswer::ModalBoxAnswer(QMessageBox::StandardButton button, int timeoutMs)
    : m_button(button), m_ticksLeft(timeoutMs / kPollMs)
{
    m_timer.setInterval(kPollMs);
    // The timer fires through the GUI event loop, so a box is found only while the test spins that
    // loop, for example inside the nested loop a modal box's exec runs.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void ModalBoxAnswer::poll()
{
    // Only the active modal widget is looked at, and qobject_cast gives null when it is not a
    // QMessageBox, so any other modal dialog counts as no box.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        // Each empty poll spends one tick; once they run out the timer stops for good and seen
        // stays false.
        if (--m_ticksLeft <= 0)
            m_timer.stop();
        return;
    }
    // The timer is stopped before answering, so one ModalBoxAnswer handles exactly one box and
    // leaves any later box alone.
    m_timer.stop();
    m_seen = true;
    m_title = box->windowTitle();
    m_text = box->text();
    // button gives null when the box has no such standard button; the box is then rejected, so it
    // still closes.
    if (QAbstractButton* answer = box->button(m_button))
        answer->click();
    else
        box->reject();
}

// The proc folder exists, empty, from construction on, so the root handed to the torrent checker
// already holds a process table before any run.
FakeProcessTable::FakeProcessTable()
{
    boost::filesystem::create_directories(root() / "proc");
}

// Each call adds proc/<pid>/comm holding the name and a trailing newline, as the kernel writes
// comm; pids count up from 100, so two calls make proc/100 and proc/101.
void FakeProcessTable::run(const std::string& name)
{
    const boost::filesystem::path folder = root() / "proc" / std::to_string(m_nextPid++);
    boost::filesystem::create_directories(folder);
    bvTest::writeFile(folder / "comm", name + "\n");
}

// The table is emptied but left in place; m_nextPid keeps counting, so processes started
// afterwards never reuse an earlier number.
void FakeProcessTable::endAll()
{
    boost::filesystem::remove_all(root() / "proc");
    boost::filesystem::create_directories(root() / "proc");
}

// The one server discovery offers; bringUp reports the tunnel connected to it on UDP port 1194.
const char* const TunnelRig::kServer = "198.18.9.10";
const char* const TunnelRig::kDiscoverPath = ControllerRig::kDiscoverPath;

TunnelRig::TunnelRig(ApplicationRig& rig, HelperDouble& helper)
    : m_rig(rig), m_helper(helper), m_api(bvAPITest::ClientEnvironment::loopbackApi()),
      m_device(bvACC::DeviceID("device-5c21"), bvACC::Password("pass word"))
{
    // Discovery leaves its cipher settings in the helper's drop folder, for this
    // test only.
    m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
    // The previous path is kept in m_oldSystemCache so the destructor can put it back.
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
    boost::filesystem::create_directory(m_systemCache.path() / "client");
    bvAPI::setAPIHost(m_api.host());
    // A tunnel that is up restarts when the host's interfaces change, and other
    // tests make interfaces meanwhile: without a main loop the watchers stay silent.
    bvNET::MainLoop::setInstance(nullptr);
    // Discovery gets a default reply in DE, so a start before any offerServersIn still finds a
    // server.
    offerServersIn("DE");
    m_rig.app().account.setDevice(m_device);
    // The torrent check reads this test's process table instead of the host's.
    m_rig.app().btCheckerController.setProcessRoot(m_processes.root());
}

TunnelRig::~TunnelRig()
{
    // Nothing may go on asking the mock once it is gone.
    m_rig.app().vpnConnectionController.cancel();
    // Lets work queued by the cancel run on the event loop while the mock still exists; the
    // members, the mock among them, are destroyed only after this body.
    m_rig.pump(50);
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache);
}

::testing::AssertionResult TunnelRig::connect()
{
    // The application joins its I/O thread before it goes: the handler may keep it.
    bvUI::Application::Impl* app = &m_rig.app();
    // The handler is attached before the channel connects, so the first message the helper double
    // sends already reaches onMessageReceived.
    app->messageClient.sigMessageReceived().connect(
        [app](const std::string& body) { app->onMessageReceived(body); });
    if (!m_rig.connectToHelper())
        return ::testing::AssertionFailure() << "the application did not reach the helper double";
    return ::testing::AssertionSuccess();
}

void TunnelRig::offerServersIn(const std::string& countryCode)
{
    // Each call replaces the discovery reply; a discovery in another region needs a new call, as
    // bringUp makes.
    m_api.setReply(kDiscoverPath, bvTest::MockWebApi::success(discoveryReply({kServer}, countryCode)));
}

::testing::AssertionResult TunnelRig::loadRegions(const std::string& geosJson)
{
    bvUI::RegionController& regions = m_rig.app().regionController;
    m_api.setReply("/v2/geo_list", bvTest::MockWebApi::success(geosJson));
    // The spy exists before the request starts, so a completion emitted during
    // performGeoListRequest itself is still counted.
    QSignalSpy loaded(&regions, &bvUI::RegionController::setRegionListComplete);
    regions.performGeoListRequest();
    if (!QTest::qWaitFor([&] { return loaded.count() > 0; }, kWaitMs))
        return ::testing::AssertionFailure() << "the region list did not load";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TunnelRig::bringUp(const std::string& countryCode)
{
    bvUI::VPNConnectionController& controller = m_rig.app().vpnConnectionController;
    offerServersIn(countryCode);
    QSignalSpy connected(&controller, &bvUI::VPNConnectionController::connected);
    const bvACC::RegionCountryCode region(countryCode);
    controller.start(m_device, &region, true);
    // value_or("") makes a missing command and a command other than Start fail alike; the message
    // names whichever arrived.
    const auto command = m_helper.nextCommand(kWaitMs);
    if (command.value_or("") != "Start")
        return ::testing::AssertionFailure() << "the helper got " << command.value_or("nothing") << ", not Start";
    m_helper.sendConnected(bvNET::Endpoint(bvNET::IPv4Address::fromString(kServer), 1194, bvNET::IPProtocol::UDP));
    if (!QTest::qWaitFor([&] { return connected.count() > 0; }, kWaitMs))
        return ::testing::AssertionFailure() << "the controller never heard the tunnel is up";
    // Connecting puts the default web-API host back; the test's stays.
    bvAPI::setAPIHost(m_api.host());
    // The mock's record starts empty once the tunnel is up, so requestedRegions afterwards lists
    // only the discoveries that followed bringUp.
    m_api.clearCalls();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TunnelRig::reportDown()
{
    bvUI::VPNConnectionController& controller = m_rig.app().vpnConnectionController;
    QSignalSpy disconnected(&controller, &bvUI::VPNConnectionController::disconnected);
    m_helper.sendState(bvVPN::ConnectionStateNotificationCommand::Stopped);
    if (!QTest::qWaitFor([&] { return disconnected.count() > 0; }, kWaitMs))
        return ::testing::AssertionFailure() << "the controller never heard the tunnel is down";
    // The test's host is set again once the controller reports the tunnel down, as bringUp does
    // once it reports it up.
    bvAPI::setAPIHost(m_api.host());
    return ::testing::AssertionSuccess();
}

// Returns each discovery's requested_geo field unparsed, in the order the mock received the calls;
// the list is empty when no discovery was made since the last clearCalls.
std::vector<std::string> TunnelRig::requestedRegions()
{
    std::vector<std::string> regions;
    for (const bvTest::MockWebApi::Call& call : m_api.calls())
        if (call.path == kDiscoverPath)
            regions.push_back(call.field("requested_geo"));
    return regions;
}

}  // namespace bvUITest
