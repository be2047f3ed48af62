// The connection controller's fixture: the real service proxy, a message server
// standing in for the helper, and the mock web API's discovery over TLS.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace bvUITest {

using bvNET::Endpoint;
using bvNET::IPv4Address;
namespace IPProtocol = bvNET::IPProtocol;
using Notification = bvVPN::ConnectionStateNotificationCommand;
using bvUITest::ControllerRig;
using bvUITest::discoveryReply;
using bvTest::MockWebApi;

// Both addresses go into the default discovery reply; kFirstEndpoint is built from the first one,
// so a reported connection matches a discovered server.
inline const char* const kFirstServer = "198.18.7.10";
inline const char* const kSecondServer = "198.18.7.11";
inline const Endpoint kFirstEndpoint(IPv4Address::fromString(kFirstServer), 1194, IPProtocol::UDP);
// kCommandWaitMs bounds the wait for a command to reach the helper. kQuietMs is how long queued
// events are left to run when nothing specific is awaited.
constexpr int kCommandWaitMs = 10000;
constexpr int kQuietMs = 300;

// A successful discovery reply naming both servers; latencyMs delays the answer, which reach()
// uses to hold the controller in discovery.
inline MockWebApi::Reply servers(int latencyMs = 0)
{
    MockWebApi::Reply reply = MockWebApi::success(discoveryReply({kFirstServer, kSecondServer}));
    reply.latencyMs = latencyMs;
    return reply;
}

class ControllerTest : public ::testing::Test
{
protected:
    // Every test begins with the undelayed two-server reply installed.
    void SetUp() override { rig.api().setReply(ControllerRig::kDiscoverPath, servers()); }

    // A null region passes no region code; a given region is wrapped in a RegionCountryCode that
    // lives until the call returns.
    void start(const char* region = nullptr)
    {
        const bvACC::RegionCountryCode code(region ? region : "");
        rig.controller().start(rig.device, region ? &code : nullptr, true);
    }

    // Brings the controller into the named state the way the client would.
    void reach(const std::string& state)
    {
        if (state == "Stopped")
            return;
        if (state == "DiscoveringVPNServers") {
            // With the reply delayed 4000 ms, discovery is still pending when reach returns, and
            // no command has been sent yet.
            rig.api().setReply(ControllerRig::kDiscoverPath, servers(4000));
            start();
            return;
        }
        start();
        ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        if (state == "ConnectingToVPNServer")
            return;
        if (state == "Cancelling") {
            rig.controller().cancel();
            ASSERT_EQ("Cancel", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
            return;
        }
        rig.notifyConnected(kFirstEndpoint);
        ASSERT_TRUE(rig.waitForSignal("connected"));
        bvAPI::setAPIHost(rig.api().host());  // connecting put the default host back
        if (state == "Connected")
            return;
        // Both Stopping and Restarting must send Stop to the helper; any other name reaching here
        // calls neither, and the assertion below then fails.
        if (state == "Stopping")
            rig.controller().stop();
        else if (state == "Restarting")
            rig.controller().restart();
        ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    }

    ControllerRig rig;
};

}  // namespace bvUITest
