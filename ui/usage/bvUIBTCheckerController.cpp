/*
 * Detects running torrent clients by reading the process table and matching it against a set of
 * known identifiers, each with a display name. The set starts from the built-in list and is
 * replaced by the web API's list. performTorrentListRequest submits a task whose completion runs
 * on a worker and hands the list back through the dispatcher to replaceKnownClients on the GUI
 * thread. The check timer fires once after 1 second and is then re-armed at m_checkInterval; each
 * check emits torrentClientDetected or torrentClientNotFound.
 */
#include "ui/usage/bvUIBTCheckerController.h"

#include <QDebug>
#include <QPointer>
#include <boost/make_shared.hpp>

#include "account/api/bvACCTorrentRequest.h"
#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/usage/bvUIKnownTorrentClients.h"
#include "ui/platform/bvUILogging.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvUI {

namespace {

// One day in milliseconds: 24 × 60 × 60 × 1000.
const int kListPeriodMs = 86400000;

typedef bvAPI::RequestTask<bvACC::TorrentRequest> TorrentTask;

// Deleted from its own thread's event loop, whichever thread lets go last.
boost::shared_ptr<MainThreadDispatcher> makeDispatcher()
{
    return boost::shared_ptr<MainThreadDispatcher>(new MainThreadDispatcher,
                                                   [](MainThreadDispatcher* d) { d->deleteLater(); });
}

}  // namespace

// An API error (an invalid session answers with HTTP 200) or a reply without
// this client's list would otherwise empty the table and switch detection off
// until the next day.
bool isUsableTorrentList(const bvACC::TorrentRequest& request)
{
    const bvAPI::Request& call = request.request();
    // All five must hold: an invalid session answered with HTTP 200 fails on status(), and a
    // success that names no list for this client fails on listed.
    return call.networkCode() == 0 && call.httpStatus() == 200 && call.connectStatus() == 0 &&
           call.status() == bvAPI::kStatusSuccess && request.clients().listed;
}

BTCheckerController::BTCheckerController(NotificationManager*, SystemIconViewController*,
                                         bvACC::VPN::Account* account, const boost::filesystem::path& processRoot)
    : m_account(account), m_checkTimer(this), m_listTimer(this), m_processes(processRoot),
      m_dispatcher(makeDispatcher())
{
    m_checkTimer.setObjectName("checkTimer");
    m_listTimer.setObjectName("listTimer");
    connect(&m_checkTimer, SIGNAL(timeout()), this, SLOT(performTorrentClientCheck()));
    connect(&m_listTimer, SIGNAL(timeout()), this, SLOT(performTorrentListRequest()));
    connect(this, SIGNAL(networkErrorOccurred()), this, SLOT(onNetworkErrorOccurred()));
    // Each built-in entry goes into both the identifier set and the name index, so every seeded
    // identifier has a name.
    for (std::size_t i = 0; i < kBuiltInTorrentClientCount; ++i)
        addKnownClient(kBuiltInTorrentClients[i].identifier, kBuiltInTorrentClients[i].displayName,
                       m_knownIdentifiers);
}

BTCheckerController::~BTCheckerController() = default;

void BTCheckerController::startTorrentClientCheck()
{
    BV_LOG_DEBUG(getLogger(), "Starting torrent client detection");
    m_checkActive = true;
    startTimer();
}

void BTCheckerController::stopTorrentClientCheck()
{
    BV_LOG_DEBUG(getLogger(), "Stopping torrent client detection");
    m_checkActive = false;
    m_checkTimer.stop();
}

void BTCheckerController::setProcessRoot(const boost::filesystem::path& root)
{
    // The next check reads below the new root.
    m_processes = bvOS::ProcessEnumerator(root);
}

void BTCheckerController::stopTimer()
{
    m_checkTimer.stop();
}

void BTCheckerController::startTimer()
{
    // Leaves a running timer alone, so repeated starts do not reset its period.
    if (m_checkTimer.isActive())
        return;
    // The first start fires after 1000 ms; once a check has run, a restart after
    // stopTorrentClientCheck waits m_checkInterval seconds, 30000 ms by default.
    const int seconds = m_firstRun ? 1 : m_checkInterval;
    qDebug().nospace() << "interval: " << seconds << " seconds";
    m_checkTimer.start(seconds * 1000);
}

