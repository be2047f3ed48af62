/*
 * Builds a rig in which the application, a HelperDouble on the rig's socket and a loopback
 * MockWebApi stand in for the running program, and offers steps that move the VPN controller to
 * connecting or connected. The constructor redirects the system cache path and the API host to the
 * test's own, installs a discovery answer and an account, connects to the helper and installs a
 * torrent list. The destructor cancels the controller and restores both overrides. aliveCards
 * reports the application's growl widgets.
 */
#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <boost/filesystem/operations.hpp>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "ui/notify/bvUIGrowlWidget.h"

namespace bvUITest {

namespace {


// Two servers of the test's range in Germany, with the cipher settings the
// helper's configuration needs.
std::string discoveryReply()
{
    return R"({"current_time":1800000000,"requester_geo":{"country_code":"DE"},"ips":[)"
           R"({"ip":"198.18.7.10","ports":[443],"udp_ports":[1194],"geo":{"country_code":"DE"}},)"
           R"({"ip":"198.18.7.11","ports":[443],"udp_ports":[1194],"geo":{"country_code":"DE"}}],)"
           R"("config":{"openvpn":{"cipher":"AES-256-GCM","auth":"SHA256",)"
           R"("tls-cipher":"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384","tls-version-min":"1.2"}}})";
}

}  // namespace

const char* const VPNActionRig::kDiscoverPath = "/v2/discover.json";
// The same address as the first server in the discovery reply, on its UDP port.
const bvNET::Endpoint VPNActionRig::kServer(bvNET::IPv4Address::fromString("198.18.7.10"), 1194,
                                            bvNET::IPProtocol::UDP);

// m_helper is built from m_rig's socket path, which requires m_rig to be declared before m_helper.
// The old cache path is saved before the override so that the destructor can put it back.
VPNActionRig::VPNActionRig()
    : m_helper(m_rig.environment().helperSocket()), m_api(bvAPITest::ClientEnvironment::loopbackApi())
{
    // Discovery leaves its cipher settings in the helper's drop folder.
    m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
    boost::filesystem::create_directory(m_systemCache.path() / "client");
    bvAPI::setAPIHost(m_api.host());
    m_api.setReply(kDiscoverPath, bvTest::MockWebApi::success(discoveryReply()));

    app().account = bvACC::VPN::Account(
        bvACC::APIToken("token-1"), bvACC::Device(bvACC::DeviceID("device-7f3a"), bvACC::Password("pass word")),
        bvACC::SubscriberID("user@example.com"), bvACC::RegionCountryCode(""));
    // The account is set before the connection. The outcome is kept rather than asserted and is
    // read through connectedToHelper().
    m_connected = m_rig.connectToHelper();
    m_torrentListTaken = useTorrentClientList("bv-no-client");
}

VPNActionRig::~VPNActionRig()
{
    // The controller is cancelled, then events are pumped so the cancellation's queued steps run
    // while the helper and the mock still exist; only then are the API host and the cache path
    // restored.
    app().vpnConnectionController.cancel();
    m_rig.pump(50);
    bvAPI::resetAPIHost();
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache);
}

std::string VPNActionRig::nextCommand(int timeoutMs)
{
    // A time-out comes back as the string "none", so callers only compare strings.
    return m_helper.nextCommand(timeoutMs).value_or("none");
}

bool VPNActionRig::bringControllerToConnecting()
{
    // Success means the first command the helper receives is Start; any other command, or none at
    // all, counts as failure.
    app().vpnConnectionController.start(app().account.device(), nullptr, true);
    return nextCommand() == "Start";
}

bool VPNActionRig::bringControllerToConnected()
{
    if (!bringControllerToConnecting())
        return false;
    auto connected = std::make_shared<std::atomic<bool>>(false);
    QObject context;
    // DirectConnection runs the slot on whichever thread emits connected, which is why the flag is
    // atomic; the context object disconnects the slot when this method returns.
    QObject::connect(&app().vpnConnectionController, &bvUI::VPNConnectionController::connected, &context,
                     [connected] { *connected = true; }, Qt::DirectConnection);
    // The helper's started notification is performed on the I/O thread.
    app().ioService.post([this] { app().serviceInterface.sigConnected()(kServer); });
    const bool reached = QTest::qWaitFor([&] { return connected->load(); }, 5000);
    // The controller's own "connected" card comes through the event loop.
    m_rig.pump(50);
    // A connected tunnel sends the API to its default host: keep it on the mock.
    bvAPI::setAPIHost(m_api.host());
    return reached;
}

bool VPNActionRig::useTorrentClientList(const std::string& identifier)
{
    // The checker is switched to the real process table because the list names a program to look
    // for among running processes. The log capture then waits up to 10 s for the request's success
    // line, and on time-out fails the test with the captured log.
    m_rig.useRealProcessTable();
    m_api.setReply("/v2/torrent_client_list",
                   bvTest::MockWebApi::success(R"({"clients":{"bv0212":{"exe_name":[["Test client",")" + identifier +
                                               R"("]]}},"list_refresh":86400})",
                                               bvTest::MockWebApi::kIssuesSession));
    bvTest::LogCapture log;
    app().btCheckerController.performTorrentListRequest();
    if (!QTest::qWaitFor([&] { return log.containsText("Request succes"); }, 10000)) {
        ADD_FAILURE() << log.dump();
        return false;
    }
    // The list is taken over on the GUI thread.
    m_rig.pump(50);
    return true;
}

bool VPNActionRig::loadRegions(const std::string& geoList)
{
    m_api.setReply("/v2/geo_list", bvTest::MockWebApi::success(geoList));
    bool loaded = false;
    QObject context;
    // With the default connection and a context object on this thread, the slot always runs on the
    // GUI thread, so a plain bool is enough.
    QObject::connect(&app().regionController, &bvUI::RegionController::setRegionListComplete, &context,
                     [&loaded] { loaded = true; });
    app().regionController.performGeoListRequest();
    return QTest::qWaitFor([&] { return loaded; }, 10000);
}

std::vector<bvTest::MockWebApi::Call> VPNActionRig::discoveryCalls()
{
    std::vector<bvTest::MockWebApi::Call> found;
    // Calls are filtered by path only, in the order in which the mock returns them.
    for (const auto& call : m_api.calls())
        if (call.path == kDiscoverPath)
            found.push_back(call);
    return found;
}

std::vector<Card> aliveCards()
{
    std::vector<Card> cards;
    // Walks every widget of the application and keeps the growl widgets. The title comes from the
    // child label named m_headerLabel and is empty when that label is missing. Position, width and
    // visibility are read from the card's top-level window, so they describe the frame and not the
    // card inside it.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* card = qobject_cast<bvUI::GrowlWidget*>(widget)) {
            const auto* title = card->findChild<QLabel*>("m_headerLabel");
            cards.push_back({title ? title->text() : QString(), card->window()->pos(), card->window()->width(),
                             card->window()->isVisible()});
        }
    return cards;
}

}  // namespace bvUITest
