// The primary network interface changing under the client, wired as the
// program wires it: the GUI thread, where the controller watches the interface,
// works inside a network namespace of the test's own (root).
#include <memory>
#include <string>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "components/net/state/bvNETMainLoop.h"
#include "tests/components/net/state/bvNETTestNamespace.h"
#include "tests/components/net/state/bvNETTestRoot.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/connection/bvUINamespaceEntry.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui/platform/bvUIQtMainLoop.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources are built as one unit.
namespace interfaceChangeTest {

using bvUITest::WiredApplicationRig;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// The watchers are told of changes on the GUI thread's loop while the test runs.
struct WatchedLoop
{
    WatchedLoop() { bvNET::MainLoop::setInstance(std::make_shared<bvUI::QtMainLoop>()); }
    ~WatchedLoop() { bvNET::MainLoop::setInstance(nullptr); }
};

struct ChangeRow
{
    const char* name;
    bool helperReconnecting;  // the helper re-makes a dropped tunnel when the interface changes
    const char* stateAfter;
    const char* commandAfter;
};

// The interface under an up tunnel changes: the tunnel is restarted, and that
// shows as reconnecting. While the helper re-makes a dropped tunnel, the
// change restarts nothing: its reconnect goes on, the screen still says
// "Reconnecting..." (not "Connecting...", which nothing would be doing), and
// the tunnel it brings back shows connected.
TEST(WiredApplicationNetwork, AnInterfaceChangeShowsOnlyTheRestartItMakes)
{
    BV_SKIP_UNLESS_ROOT();
    const ChangeRow rows[] = {
        {"tunnel up", false, "reconnecting", "Stop"},
        {"helper reconnecting", true, "reconnecting", ""},
    };
    for (const ChangeRow& row : rows) {
        SCOPED_TRACE(row.name);
        bvNETTest::NetNamespace ns;
        ASSERT_TRUE(ns.isReady());
        ns.addLink("bvwa0", "198.18.30.1/24");
        ns.ip({"route", "add", "default", "via", "198.18.30.254"});
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
        // The mock web API and the worker pool stay where they were made.
        bvUITest::ScopedNamespaceEntry inNamespace(ns);
        ASSERT_TRUE(inNamespace.entered());
        WatchedLoop loop;
        bvTest::LogCapture log;
        ASSERT_TRUE(wired.connectTunnel());
        ASSERT_TRUE(log.containsText("Watching network interface bvwa0 for changes")) << log.dump();
        if (row.helperReconnecting) {
            wired.reportState(Notification::Reconnecting);
            ASSERT_TRUE(wired.waitForConnectionState("reconnecting"));
            ASSERT_TRUE(wired.lookAgreesWith("reconnecting"));
        }

        ns.addLink("bvwb0", "198.18.31.1/24");
        ns.ip({"route", "replace", "default", "via", "198.18.31.254", "dev", "bvwb0"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return log.contains("ui", "INFO", "Network interfaces changed, stopping VPN service"); }, 10000))
            << log.dump();
        const std::vector<std::string> commands = wired.commandsWithin(500);
        EXPECT_EQ(row.commandAfter, commands.empty() ? std::string() : commands.front());
        EXPECT_EQ(row.stateAfter, wired.connectionState());
        EXPECT_TRUE(wired.lookAgreesWith(row.stateAfter));

        if (row.helperReconnecting) {
            wired.reportConnected();
            EXPECT_TRUE(wired.waitForConnectionState("connected"));
            EXPECT_TRUE(wired.lookAgreesWith("connected"));
        }
    }
}

}  // namespace interfaceChangeTest
