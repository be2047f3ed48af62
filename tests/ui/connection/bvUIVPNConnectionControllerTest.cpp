// The connection controller against the real service proxy, a message server
// standing in for the helper, and the mock web API's discovery over TLS.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvCORSha1.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "tests/ui/connection/bvUIVPNConnectionControllerFixture.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/notify/bvUIPopupCards.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "ui/connection/bvUIServerOverride.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"

namespace {

using namespace bvUITest;


struct Row
{
    const char* from;
    const char* event;
    const char* command;  // what the helper receives, "" for nothing
    const char* next;
    std::vector<std::string> emitted;
};

std::string describe(const Row& row) { return std::string(row.event) + " in " + row.from; }

// Printed by the test runner into each case's name: without it the name carries
// the row's pointers, which change from one build to the next.
void PrintTo(const Row& row, std::ostream* out) { *out << describe(row); }

// One row per event and state, with the mended rows: stop while discovering or
// while stopping ends at once with disconnected; stop while connecting cancels;
// cancel when connected stops; start when connected says connected again; a
// tunnel reported up after a cancel or in Stopped is taken down again; stop and
// cancel with nothing to end still answer disconnected.
const std::vector<Row> kStateTable{
    {"Stopped", "start", "Start", "ConnectingToVPNServer", {}},
    {"DiscoveringVPNServers", "start", "", "DiscoveringVPNServers", {}},
    {"ConnectingToVPNServer", "start", "", "ConnectingToVPNServer", {}},
    {"Connected", "start", "", "Connected", {"connected"}},
    {"Stopping", "start", "", "Stopping", {}},
    {"Restarting", "start", "Start", "ConnectingToVPNServer", {}},
    {"Cancelling", "start", "Start", "ConnectingToVPNServer", {}},
    {"Stopped", "stop", "", "Stopped", {"disconnected"}},
    {"DiscoveringVPNServers", "stop", "", "Stopped", {"disconnected"}},
    {"ConnectingToVPNServer", "stop", "Cancel", "Stopping", {}},
    {"Connected", "stop", "Stop", "Stopping", {}},
    {"Stopping", "stop", "", "Stopped", {"disconnected"}},
    {"Restarting", "stop", "", "Stopped", {"disconnected"}},
    {"Cancelling", "stop", "", "Stopped", {"disconnected"}},
    {"Stopped", "cancel", "", "Stopped", {"disconnected"}},
    {"DiscoveringVPNServers", "cancel", "", "Stopped", {"disconnected"}},
    {"ConnectingToVPNServer", "cancel", "Cancel", "Cancelling", {}},
    {"Connected", "cancel", "Stop", "Stopping", {}},
    {"Restarting", "cancel", "", "Stopped", {"disconnected"}},
    {"Connected", "restart", "Stop", "Restarting", {}},
    {"ConnectingToVPNServer", "restart", "", "ConnectingToVPNServer", {}},
    {"Stopped", "performUpdate", "PerformUpdate", "Stopped", {}},
    {"Connected", "performUpdate", "PerformUpdate", "Connected", {}},
    {"Stopped", "connected", "Stop", "Stopped", {}},
    {"Cancelling", "connected", "Cancel", "Cancelling", {}},
    {"Stopping", "connected", "Stop", "Stopping", {}},
    {"ConnectingToVPNServer", "connected", "", "Connected", {"connected"}},
    {"Stopped", "reconnecting", "", "Stopped", {}},
    {"Connected", "reconnecting", "", "ConnectingToVPNServer", {"reconnecting"}},
    {"Stopped", "stopped", "", "Stopped", {}},
    {"Stopping", "stopped", "", "Stopped", {"disconnected"}},
    {"Cancelling", "stopped", "", "Stopped", {"disconnected"}},
    {"Restarting", "stopped", "", "Stopped", {"disconnected"}},  // the monitor reports no network
    // The tunnel that was up is gone: connected is left before the end.
    {"Connected", "stopped", "", "Stopped", {"restarting", "disconnected"}},
    {"Stopped", "driver", "", "Stopped", {"tunnelDriverLoadError"}},
    {"Connected", "driver", "", "Stopped", {"tunnelDriverLoadError"}},
    {"ConnectingToVPNServer", "fatal", "", "Stopped", {"vpnFatalError"}},
    {"Connected", "auth", "", "Stopped", {"vpnAuthFailed"}},
    {"ConnectingToVPNServer", "anotherUsers", "", "Stopped", {"connectedByAnotherUser"}},
    {"Stopped", "updateStarted", "", "Stopped", {"updateStarted"}},
    {"Stopped", "updateError", "", "Stopped", {"updateError"}},
    {"Connected", "updateStarted", "", "Connected", {}},
    {"Connected", "updateError", "", "Connected", {}},
};

class StateTableTest : public ControllerTest, public ::testing::WithParamInterface<Row>
{
protected:
    void act(const std::string& event)
    {
        if (event == "start")
            start();
        else if (event == "stop")
            rig.controller().stop();
        else if (event == "cancel")
            rig.controller().cancel();
        else if (event == "restart")
            rig.controller().restart();
        else if (event == "performUpdate")
            rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
        else if (event == "connected")
            rig.notifyConnected(kFirstEndpoint);
        else if (event == "reconnecting")
            rig.notifyState(Notification::Reconnecting);
        else if (event == "stopped")
            rig.notifyState(Notification::Stopped);
        else if (event == "driver")
            rig.notifyState(Notification::TunnelDriverLoadError);
        else if (event == "fatal")
            rig.notifyState(Notification::FatalError);
        else if (event == "auth")
            rig.notifyState(Notification::AuthFailed);
        else if (event == "anotherUsers")
            rig.notifyState(Notification::ConnectedByAnotherUser);
        else if (event == "updateStarted")
            rig.notifyState(Notification::UpdateStarted);
        else if (event == "updateError")
            rig.notifyState(Notification::UpdateError);
    }
};

TEST_P(StateTableTest, EventGivesItsCommandStateAndSignals)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(row.from)) << describe(row);
    ASSERT_EQ(row.from, rig.state()) << describe(row);
    rig.clearSignals();

    act(row.event);
    const std::string expected = row.command;
    const auto command = rig.nextCommand(expected.empty() ? kQuietMs : kCommandWaitMs);
    EXPECT_EQ(expected, command.value_or("")) << describe(row);
    if (!row.emitted.empty())
        rig.waitForSignal(row.emitted.back(), 1, 5000);
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(row.next, rig.state()) << describe(row) << "\n" << rig.log().dump();
    EXPECT_EQ(row.emitted, rig.emitted()) << describe(row);
    EXPECT_FALSE(rig.nextCommand(0)) << describe(row);
}