bool BTCheckerController::isTorrentClientRunning()
{
    m_processes.clear();
    m_processes.refresh();
    if (!m_processes.isAnyRunning(m_knownIdentifiers))
        return false;
    BV_LOG_DEBUG(getLogger(), "Known BT client found");
    return true;
}

std::string BTCheckerController::runningAppName()
{
    BV_LOG_INFO(getLogger(), "Performing BT client lookup");
    m_processes.clear();
    m_processes.refresh();
    const std::string identifier = m_processes.findRunning(m_knownIdentifiers);
    if (identifier.empty())
        return std::string();
    // addKnownClient gives each identifier it puts in the known set an entry here.
    return m_displayNames[identifier];
}

void BTCheckerController::performTorrentClientCheck()
{
    if (m_firstRun) {
        // The 1-second first tick is replaced by the regular period, read from m_checkInterval at
        // this moment.
        m_firstRun = false;
        m_checkTimer.stop();
        m_checkTimer.start(m_checkInterval * 1000);
    }
    if (isTorrentClientRunning()) {
        BV_LOG_INFO(getLogger(), "===emit torrentClientDetected=====");
        emit torrentClientDetected();
    } else {
        emit torrentClientNotFound();
    }
}

void BTCheckerController::performTorrentListRequest()
{
    // Explicit requests leave the daily schedule where it is.
    if (!m_listTimer.isActive())
        m_listTimer.start(kListPeriodMs);
    BV_LOG_INFO(getLogger(), "BTCheckerController::performTorrentListRequest");
    if (!m_account) {
        BV_LOG_WARN(getLogger(), "Torrent client list request skipped: no account");
        return;
    }
    auto task = boost::make_shared<TorrentTask>(boost::make_shared<bvACC::TorrentRequest>(m_account->apiToken()));
    // The handler runs on a worker: it reaches the checker only through the
    // dispatcher, and only while the checker still exists.
    const boost::shared_ptr<MainThreadDispatcher> dispatcher = m_dispatcher;
    const QPointer<BTCheckerController> self(this);
    // Runs on a worker; an unusable reply returns here and the current table stays.
    task->sigCompleted.connect([dispatcher, self](bvACC::TorrentRequest& request) {
        BV_LOG_INFO(getLogger(), "===BTCheckerController::onRequestSent====");
        if (!isUsableTorrentList(request)) {
            BV_LOG_DEBUG(getLogger(), "Torrent client list request failed ");
            return;
        }
        BV_LOG_INFO(getLogger(), "Request succes ");
        // Copied into the posted call, which runs later on the GUI thread.
        const ClientList clients = request.clients().entries;
        dispatcher->post([self, clients] {
            if (self)
                self->replaceKnownClients(clients);
        });
    });
    task->submit();
}

void BTCheckerController::performTorrentClientAPICall()
{
    BV_LOG_INFO(getLogger(), "Torrent client list api TIMEOUT ");
    performTorrentListRequest();
}

void BTCheckerController::onNetworkErrorOccurred()
{
    // Nothing emits networkErrorOccurred; the connection is kept for callers that name it.
}

void BTCheckerController::replaceKnownClients(const ClientList& clients)
{
    std::set<std::string> identifiers;
    for (const auto& client : clients)
        addKnownClient(client.first, client.second, identifiers);
    // Swapped in whole: the new set holds only the API's identifiers, so built-in clients that the
    // list leaves out are no longer detected, while their names stay in the index.
    m_knownIdentifiers.swap(identifiers);
}

void BTCheckerController::addKnownClient(const std::string& identifier, const std::string& displayName,
                                         std::set<std::string>& identifiers)
{
    // Every call appends here, including identifiers repeated by later lists.
    m_registeredClients.emplace_back(identifier, displayName);
    identifiers.insert(identifier);
    m_displayNames.emplace(identifier, displayName);  // the first name stays
}

}  // namespace bvUI
