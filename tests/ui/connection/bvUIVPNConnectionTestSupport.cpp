/*
 * Wires a real connection controller to a service proxy over a message client and records what
 * comes out of it for the tests. With no helper socket, the client talks over loopback TCP to an
 * in-process message server that stands in for the helper and queues the kind of each command it
 * receives. With a socket, the client talks to a real helper. Either way, messages arriving at the
 * client are restored into commands and performed against the proxy, which drives the controller.
 * The controller's signals are recorded by name, and its state is read back from its log. The
 * network objects are made and destroyed on the IO thread through m_io.call.
 */
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"

#include <sstream>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <boost/filesystem.hpp>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageClientResponder.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace bvUITest {

namespace {

// Added as the "config" field of every discovery reply, after the server list.
const char* const kCipher =
    R"({"openvpn":{"cipher":"AES-256-GCM","auth":"SHA256",)"
    R"("tls-cipher":"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384","tls-version-min":"1.2"}})";


// Serialises with the same bvAPP::save the proxy and responders use, so the rig's notifications
// are restored the way the controller's own traffic is.
std::string save(const bvIPC::Command& command)
{
    std::ostringstream out;
    bvAPP::save(command, out);
    return out.str();
}

using ControllerSignal = void (bvUI::VPNConnectionController::*)();
// Only the signals listed here reach m_signals, so a signal left out is never seen by emitted(),
// signalCount() or waitForSignal().
const std::vector<std::pair<ControllerSignal, const char*>> kSignals{
    {&bvUI::VPNConnectionController::connected, "connected"},
    {&bvUI::VPNConnectionController::disconnected, "disconnected"},
    {&bvUI::VPNConnectionController::reconnecting, "reconnecting"},
    {&bvUI::VPNConnectionController::restarting, "restarting"},
    {&bvUI::VPNConnectionController::noInternetConnectionDetected, "noInternetConnectionDetected"},
    {&bvUI::VPNConnectionController::hotspotDetected, "hotspotDetected"},
    {&bvUI::VPNConnectionController::httpProxyDetected, "httpProxyDetected"},
    {&bvUI::VPNConnectionController::noVPNServersFound, "noVPNServersFound"},
    {&bvUI::VPNConnectionController::noInternetReconnecting, "noInternetReconnecting"},
    {&bvUI::VPNConnectionController::tunnelDriverLoadError, "tunnelDriverLoadError"},
    {&bvUI::VPNConnectionController::vpnAuthFailed, "vpnAuthFailed"},
    {&bvUI::VPNConnectionController::vpnFatalError, "vpnFatalError"},
    {&bvUI::VPNConnectionController::connectedByAnotherUser, "connectedByAnotherUser"},
    {&bvUI::VPNConnectionController::updateStarted, "updateStarted"},
    {&bvUI::VPNConnectionController::updateError, "updateError"},
    {&bvUI::VPNConnectionController::serviceUnresponsive, "serviceUnresponsive"},
    {&bvUI::VPNConnectionController::tunnelLostWithHelper, "tunnelLostWithHelper"},
    {&bvUI::VPNConnectionController::updateUnanswered, "updateUnanswered"},
    {&bvUI::VPNConnectionController::overdueStopConfirmed, "overdueStopConfirmed"}};

}  // namespace

const char* const ControllerRig::kDiscoverPath = "/v2/discover.json";

std::string discoveryReply(const std::vector<std::string>& addresses, const std::string& countryCode)
{
    std::string ips;
    for (const auto& address : addresses) {
        ips += std::string(ips.empty() ? "" : ",") + R"({"ip":")" + address +
               R"(","ports":[443],"udp_ports":[1194],"geo":{"country_code":")" + countryCode + R"("}})";
    }
    return R"({"current_time":1800000000,"requester_geo":{"country_code":"DE"},"ips":[)" + ips +
           R"(],"config":)" + kCipher + "}";
}