INSTANTIATE_TEST_SUITE_P(Controller, StateTableTest, ::testing::ValuesIn(kStateTable),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.event) + "_in_" + info.param.from;
                         });

// The helper's answer to the update this client asked for may come while the
// tunnel the client stopped for it is still stopping: it is passed on there too.
// News of an update this client did not ask for still counts only in Stopped.
struct UpdateReportRow
{
    const char* from;
    bool asked;  // the client sent its update request first
    const char* report;
    std::vector<std::string> emitted;
};

std::string describe(const UpdateReportRow& row)
{
    return std::string(row.report) + " in " + row.from + (row.asked ? " after the request" : " unasked");
}

void PrintTo(const UpdateReportRow& row, std::ostream* out) { *out << describe(row); }

const std::vector<UpdateReportRow> kUpdateReports{
    {"Stopping", true, "updateStarted", {"updateStarted"}},
    {"Stopping", true, "updateError", {"updateError"}},
    {"Connected", true, "updateStarted", {"updateStarted"}},
    {"Stopping", false, "updateStarted", {}},
    {"Stopping", false, "updateError", {}},
};

class UpdateReportTest : public ControllerTest, public ::testing::WithParamInterface<UpdateReportRow>
{
};

TEST_P(UpdateReportTest, TheAnswerToTheClientsOwnRequestIsPassedOn)
{
    const UpdateReportRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(row.from)) << describe(row);
    if (row.asked) {
        rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
        ASSERT_EQ("PerformUpdate", rig.nextCommand(kCommandWaitMs).value_or("none")) << describe(row);
    }
    rig.clearSignals();

    const std::string report = row.report;
    rig.notifyState(report == "updateStarted" ? Notification::UpdateStarted : Notification::UpdateError);
    if (!row.emitted.empty())
        rig.waitForSignal(row.emitted.back(), 1, 5000);
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(row.emitted, rig.emitted()) << describe(row);
    EXPECT_EQ(row.from, rig.state()) << describe(row);
}

