/*
 * Tests the torrent-client checker against a fake process table in a temporary folder, a mock web
 * API serving the client list, a loopback proxy and, in the last test, a real child process. The
 * checker is given a root folder under which proc/<pid>/comm entries name the processes. Its check
 * timer fires first after one second and then every thirty, and each check emits
 * torrentClientDetected or torrentClientNotFound. A separate list timer is started by the first
 * list request with a one-day interval. Only a direct, successful reply that holds a list for this
 * client replaces the built-in table of names.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "account/api/bvACCTorrentRequest.h"
#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/net/http/bvNETProxySettings.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestFileTurn.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/usage/bvUIBTCheckerController.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

// Upper bound for each wait on a check, a reply or a log line.
const int kCheckerWaitMs = 10000;
// Path of the list call on the mock, used both to set its reply and to count its calls.
const char* const kListPath = "/v2/torrent_client_list";

// A process table below a folder of its own: one process per name, known by its
// kernel name.
class FixtureProcessTable
{
public:
    // Process ids count up from 100, one folder each, with a comm file holding the name and a
    // newline.
    explicit FixtureProcessTable(const std::vector<std::string>& names)
    {
        int pid = 100;
        for (const std::string& name : names) {
            const boost::filesystem::path dir = m_root.path() / "proc" / std::to_string(pid++);
            boost::filesystem::create_directories(dir);
            bvTest::writeFile(dir / "comm", name + "\n");
        }
        // Creates proc even for an empty name list, so the table exists but lists no process; a
        // folder without proc stands for no table.
        boost::filesystem::create_directories(m_root.path() / "proc");
    }
    const boost::filesystem::path& root() const { return m_root.path(); }

private:
    bvTest::TempDir m_root{"bvbtproc"};
};

// A "data" object listing exeNames (JSON pairs of display name and identifier)
// for this client.
std::string listData(const std::string& exeNames)
{
    // The list sits under the key bv0212 with a refresh of 86400; replies that have no exe_name
    // under that key hold no list for this client.
    return "{\"clients\":{\"bv0212\":{\"exe_name\":" + exeNames + "}},\"list_refresh\":86400}";
}

// Every URL through one loopback proxy.
class OneProxy : public bvNET::ProxyConfig
{
public:
    explicit OneProxy(uint16_t port) : m_port(port) {}
    bvNET::ProxyList proxiesForUrl(const std::string&) override
    {
        return bvNET::ProxyList{bvNET::ProxyPtr(new bvNET::Proxy("127.0.0.1", m_port))};
    }

private:
    uint16_t m_port;
};

// Starting arms a repeating timer at 1000 ms. Its first timeout reports not found and switches to
// 30000 ms. A second start does not reset the remaining time, and a forced timeout reports again
// even though nothing changed.
TEST(BTCheckerController, ChecksAfterOneSecondThenEveryThirtySeconds)
{
    FixtureProcessTable processes({"bash"});
    // Null for the three collaborators, since these checks need only the process table.
    bvUI::BTCheckerController checker(nullptr, nullptr, nullptr, processes.root());
    QTimer* timer = checker.findChild<QTimer*>("checkTimer");
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(checker.isTorrentClientCheckActive());
    // A coarse timer of 30 s ends on a whole second, so a restart within the
    // same second would look like the running timer; a precise one does not.
    timer->setTimerType(Qt::PreciseTimer);
    QSignalSpy found(&checker, SIGNAL(torrentClientDetected()));
    QSignalSpy notFound(&checker, SIGNAL(torrentClientNotFound()));

    checker.startTorrentClientCheck();
    EXPECT_TRUE(checker.isTorrentClientCheckActive());
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(1000, timer->interval());
    // The first check comes from the timer itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notFound.count() == 1; }, kCheckerWaitMs));
    EXPECT_EQ(30000, timer->interval());
    EXPECT_TRUE(timer->isActive());

    // A second start leaves the running timer where it is.
    const int remaining = timer->remainingTime();
    // Waits until more than 100 ms has run down, so that a restart would show up as a larger
    // remainingTime.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer->remainingTime() < remaining - 100; }, kCheckerWaitMs));
    const int remainingBefore = timer->remainingTime();
    checker.startTorrentClientCheck();
    EXPECT_EQ(30000, timer->interval());
    EXPECT_LE(timer->remainingTime(), remainingBefore);

    // Every check answers, also when nothing changed.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(2, notFound.count());
    EXPECT_EQ(0, found.count());
    EXPECT_EQ(30000, timer->interval());
}

TEST(BTCheckerController, LooksUpTheRunningClientsByIdentifier)
{
    struct Row
    {
        const char* name;
        std::vector<std::string> running;
        bool detected;
        std::string appName;
    };
    // Each row's names are written to a fresh process table. Matching is case-sensitive, and when
    // two listed clients run, the one whose identifier sorts first gives the name.
    const Row rows[] = {
        // "Tribler" sorts before every "com." identifier.
        {"two clients", {"com.bittorrent.BitTorrent", "Tribler", "bash"}, true, "Tribler"},
        {"lower-case xtorrent", {"org.xlife.xtorrent"}, true, "Acquisition"},
        {"upper-case Xtorrent", {"org.xlife.Xtorrent"}, true, "xTorrent"},
        {"case matters", {"tribler", "org.xlife.XTORRENT"}, false, ""},
        {"none", {"bash", "systemd"}, false, ""},
        {"empty process table", {}, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixtureProcessTable processes(row.running);
        bvUI::BTCheckerController checker(nullptr, nullptr, nullptr, processes.root());
        // Both readers look at the table at call time; no check or timer is needed.
        EXPECT_EQ(row.detected, checker.isTorrentClientRunning());
        EXPECT_EQ(row.appName, checker.runningAppName());
    }
}

// A root with no proc folder yields no client, and a check on it emits one not-found.
TEST(BTCheckerController, NoProcessTableFindsNothing)
{
    bvTest::TempDir empty("bvbtnoproc");
    bvUI::BTCheckerController checker(nullptr, nullptr, nullptr, empty.path());
    QSignalSpy notFound(&checker, SIGNAL(torrentClientNotFound()));
    EXPECT_FALSE(checker.isTorrentClientRunning());
    EXPECT_EQ("", checker.runningAppName());
    // The check slot is called by name, without the timer.
    QMetaObject::invokeMethod(&checker, "performTorrentClientCheck");
    EXPECT_EQ(1, notFound.count());
}

class BTCheckerListTest : public ::testing::Test
{
protected:
    // The account carries a session the mock knows, so list calls can be matched to it.
    BTCheckerListTest()
        : account(bvACC::APIToken(mock.addSession("session-1")), bvACC::Device(bvACC::DeviceID("dev-1"), bvACC::Password("pw")),
                  bvACC::SubscriberID("sub-1"), bvACC::RegionCountryCode("us"))
    {
    }

    // Counts only calls to the list path among all the calls the mock recorded.
    size_t listCalls()
    {
        size_t n = 0;
        for (const MockWebApi::Call& call : mock.calls())
            n += call.path == kListPath ? 1 : 0;
        return n;
    }

    MockWebApi mock{&ClientEnvironment::authority()};
    ScopedAPIHost host{mock.host()};
    bvACC::VPN::Account account;
};

// The first request arms a repeating one-day list timer (86400000 ms) and sends one call. A second
// request sends another call with the session, but leaves the running timer alone.
TEST_F(BTCheckerListTest, FirstListRequestStartsTheDailyRefreshAndLaterOnesLeaveIt)
{
    mock.setReply(kListPath, MockWebApi::success(listData("[]"), MockWebApi::kAccountCall));
    FixtureProcessTable processes({});
    bvUI::BTCheckerController checker(nullptr, nullptr, &account, processes.root());
    QTimer* timer = checker.findChild<QTimer*>("listTimer");
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    // A coarse timer of a day ends on a whole second, which hides the restart
    // read below; a precise one ends when it was set to.
    timer->setTimerType(Qt::PreciseTimer);

    // The list timer starts as soon as the request is made, before any reply comes.
    checker.performTorrentListRequest();
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(86400000, timer->interval());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listCalls() == 1; }, kCheckerWaitMs));
    const int remaining = timer->remainingTime();

    QTest::qWait(50);
    checker.performTorrentListRequest();
    // A lower remaining time, read 50 ms later, shows the second request did not restart the
    // timer.
    EXPECT_LT(timer->remainingTime(), remaining);
    EXPECT_EQ(86400000, timer->interval());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listCalls() == 2; }, kCheckerWaitMs));
    EXPECT_EQ("session-1", mock.calls().back().session);
}

TEST_F(BTCheckerListTest, ListRepliesReplaceTheTableOnlyWhenTheyHoldAList)
{
    struct Row
    {
        const char* name;
        MockWebApi::Reply reply;
        std::vector<std::string> running;
        bool accepted;
        std::string appNameAfter;
    };
    // HTTP 502 with a body that is not JSON.
    MockWebApi::Reply badGateway;
    badGateway.status = 502;
    badGateway.json = "bad gateway";
    const std::string deluge = listData(R"([["Deluge","deluge-gtk"]])");
    // A reply is taken only when it succeeds and holds a list under this client's key; its entries
    // then replace the table, so identifiers it leaves out are no longer detected. A refused reply
    // keeps the built-in table, under which the running identifier is still found.
    const Row rows[] = {
        // Built-in identifiers the list leaves out stop being detected; new ones are.
        {"list without transmission", MockWebApi::success(deluge, MockWebApi::kAccountCall),
         {"org.m0k.transmission", "deluge-gtk"}, true, "Deluge"},
        {"only unlisted client running", MockWebApi::success(deluge, MockWebApi::kAccountCall),
         {"org.m0k.transmission"}, true, ""},
        // A built-in identifier keeps its built-in name.
        {"renamed built-in", MockWebApi::success(listData(R"([["Renamed","org.qbittorrent"]])"),
                                                 MockWebApi::kAccountCall),
         {"org.m0k.transmission", "org.qbittorrent"}, true, "qBittorrent"},
        {"empty list", MockWebApi::success(listData("[]"), MockWebApi::kAccountCall),
         {"Tribler"}, true, ""},
        {"invalid session", MockWebApi::apiError(20, "Invalid session", deluge),
         {"org.m0k.transmission"}, false, "Transmission"},
        {"no list for this client",
         MockWebApi::success(R"({"clients":{"bv0212":{"other":1}},"list_refresh":5})", MockWebApi::kAccountCall),
         {"org.m0k.transmission"}, false, "Transmission"},
        {"HTTP error", badGateway, {"org.m0k.transmission"}, false, "Transmission"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mock.setReply(kListPath, row.reply);
        FixtureProcessTable processes(row.running);
        bvUI::BTCheckerController checker(nullptr, nullptr, &account, processes.root());
        // The name before any reply; accepted rows must change it, so that taking the list is
        // visible.
        const std::string before = checker.runningAppName();
        if (row.accepted) {
            ASSERT_NE(before, row.appNameAfter) << "the row shows no change";
        }
        bvTest::LogCapture log;

        checker.performTorrentListRequest();
        if (row.accepted) {
            // Replies are handled asynchronously, so the name is polled until it changes.
            ASSERT_TRUE(QTest::qWaitFor([&] { return checker.runningAppName() == row.appNameAfter; }, kCheckerWaitMs))
                << log.dump();
            EXPECT_EQ(!row.appNameAfter.empty(), checker.isTorrentClientRunning());
        } else {
            // A refused reply shows only through its debug line; a short wait afterwards lets any
            // late change appear before the name is read.
            ASSERT_TRUE(log.waitFor("ui", "DEBUG", "Torrent client list request failed ", kCheckerWaitMs)) << log.dump();
            QTest::qWait(100);
            EXPECT_EQ(row.appNameAfter, checker.runningAppName());
            EXPECT_TRUE(checker.isTorrentClientRunning());
        }
        EXPECT_EQ(1u, listCalls());
        // Cleared so that each row's count starts at zero; the row's reply is set at the start of
        // its turn.
        mock.clearCalls();
    }
}

// The same list fetched through a proxy's tunnel is not taken: only a direct
// answer counts.
TEST_F(BTCheckerListTest, AListThroughAProxyTunnelIsNotTaken)
{
    // The same request is sent directly and through a proxy. Both succeed with equal entries, but
    // isUsableTorrentList accepts only the direct one and rejects the one whose connectStatus of
    // 200 shows a proxy tunnel.
    mock.setReply(kListPath, MockWebApi::success(listData(R"([["Deluge","deluge-gtk"]])"), MockWebApi::kAccountCall));
    bvACC::TorrentRequest direct(account.apiToken());
    direct.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, direct.request().status());
    EXPECT_TRUE(bvUI::isUsableTorrentList(direct));

    bvTest::Tinyproxy proxy{bvTest::Tinyproxy::Options()};
    // Sends every URL through the local proxy while this scope lasts.
    bvNET::ScopedProxySettings settings(bvNET::ProxyConfigPtr(new OneProxy(proxy.port())));
    bvACC::TorrentRequest tunnelled(account.apiToken());
    tunnelled.perform();
    ASSERT_EQ(200, tunnelled.request().connectStatus());
    ASSERT_EQ(bvAPI::kStatusSuccess, tunnelled.request().status());
    EXPECT_EQ(direct.clients().entries, tunnelled.clients().entries);
    EXPECT_FALSE(bvUI::isUsableTorrentList(tunnelled));
}

// A program named like a known client, run by the test, is seen in the real
// process table at the next check and missed after it ended.
TEST(BTCheckerController, DetectsARealProcessNamedLikeAKnownClient)
{
    // The end-to-end client test must never see this program while it connects.
    const bvTest::FileTurn turn(BV_LAB_CLIENT_DRIVER, 400000);
    // The test goes on only once the shared turn is held.
    ASSERT_TRUE(turn.taken());
    bvTest::TempDir dir("bvbtreal");
    const boost::filesystem::path program = dir.path() / "Tribler";
    // A copy of sleep under a known client's name runs as a process whose kernel name is that
    // name.
    bvTest::copyFile("/bin/sleep", program);
    // No root is given, so this checker reads the machine's own process table.
    bvUI::BTCheckerController checker(nullptr, nullptr, nullptr);
    if (checker.isTorrentClientRunning())
        GTEST_SKIP() << "a known client already runs on this machine";
    QSignalSpy found(&checker, SIGNAL(torrentClientDetected()));
    QSignalSpy notFound(&checker, SIGNAL(torrentClientNotFound()));

    // Sleeps 60 seconds, longer than any wait in this test.
    bvTest::FixtureProcess child({program.string(), "60"});
    checker.startTorrentClientCheck();
    // The first check, a second after start, must find the child.
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() + notFound.count() == 1; }, kCheckerWaitMs));
    EXPECT_EQ(1, found.count());
    EXPECT_EQ("Tribler", checker.runningAppName());

    // Once the child has ended, isTorrentClientRunning reads the table afresh and turns false; a
    // forced timeout then emits the single not-found.
    child.stop(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checker.isTorrentClientRunning(); }, kCheckerWaitMs));
    QMetaObject::invokeMethod(checker.findChild<QTimer*>("checkTimer"), "timeout");
    EXPECT_EQ(1, notFound.count());
    EXPECT_EQ(1, found.count());
}

}  // namespace