// An empty helperSocket means the in-process server plays the helper, and m_toHelper is false.
ControllerRig::ControllerRig(const std::string& helperSocket)
    : m_api(bvAPITest::ClientEnvironment::loopbackApi()), m_toHelper(!helperSocket.empty())
{
    // Discovery leaves its cipher settings in the helper's drop folder.
    m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
    // The previous path is kept in m_oldSystemCache so the destructor can put it back.
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
    boost::filesystem::create_directory(m_systemCache.path() / "client");
    bvAPI::setAPIHost(m_api.host());

    // The pop below waits up to five seconds for sigConnected, and its result is not checked.
    bvIPCTest::EventQueue<bool> connected;
    m_io.call([&] {
        m_server = std::make_unique<bvIPC::MessageServer>(m_io.io());
        // Runs on the IO thread. Bodies that do not restore are dropped, and only Start, Stop,
        // Cancel and PerformUpdate are queued; any other command leaves no trace.
        m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID, const std::string& body) {
            std::istringstream in(body);
            boost::shared_ptr<bvIPC::Command> command;
            if (!bvAPP::restore(command, in) || !command)
                return;
            if (auto start = boost::dynamic_pointer_cast<bvVPN::StartCommand>(command)) {
                // lastStart() reads m_lastStart from the test's thread, hence the mutex.
                std::lock_guard<std::mutex> lock(m_startMutex);
                m_lastStart = *start;
                m_commands.push("Start");
            } else if (boost::dynamic_pointer_cast<bvVPN::StopCommand>(command)) {
                m_commands.push("Stop");
            } else if (boost::dynamic_pointer_cast<bvVPN::CancelCommand>(command)) {
                m_commands.push("Cancel");
            } else if (boost::dynamic_pointer_cast<bvVPN::PerformUpdateCommand>(command)) {
                m_commands.push("PerformUpdate");
            }
        });
        m_client = std::make_unique<bvIPC::MessageClient>(m_io.io());
        m_client->sigConnected().connect([&connected] { connected.push(true); });
        // Each disconnect of the client counts as one lost session, which the road test reads
        // through sessionsLost().
        m_client->sigDisconnected().connect([this] { ++m_sessionsLost; });
        m_client->sigMessageReceived().connect([this](const std::string& body) { perform(body); });
        if (helperSocket.empty()) {
            // Port 0 lets the system choose, and tcpPort() then gives the port actually bound.
            m_server->startTCP(0);
            m_client->connectTCP(m_server->tcpPort());
        } else {
            m_client->connectLocal(helperSocket);
        }
        m_proxy = std::make_unique<bvVPN::ServiceInterface>(*m_client, bvIPC::CommandSerializer(&bvAPP::save));
    });
    connected.pop(std::chrono::seconds(5));

    // The icon's geometry is set before the controller is built on top of it.
    m_icon.setGeometryForTesting(iconGeometry(), true);
    m_controller = std::make_unique<bvUI::VPNConnectionController>(*m_proxy, &m_notifications, &m_icon, &m_banner,
                                                                   &m_reachability);
    for (const auto& signal : kSignals) {
        const std::string name = signal.second;
        // With m_context as receiver, the lambda runs on m_context's thread. When a signal is
        // queued, it is only recorded once events are processed, which is why emitted() and
        // clearSignals() process events first.
        QObject::connect(m_controller.get(), signal.first, &m_context, [this, name] { m_signals.push_back(name); });
    }
}

ControllerRig::~ControllerRig()
{
    // The controller goes first: its discovery may still be running on the pool.
    m_controller->cancel();
    pumpEvents(50);
    // The proxy goes before the client it was built on, and all three go on the IO thread that
    // made them, before that thread stops.
    m_io.call([this] {
        m_proxy.reset();
        m_client.reset();
        m_server.reset();
    });
    m_io.stop();
    m_controller.reset();
    dropCards();
    // Puts back the system cache path saved in the constructor.
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache);
}

// With no helper, the reply goes back through the in-process server to client id 0. With a helper,
// it goes through the client. In both cases the proxy is registered as an interface so the
// command's perform reaches it.
void ControllerRig::perform(const std::string& body)
{
    std::istringstream in(body);
    boost::shared_ptr<bvIPC::Command> command;
    if (!bvAPP::restore(command, in) || !command)
        return;
    if (!m_toHelper) {
        bvIPC::MessageServerResponder responder(*m_server, 0, bvIPC::CommandSerializer(&bvAPP::save));
        responder.interfaces().addInterface(m_proxy.get());
        command->perform(responder);
    } else {
        bvIPC::MessageClientResponder responder(*m_client, bvIPC::CommandSerializer(&bvAPP::save));
        responder.interfaces().addInterface(m_proxy.get());
        command->perform(responder);
    }
}