INSTANTIATE_TEST_SUITE_P(Controller, UpdateReportTest, ::testing::ValuesIn(kUpdateReports),
                         [](const ::testing::TestParamInfo<UpdateReportRow>& info) {
                             return std::string(info.param.report) + "_in_" + info.param.from +
                                    (info.param.asked ? "_asked" : "_unasked");
                         });

// An update error answers the request: a later report while stopping is news
// this client no longer waits for.
TEST_F(ControllerTest, AnUpdateErrorAnswersTheRequest)
{
    ASSERT_NO_FATAL_FAILURE(reach("Stopping"));
    rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
    ASSERT_EQ("PerformUpdate", rig.nextCommand(kCommandWaitMs).value_or("none"));
    rig.clearSignals();
    rig.notifyState(Notification::UpdateError);
    ASSERT_TRUE(rig.waitForSignal("updateError", 1, 5000));
    rig.notifyState(Notification::UpdateStarted);
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(std::vector<std::string>{"updateError"}, rig.emitted());
}

// The helper asked to run the installer went away before answering: its answer
// went with it, and update news from the helper that followed is not this
// client's (it would quit a connected client), while that helper's answer to a
// fresh request still counts.
TEST_F(ControllerTest, AnUpdateRequestEndsWithTheHelperItWasSentTo)
{
    ASSERT_NO_FATAL_FAILURE(reach("Connected"));
    rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
    ASSERT_EQ("PerformUpdate", rig.nextCommand(kCommandWaitMs).value_or("none"));
    // As the client does when the helper's connection drops.
    rig.controller().serviceLost(true);
    rig.pumpEvents(kQuietMs);
    rig.clearSignals();
    ASSERT_NO_FATAL_FAILURE(reach("Connected"));
    rig.clearSignals();

    rig.notifyState(Notification::UpdateStarted);
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(std::vector<std::string>{}, rig.emitted()) << rig.log().dump();
    EXPECT_EQ("Connected", rig.state());

    rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
    ASSERT_EQ("PerformUpdate", rig.nextCommand(kCommandWaitMs).value_or("none"));
    rig.notifyState(Notification::UpdateStarted);
    EXPECT_TRUE(rig.waitForSignal("updateStarted", 1, 5000));
}

// The Start names the device by its id's SHA-1, as discovery did, and lists
// the discovered endpoints in their order; the id itself never leaves.
TEST_F(ControllerTest, StartCarriesTheHashedDeviceAndTheDiscoveredEndpoints)
{
    start("DE");
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    const auto startCommand = rig.lastStart();
    ASSERT_TRUE(startCommand);
    const std::string serial = bvCOR::Sha1(rig.device.id().toString()).str();
    ASSERT_EQ(40u, serial.size());
    EXPECT_EQ(serial, startCommand->user().id().toString());
    EXPECT_EQ("pass word", startCommand->user().password().toString());
    std::vector<std::string> remotes;
    for (const auto& remote : startCommand->remotes())
        remotes.push_back(remote.toString() + "/" + std::to_string(remote.protocol()));
    const std::vector<std::string> expected{"198.18.7.10:1194/17", "198.18.7.10:443/6", "198.18.7.11:1194/17",
                                            "198.18.7.11:443/6"};
    EXPECT_EQ(expected, remotes);

    const auto calls = rig.api().calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(serial, calls[0].field("serial_no"));
    EXPECT_NE(std::string::npos, calls[0].field("requested_geo").find("DE"));
    for (const auto& call : calls)
        for (const auto& field : call.form)
            EXPECT_EQ(std::string::npos, field.second.find("device-7f3a")) << field.first;
}

