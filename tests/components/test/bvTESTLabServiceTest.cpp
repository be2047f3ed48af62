/*
 * Checks the lab control clients against a local plain-HTTP server that records every request it
 * receives. Each action must send exactly one POST to its own path with the expected form fields,
 * only a plain 200 with a complete body counts as success, and the lab endpoints are derived from
 * the global lab settings. ScopedLabSettings swaps those settings in for one test and puts the
 * previous ones back when it leaves scope, so one test's settings do not leak into the next.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "components/test/bvTESTFirewallControl.h"
#include "components/test/bvTESTHotspotControl.h"
#include "components/test/bvTESTMockAPIControl.h"
#include "components/test/bvTESTProxyServerControl.h"
#include "components/test/bvTESTSnifferControl.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/fixtures/bvTestHttpsServer.h"

using namespace bvTEST;
using bvTest::HeaderList;
using bvTest::HttpsServer;

namespace {

// Every fake controller in this file is built from these options, so it answers over plain HTTP
// rather than TLS.
HttpsServer::Options plainHttp()
{
    HttpsServer::Options options;
    options.tls = false;
    return options;
}

// A TCP endpoint on the IPv4 local host at the given port, the form each control's constructor
// takes here.
bvNET::Endpoint loopback(int port)
{
    return bvNET::Endpoint(bvNET::IPv4Address::LocalHost, port, bvNET::IPProtocol::TCP);
}

// Lab settings for one test, restored afterwards.
class ScopedLabSettings
{
public:
    // The current settings are copied before the new ones go in, and the destructor installs that
    // copy again; nested instances therefore unwind in reverse order, as
    // EndpointsComeFromTheSettings relies on.
    explicit ScopedLabSettings(const LabSettings& settings) : m_saved(labSettings()) { setLabSettings(settings); }
    ~ScopedLabSettings() { setLabSettings(m_saved); }

private:
    LabSettings m_saved;
};

// Sorting both sides makes the comparison ignore the order in which a control writes its fields,
// while a repeated field still counts twice.
HeaderList sorted(HeaderList fields)
{
    std::sort(fields.begin(), fields.end());
    return fields;
}

}  // namespace

// Only the configure actions are expected to carry host, user and password; with no arguments they
// take them from the settings installed here, and with arguments they send those instead. Every
// other action sends just its own fields.
TEST(LabService, EachActionPostsItsFieldsToItsPath)
{
    HttpsServer controller(plainHttp());
    LabSettings settings;
    settings.host = "lab-host";
    settings.user = "labuser";
    settings.password = "labpass";
    ScopedLabSettings scoped(settings);

    // Constructed with the fake controller's endpoint: that is where they go.
    FirewallControl firewall(loopback(controller.port()));
    ProxyServerControl proxyServer(loopback(controller.port()));
    HotspotControl hotspot(loopback(controller.port()));
    SnifferControl sniffer(loopback(controller.port()));
    MockAPIControl mockAPI(loopback(controller.port()));
    const bvNET::Endpoint device(bvNET::IPv4Address(127, 0, 0, 9), 5000, bvNET::IPProtocol::UDP);
    // The fields a configure call without arguments must send: the values set in the settings
    // above.
    const HeaderList defaults{{"host", "lab-host"}, {"user", "labuser"}, {"password", "labpass"}};

    // Each row holds an action, called through a lambda that captures the controls by reference,
    // and the path and fields the server must see. Ports such as -1 and 65536 are expected to be
    // sent as written and the call still succeeds.
    const struct
    {
        std::function<bool()> action;
        const char* path;
        HeaderList fields;
    } cases[] = {
        {[&] { return firewall.allowRange(1000, 2000); }, "/firewall/allowRange",
         {{"first_port", "1000"}, {"last_port", "2000"}}},
        {[&] { return firewall.blockRange(-1, 65536); }, "/firewall/blockRange",
         {{"first_port", "-1"}, {"last_port", "65536"}}},
        {[&] { return firewall.blockIP(device); }, "/firewall/blockIP", {{"ip", "127.0.0.9"}}},
        {[&] { return firewall.allow(22); }, "/firewall/allow", {{"port", "22"}}},
        {[&] { return firewall.clear(); }, "/firewall/clear", {}},
        {[&] { return firewall.configure(); }, "/firewall", defaults},
        {[&] { return firewall.configure("h", "u", "p"); }, "/firewall", {{"host", "h"}, {"user", "u"}, {"password", "p"}}},
        {[&] { return proxyServer.addUser("ann", "pw"); }, "/squid/addUser", {{"user", "ann"}, {"password", "pw"}}},
        {[&] { return proxyServer.redirectDomain("a.test", "b.test"); }, "/squid/redirectDomain",
         {{"redirects_from", "a.test"}, {"redirects_to", "b.test"}}},
        {[&] { return proxyServer.allowIP(device); }, "/squid/allowIP", {{"ip", "127.0.0.9"}}},
        {[&] { return proxyServer.setPort(3128); }, "/squid/setPort", {{"port", "3128"}}},
        {[&] { return proxyServer.disableAuthentication(); }, "/squid/disableAuthentication", {}},
        {[&] { return hotspot.configure(); }, "/hotspot", defaults},
        {[&] { return hotspot.deAuth(device); }, "/hotspot/deAuth", {{"ip", "127.0.0.9"}}},
        {[&] { return sniffer.addSSL(); }, "/sniffer/addSSL", {}},
        {[&] { return sniffer.configure(); }, "/sniffer", defaults},
        {[&] { return mockAPI.enableMutation("geo_list", "empty"); }, "/mutate/enable",
         {{"api", "geo_list"}, {"mutation", "empty"}}},
        {[&] { return mockAPI.clearMutations("geo_list"); }, "/mutate/clear", {{"api", "geo_list"}}},
        {[&] { return mockAPI.requestUpdate("vpn", "en_US", "3.9.665"); }, "/v1/update",
         {{"product", "vpn"}, {"locale", "en_US"}, {"current_version", "3.9.665"}}},
    };
    for (const auto& c : cases) {
        // Clearing before each action leaves only that action's requests in the list, so the count
        // of one rules out retries or extra calls.
        controller.clearRequests();
        EXPECT_TRUE(c.action()) << c.path;
        const auto requests = controller.requests();
        // ASSERT stops the test before requests[0] is read when no request, or more than one,
        // arrived.
        ASSERT_EQ(1u, requests.size()) << c.path;
        EXPECT_EQ("POST", requests[0].method) << c.path;
        EXPECT_EQ(c.path, requests[0].target);
        EXPECT_EQ(sorted(c.fields), sorted(requests[0].parts)) << c.path;
    }
}

// Only a 200 whose body arrives whole counts as success: a 204, a 403 and a 200 whose connection
// closes before the declared 100 bytes all make clear() return false.
TEST(LabService, AnythingButACleanOkIsAFailure)
{
    HttpsServer controller(plainHttp());
    FirewallControl firewall(loopback(controller.port()));

    bvTest::HttpReply noContent;
    noContent.status = 204;
    noContent.body = "";
    bvTest::HttpReply cutShort;  // 200, but the connection ends before the promised body
    cutShort.headers = {{"Content-Length", "100"}};
    cutShort.transfer = bvTest::HttpReply::Transfer::Close;
    bvTest::HttpReply refused;
    refused.status = 403;

    const struct
    {
        const char* name;
        bvTest::HttpReply reply;
        bool expected;
    } cases[] = {
        {"ok", bvTest::HttpReply(), true},
        {"204", noContent, false},
        {"200 after a transfer error", cutShort, false},
        {"403", refused, false},
    };
    for (const auto& c : cases) {
        // Replies are set per path, so each case replaces the previous reply before clear() sends
        // its request.
        controller.setReply("/firewall/clear", c.reply);
        EXPECT_EQ(c.expected, firewall.clear()) << c.name;
    }

    // Nobody listening.
    const unsigned short closedPort = bvTest::freeLoopbackPort();
    // With no listener the connection fails and clear() must report that as false instead of
    // throwing, since an exception would fail the test.
    EXPECT_FALSE(FirewallControl(loopback(closedPort)).clear());
}

// With empty settings the lab endpoint has the zero address and an action on it fails. Once a
// controller address is set, the lab endpoint uses port 9292 and the mock API port 9191 on that
// address, both over TCP, while the invalid endpoint keeps the zero address with the lab port.
TEST(LabService, EndpointsComeFromTheSettings)
{
    LabSettings settings;
    {
        // The braces end this scope before the address is set below, so the settings from before
        // the test are back in place when the second ScopedLabSettings saves them.
        ScopedLabSettings none(settings);
        EXPECT_EQ(bvNET::IPv4Address::Zero, labEndpoint().ip().ipv4());
        // No lab configured: nothing is sent anywhere, the action fails.
        EXPECT_FALSE(HotspotControl(labEndpoint()).start());
    }
    settings.controllerAddress = "127.0.0.7";
    ScopedLabSettings scoped(settings);
    EXPECT_EQ("127.0.0.7:9292", labEndpoint().toString());
    EXPECT_EQ("127.0.0.7:9191", mockAPIEndpoint().toString());
    EXPECT_EQ(bvNET::IPProtocol::TCP, labEndpoint().protocol());
    EXPECT_EQ("0.0.0.0:9292", invalidEndpoint().toString());
    // The two endpoints differ in port yet count as the same host; the zero address does not match
    // 127.0.0.7.
    EXPECT_TRUE(sameHost(labEndpoint(), mockAPIEndpoint()));
    EXPECT_FALSE(sameHost(labEndpoint(), invalidEndpoint()));
}
