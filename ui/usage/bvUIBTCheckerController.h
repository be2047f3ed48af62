#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <QObject>
#include <QString>
#include <QTimer>
#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include "components/os/bvOSProcessEnumerator.h"

namespace bvACC {
class TorrentRequest;
namespace VPN {
class Account;
}
}  // namespace bvACC

namespace bvUI {

class MainThreadDispatcher;
class NotificationManager;
class SystemIconViewController;

// Whether a finished list request may replace the table: the call itself
// succeeded directly (no proxy tunnel) and named a list for this client.
bool isUsableTorrentList(const bvACC::TorrentRequest& request);

// Finds out whether a known torrent or download client is running: compares the
// names of the running programs with a table of known clients, seeded with a
// built-in list and replaced by the web API's list. Once started it checks 1
// second later and then every 30 seconds; the list is fetched again once a day.
// Use on the GUI thread; the table changes there only.
class BTCheckerController : public QObject
{
    Q_OBJECT
public:
    // The first two are not used. The account is not owned. processRoot is where
    // the process table is read ("/" on a running system).
    BTCheckerController(NotificationManager* notificationManager, SystemIconViewController* iconViewController,
                        bvACC::VPN::Account* account, const boost::filesystem::path& processRoot = "/");
    ~BTCheckerController() override;

    void startTorrentClientCheck();
    void stopTorrentClientCheck();
    bool isTorrentClientCheckActive() const { return m_checkActive; }
    void stopTimer();
    int checkInterval() const { return m_checkInterval; }
    void setCheckInterval(int seconds) { m_checkInterval = seconds; }

    // Reads the process table below `root` from now on.
    void setProcessRoot(const boost::filesystem::path& root);

    bool isTorrentClientRunning();
    // The display name of the running known client whose identifier sorts first
    // by byte value; "" when none runs.
    std::string runningAppName();

signals:
    void networkErrorOccurred();
    void invalidAPISession(const QString& message);
    void torrentClientDetected();
    void torrentClientNotFound();

public slots:
    void onNetworkErrorOccurred();
    void performTorrentListRequest();

private slots:
    void performTorrentClientCheck();
    void performTorrentClientAPICall();

private:
    typedef std::list<std::pair<std::string, std::string>> ClientList;

    void startTimer();
    void addKnownClient(const std::string& identifier, const std::string& displayName,
                        std::set<std::string>& identifiers);
    void replaceKnownClients(const ClientList& clients);

    bvACC::VPN::Account* m_account;
    bool m_firstRun = true;
    bool m_checkActive = false;
    int m_checkInterval = 30;
    QTimer m_checkTimer;
    QTimer m_listTimer;
    bvOS::ProcessEnumerator m_processes;
    std::set<std::string> m_knownIdentifiers;
    // Every pair ever registered; the name index keeps each identifier's first name.
    ClientList m_registeredClients;
    std::map<std::string, std::string> m_displayNames;
    boost::shared_ptr<MainThreadDispatcher> m_dispatcher;
};

}  // namespace bvUI