// A default build takes no server from the environment: the credentials go
// only where discovery says, and the log tells why BV_SERVER was not used.
TEST_F(ControllerTest, AServerOverrideIsIgnoredUnlessTheBuildAllowsIt)
{
    ASSERT_FALSE(bvUI::serverOverrideAllowed());
    setenv("BV_SERVER", "198.18.7.3", 1);
    start();
    const auto command = rig.nextCommand(kCommandWaitMs);
    unsetenv("BV_SERVER");
    ASSERT_EQ("Start", command.value_or("none"));
    const auto startCommand = rig.lastStart();
    ASSERT_TRUE(startCommand);
    ASSERT_FALSE(startCommand->remotes().empty());
    EXPECT_EQ("198.18.7.10:1194", startCommand->remotes()[0].toString());
    for (const auto& remote : startCommand->remotes())
        EXPECT_EQ(std::string::npos, remote.toString().find("198.18.7.3:")) << remote.toString();
    EXPECT_TRUE(rig.log().contains("ui", "WARN", "BV_SERVER is ignored: this client takes its servers from discovery only."))
        << rig.log().dump();
}

TEST_F(ControllerTest, ServerOverrideReplacesDiscoveryAndIsLogged)
{
    bvUI::setServerOverrideAllowed(true);  // as a developer's build
    setenv("BV_SERVER", "198.18.7.3", 1);
    start();
    const auto command = rig.nextCommand(kCommandWaitMs);
    unsetenv("BV_SERVER");
    ASSERT_EQ("Start", command.value_or("none"));
    const auto startCommand = rig.lastStart();
    ASSERT_TRUE(startCommand);
    std::vector<std::string> remotes;
    for (const auto& remote : startCommand->remotes())
        remotes.push_back(remote.toString() + "/" + std::to_string(remote.protocol()));
    const std::vector<std::string> expected{"198.18.7.3:53/17", "198.18.7.3:1194/17", "198.18.7.3:443/6"};
    EXPECT_EQ(expected, remotes);
    EXPECT_TRUE(rig.log().contains("ui", "WARN", "198.18.7.3")) << rig.log().dump();

    // None of the three is a discovered server: the region is empty, nothing breaks.
    rig.notifyConnected(Endpoint(IPv4Address::fromString("198.18.7.3"), 53, IPProtocol::UDP));
    ASSERT_TRUE(rig.waitForSignal("connected"));
    EXPECT_TRUE(rig.log().contains("ui", "INFO", "VPN Service started. Connected to 198.18.7.3:53 in  ()"));
    EXPECT_EQ("", rig.controller().getConnectedRegion().countryCode());
    bvUI::setServerOverrideAllowed(false);
}

TEST_F(ControllerTest, ConnectedRegionIsTheMatchingServersRegion)
{
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    EXPECT_EQ("DE", rig.controller().getConnectedRegion().countryCode());
    EXPECT_TRUE(rig.log().contains("ui", "INFO", "VPN Service started. Connected to 198.18.7.10:1194 in  (DE)"));
}

struct DiscoveryRow
{
    const char* name;
    MockWebApi::Reply reply;
    bool refuse;  // the API host is a closed port
    std::string signal;
    bool retries;
};