// Reads the latest logged state change. For a message ending in "Discovering ==> Connected)", from
// points just past " ==> ", and the length drops the closing parenthesis, giving "Connected". With
// nothing logged, the state is "Stopped".
std::string ControllerRig::state() const
{
    const auto lines = m_log.find("VPN connection state changed (", "ui", "DEBUG");
    if (lines.empty())
        return "Stopped";
    const std::string& message = lines.back().message;
    const auto from = message.find(" ==> ") + 5;
    return message.substr(from, message.size() - from - 1);
}

// Processing events first lets queued signal deliveries land before the copy is taken.
std::vector<std::string> ControllerRig::emitted()
{
    QCoreApplication::processEvents();
    return m_signals;
}

void ControllerRig::clearSignals()
{
    QCoreApplication::processEvents();
    m_signals.clear();
}

// Counts everything recorded since the last clearSignals(), so times is cumulative. Asking for 2
// "connected" after one earlier connect waits for just one more.
bool ControllerRig::waitForSignal(const std::string& name, int times, int timeoutMs)
{
    return QTest::qWaitFor([&] { return signalCount(name) >= times; }, timeoutMs);
}

bool ControllerRig::waitForCalls(size_t count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_api.calls().size() >= count; }, timeoutMs);
}

int ControllerRig::signalCount(const std::string& name)
{
    return static_cast<int>(std::count(m_signals.begin(), m_signals.end(), name));
}

// Each poll pops with zero wait, and qWaitFor processes events between polls.
boost::optional<std::string> ControllerRig::nextCommand(int timeoutMs)
{
    // The GUI thread keeps running meanwhile: discovery results arrive through it.
    boost::optional<std::string> command;
    // No command within the time is an empty answer, which the caller checks
    // (a zero timeout asks whether one is there at all).
    (void)QTest::qWaitFor([&] { return (command = m_commands.pop(std::chrono::milliseconds(0))).is_initialized(); },
                          timeoutMs);
    return command;
}

boost::optional<bvVPN::StartCommand> ControllerRig::lastStart()
{
    std::lock_guard<std::mutex> lock(m_startMutex);
    return m_lastStart;
}

void ControllerRig::notifyConnected(const bvNET::Endpoint& endpoint)
{
    // The body is serialised on the calling thread, and only the send runs on the IO thread.
    const std::string body = save(bvVPN::StartedNotificationCommand(endpoint));
    m_io.call([&] { m_server->sendMessage(body); });
}

void ControllerRig::notifyState(int type)
{
    const std::string body =
        save(bvVPN::ConnectionStateNotificationCommand(static_cast<bvVPN::ConnectionStateNotificationCommand::Type>(type)));
    m_io.call([&] { m_server->sendMessage(body); });
}

void ControllerRig::pumpEvents(int ms) { QTest::qWait(ms); }

std::vector<SeenCard> ControllerRig::cards()
{
    // Letting the event loop run once applies pending shows and hides before the widgets are read.
    pumpEvents(0);
    return aliveCards();
}

void ControllerRig::dropCards() { bvUITest::dropCards(m_notifications); }

// On-screen cards are inserted at the front, so all visible cards come before hidden ones, in the
// reverse of the order allWidgets gives them. A card lacking a label gets an empty string for it.
std::vector<SeenCard> aliveCards()
{
    std::vector<SeenCard> cards;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* card = qobject_cast<bvUI::GrowlWidget*>(widget);
        if (!card)
            continue;
        const auto* title = card->findChild<QLabel*>("m_headerLabel");
        const auto* text = card->findChild<QLabel*>("m_detailsLabel");
        SeenCard seen{title ? title->text() : QString(), text ? bvUI::givenText(text) : QString(),
                      card->window()->pos(), card->window()->width(),
                      card->window()->isVisible()};
        if (seen.onScreen)
            cards.insert(cards.begin(), seen);
        else
            cards.push_back(seen);
    }
    return cards;
}

void dropCards(bvUI::NotificationManager& notifications)
{
    // Suppression is lifted first.
    notifications.setSuppressed(false);
    notifications.clear();
    // The frames go from the event loop.
    QTest::qWait(0);
    QTest::qWait(0);
}

}  // namespace bvUITest