// A refused connection keeps trying every 5 s and says so once; an answer
// without servers ends the chain at once.
TEST_F(ControllerTest, DiscoveryFailuresSignalOnceAndRetryOnlyNetworkErrors)
{
    const std::vector<DiscoveryRow> rows{
        {"refused", MockWebApi::Reply(), true, "noInternetReconnecting", true},
        {"empty list", MockWebApi::success(R"({"current_time":1800000000,"ips":[]})"), false, "noVPNServersFound",
         false},
        {"api error", MockWebApi::apiError(1001, "no servers"), false, "noVPNServersFound", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rig.clearSignals();
        rig.api().clearCalls();
        rig.log().clear();
        if (row.refuse) {
            bvTest::HttpsServer closed{bvTest::HttpsServer::Options()};
            const std::string host = "127.0.0.1:" + std::to_string(closed.port());
            // The server goes away again; its port is left closed.
            bvAPI::setAPIHost(host);
        } else {
            rig.api().setReply(ControllerRig::kDiscoverPath, row.reply);
        }
        start();
        ASSERT_TRUE(rig.waitForSignal(row.signal)) << rig.log().dump();
        if (row.retries) {
            // The second attempt comes after the retry delay and is not signalled again.
            EXPECT_TRUE(rig.log().contains("ui", "INFO", "Discovery failed. Network error while making request."));
            const auto firstFailure = std::chrono::steady_clock::now();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return rig.log().count("ui", "INFO", "Discovery failed. Network error while making request.") >= 2;
                },
                9000));
            // The retry waits its 5 s: it does not hammer a network that is not there.
            EXPECT_GE(std::chrono::steady_clock::now() - firstFailure, std::chrono::milliseconds(4800));
            EXPECT_EQ(1, rig.signalCount(row.signal));
            EXPECT_EQ("DiscoveringVPNServers", rig.state());
            // A success ends the chain and re-arms the signal.
            bvAPI::setAPIHost(rig.api().host());
            rig.api().setReply(ControllerRig::kDiscoverPath, servers());
            EXPECT_EQ("Start", rig.nextCommand(9000).value_or("none"));
            rig.controller().stop();
            rig.pumpEvents(kQuietMs);
        } else {
            rig.pumpEvents(kQuietMs);
            EXPECT_EQ("Stopped", rig.state());
            EXPECT_EQ(1u, rig.api().calls().size());
            EXPECT_EQ(1, rig.signalCount(row.signal));
            EXPECT_TRUE(rig.log().contains("ui", "WARN", "No servers returned from discovery:\nnetworkCode: 0"))
                << rig.log().dump();
        }
        rig.controller().stop();
        rig.pumpEvents(50);
    }
}

struct UnreadableMarkRow
{
    const char* name;
    bool interruptedByThePool;  // else the discovery finds servers
};

// A reply too large to read marks the service's fault for that discovery's
// failure alone. A later discovery that finds servers, or is interrupted by the
// pool, leaves no mark: the failure signalled next (an interrupted discovery
// reports finding no servers) must not read as the service's fault, which
// would skip the fallback to the previous region.
TEST_F(ControllerTest, AnUnreadableReplyMarksOnlyItsOwnDiscovery)
{
    const UnreadableMarkRow rows[] = {{"then a discovery finds servers", false},
                                      {"then a discovery is interrupted by the pool", true}};
    for (const UnreadableMarkRow& row : rows) {
        SCOPED_TRACE(row.name);
        rig.clearSignals();
        // A list of servers far beyond the 256 KB a discovery reads.
        rig.api().setReply(ControllerRig::kDiscoverPath,
                           MockWebApi::success(R"({"current_time":1800000000,"ips":[],"note":")" +
                                               std::string(300 * 1024, 'x') + R"("})"));
        start();
        ASSERT_TRUE(rig.waitForSignal("noVPNServersFound")) << rig.log().dump();
        ASSERT_TRUE(rig.controller().impl().lastDiscoveryReplyUnreadable());
        rig.clearSignals();

        if (row.interruptedByThePool) {
            rig.api().setReply(ControllerRig::kDiscoverPath, servers(4000));
            const size_t callsBefore = rig.api().calls().size();
            start();
            ASSERT_TRUE(rig.waitForCalls(callsBefore + 1)) << rig.log().dump();
            bvCOR::cancelAll();
            ASSERT_TRUE(rig.waitForSignal("noVPNServersFound")) << rig.log().dump();
        } else {
            rig.api().setReply(ControllerRig::kDiscoverPath, servers());
            start();
            ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        }
        EXPECT_FALSE(rig.controller().impl().lastDiscoveryReplyUnreadable());
        rig.controller().stop();
        rig.notifyState(Notification::Stopped);
        rig.pumpEvents(kQuietMs);
        ASSERT_EQ("Stopped", rig.state());
    }
}

TEST_F(ControllerTest, InterruptedDiscoveryIsReportedUnlessStoppedAndClearsTheSwitchMark)
{
    // Interrupted by the pool (another connection came up): reported.
    rig.api().setReply(ControllerRig::kDiscoverPath, servers(4000));
    rig.mainMenu().regionSwitching = true;
    start();
    ASSERT_TRUE(rig.waitForCalls(1)) << rig.log().dump();
    bvCOR::cancelAll();
    ASSERT_TRUE(rig.waitForSignal("noVPNServersFound"));
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ("Stopped", rig.state());
    EXPECT_FALSE(rig.mainMenu().regionSwitching);
    EXPECT_EQ(1u, rig.api().calls().size());

    // Interrupted by stop(): only disconnected, and the mark is still cleared.
    rig.clearSignals();
    rig.mainMenu().regionSwitching = true;
    start();
    ASSERT_TRUE(rig.waitForCalls(2)) << rig.log().dump();
    rig.controller().stop();
    rig.pumpEvents(kQuietMs);
    const std::vector<std::string> expected{"disconnected"};
    EXPECT_EQ(expected, rig.emitted());
    EXPECT_FALSE(rig.mainMenu().regionSwitching);
}

struct EndedDiscoveryRow
{
    const char* name;
    bool duringRetryDelay;  // else while its request is in flight
    void (bvUI::VPNConnectionController::*end)();
};

// A discovery ended by the user still reports (its transfer aborted, or its
// retry's wait interrupted) after the next attempt began, as a region switch
// makes it: the report is the ended attempt's own, and the next attempt goes
// on to its Start for its own region.
TEST_F(ControllerTest, AnEndedDiscoverysLateReportLeavesTheNextAttemptAlone)
{
    const EndedDiscoveryRow rows[] = {
        {"cancelled in flight", false, &bvUI::VPNConnectionController::cancel},
        {"stopped in flight", false, &bvUI::VPNConnectionController::stop},
        {"cancelled waiting to retry", true, &bvUI::VPNConnectionController::cancel},
        {"stopped waiting to retry", true, &bvUI::VPNConnectionController::stop},
    };
    for (const EndedDiscoveryRow& row : rows) {
        SCOPED_TRACE(row.name);
        rig.clearSignals();
        rig.api().clearCalls();
        rig.log().clear();
        if (row.duringRetryDelay) {
            {
                bvTest::HttpsServer closed{bvTest::HttpsServer::Options()};
                // The server goes away again; its port is left closed.
                bvAPI::setAPIHost("127.0.0.1:" + std::to_string(closed.port()));
            }
            start("FR");
            ASSERT_TRUE(rig.waitForSignal("noInternetReconnecting")) << rig.log().dump();
            bvAPI::setAPIHost(rig.api().host());
            rig.api().setReply(ControllerRig::kDiscoverPath, servers());
        } else {
            rig.api().setReply(ControllerRig::kDiscoverPath, servers(1500));
            start("FR");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.api().calls().empty(); }, kCommandWaitMs));
            rig.api().setReply(ControllerRig::kDiscoverPath, servers());
        }
        (rig.controller().*row.end)();
        // Before anything the ending left behind has run.
        start("DE");

        EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        rig.pumpEvents(kQuietMs);
        EXPECT_EQ("ConnectingToVPNServer", rig.state()) << rig.log().dump();
        EXPECT_EQ(0, rig.signalCount("noVPNServersFound"));
        const auto calls = rig.api().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(std::string::npos, calls.back().field("requested_geo").find("DE"));

        rig.controller().cancel();
        ASSERT_EQ("Cancel", rig.nextCommand(kCommandWaitMs).value_or("none"));
        rig.notifyState(Notification::Stopped);
        ASSERT_TRUE(rig.waitForSignal("disconnected"));
        rig.pumpEvents(50);
    }
}

// A discovery's result already on its way to the GUI thread when the user
// switches region belongs to the ended attempt: finding no servers there does
// not end the attempt for the new region.
TEST_F(ControllerTest, AResultPostedBeforeARegionSwitchLeavesTheNewAttemptAlone)
{
    rig.api().setReply(ControllerRig::kDiscoverPath,
                       MockWebApi::success(R"({"current_time":1800000000,"ips":[]})"));
    start("FR");
    // The GUI thread does nothing meanwhile, so the result stays posted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCommandWaitMs);
    while (!rig.log().containsText("Discover Complete.") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(rig.log().containsText("Discover Complete.")) << rig.log().dump();
    rig.api().setReply(ControllerRig::kDiscoverPath, servers());
    rig.controller().cancel();
    start("DE");

    EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(0, rig.signalCount("noVPNServersFound"));
    EXPECT_EQ("ConnectingToVPNServer", rig.state());
}

TEST_F(ControllerTest, ConnectedSetsTheDefaultApiHostAndStoppedPutsTheOldOneBack)
{
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    const std::string before = rig.api().host();
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    EXPECT_EQ(bvAPI::defaultAPIHost(), bvAPI::apiHost());
    rig.controller().stop();
    ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("disconnected"));
    EXPECT_EQ(before, bvAPI::apiHost());
}

// The helper stopping a connected tunnel by itself, with the network there:
// one restart at once, for the same region.
TEST_F(ControllerTest, StopOfAConnectedTunnelRestartsForTheSameRegionWhenTheNetworkIsThere)
{
    rig.reachability().stopMonitoring();  // from now on the network counts as available
    start("DE");
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    bvAPI::setAPIHost(rig.api().host());
    rig.api().clearCalls();

    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("restarting"));
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    const auto calls = rig.api().calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_NE(std::string::npos, calls[0].field("requested_geo").find("DE"));
    EXPECT_EQ(0, rig.signalCount("disconnected"));
}

// A start whose servers all fail is rediscovered once; when the fresh servers
// fail too the user is told, instead of a silent loop.
TEST_F(ControllerTest, FailedStartIsRediscoveredOnceThenReported)
{
    rig.reachability().stopMonitoring();
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("restarting"));
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("disconnected"));
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ("Stopped", rig.state());
    EXPECT_EQ(1, rig.signalCount("restarting"));
    EXPECT_FALSE(rig.nextCommand(0));
}

struct LateStopRow
{
    const char* name;
    const char* attempt;  // the state of the next attempt when the late answer comes
    bool answered;        // the helper's "stopped" for the unanswered Stop still comes
};

// A Stop the helper let its time pass for stays owed its "stopped": arriving
// while the user's next attempt discovers or connects, it is that Stop's
// answer, and the attempt goes on. Once the helper has said anything else, the
// owed answer can no longer come, and the next "stopped" is the attempt's own.
TEST_F(ControllerTest, AStopsLateAnswerLeavesTheNextAttemptGoingOn)
{
    const LateStopRow rows[] = {
        {"late while discovering", "DiscoveringVPNServers", true},
        {"late while connecting", "ConnectingToVPNServer", true},
        {"never, the tunnel comes up", "ConnectingToVPNServer", false},
    };
    for (const LateStopRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(reach("Connected"));
        rig.controller().stop();
        ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        rig.pumpEvents(kQuietMs);
        QTimer* limit = rig.controller().findChild<QTimer*>("tunnelAnswerLimit");
        ASSERT_TRUE(limit && limit->isActive());
        limit->start(1);  // its time passes
        ASSERT_TRUE(rig.waitForSignal("serviceUnresponsive")) << rig.log().dump();
        ASSERT_EQ("Stopped", rig.state());

        rig.clearSignals();
        const bool discovering = std::string(row.attempt) == "DiscoveringVPNServers";
        if (discovering)
            rig.api().setReply(ControllerRig::kDiscoverPath, servers(4000));
        start();
        if (!discovering) {
            ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        }
        if (row.answered) {
            rig.notifyState(Notification::Stopped);
            ASSERT_TRUE(rig.waitForSignal("overdueStopConfirmed")) << rig.log().dump();
            rig.pumpEvents(kQuietMs);
            EXPECT_EQ(row.attempt, rig.state());
            EXPECT_EQ(0, rig.signalCount("disconnected"));
            EXPECT_EQ(0, rig.signalCount("restarting"));
        }
        if (discovering) {
            ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        }
        EXPECT_FALSE(rig.nextCommand(0)) << "a second Start";
        rig.notifyConnected(kFirstEndpoint);
        ASSERT_TRUE(rig.waitForSignal("connected")) << rig.log().dump();
        bvAPI::setAPIHost(rig.api().host());

        // The user's next stop is answered by the helper's next "stopped".
        rig.controller().stop();
        ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        rig.notifyState(Notification::Stopped);
        ASSERT_TRUE(rig.waitForSignal("disconnected")) << rig.log().dump();
        EXPECT_EQ("Stopped", rig.state());
        rig.api().setReply(ControllerRig::kDiscoverPath, servers());
        bvAPI::setAPIHost(rig.api().host());
        rig.clearSignals();
    }
}

TEST(VPNConnectionControllerMeta, SignalsConnectByTheirSignatures)
{
    const char* const names[] = {"connected()",
                                 "disconnected()",
                                 "reconnecting()",
                                 "restarting()",
                                 "noInternetConnectionDetected()",
                                 "hotspotDetected()",
                                 "httpProxyDetected()",
                                 "noVPNServersFound()",
                                 "noInternetReconnecting()",
                                 "tunnelDriverLoadError()",
                                 "vpnAuthFailed()",
                                 "vpnFatalError()",
                                 "updateStarted()",
                                 "updateError()",
                                 "connectedByAnotherUser()",
                                 "serviceUnresponsive()",
                                 "tunnelLostWithHelper()",
                                 "updateUnanswered()",
                                 "overdueStopConfirmed()"};
    const QMetaObject& meta = bvUI::VPNConnectionController::staticMetaObject;
    EXPECT_STREQ("bvUI::VPNConnectionController", meta.className());
    const int count = int(sizeof(names) / sizeof(names[0]));
    EXPECT_EQ(count, meta.methodCount() - meta.methodOffset());
    ControllerRig rig;
    QObject receiver;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(meta.methodOffset() + i, meta.indexOfSignal(names[i])) << names[i];
        const std::string signal = std::string("2") + names[i];
        EXPECT_TRUE(QObject::connect(&rig.controller(), signal.c_str(), &receiver, SLOT(deleteLater())))
            << names[i];
    }
    // No signal carries a value.
    EXPECT_EQ(-1, meta.indexOfSignal("connected(bool)"));
    EXPECT_EQ(-1, meta.indexOfSignal("disconnected(QString)"));
}

}  // namespace
