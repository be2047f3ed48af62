/*
 * Tests TorrentRequest against a mock web API. Each test sets the reply for the torrent client
 * list path, performs a request with a session token, and then checks three things: the request
 * status, the parsed clients value (its listRefresh and its identifier/name entries), and the
 * lines captured in the account log. clientData builds the reply's data object, with a second
 * client whose list must be ignored. The last test copies a real binary under a unique name,
 * starts it, and checks that the process enumerator finds it by the identifiers the request
 * returned.
 */
#include <unistd.h>

#include <chrono>
#include <list>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "account/api/bvACCTorrentRequest.h"
#include "components/api/bvAPIRequest.h"
#include "components/os/bvOSProcessEnumerator.h"
#include "tests/account/api/bvACCSignInTestSupport.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

using bvTest::MockWebApi;

namespace {

// Each pair is (identifier, display name), the reverse of the JSON element order. For example,
// ["Deluge","deluge-gtk"] becomes {"deluge-gtk","Deluge"}.
typedef std::list<std::pair<std::string, std::string>> Entries;

const char* const kTorrentListPath = "/v2/torrent_client_list";
// The exact error text that the account log must hold once whenever the data lacks an entry under
// "bv0212".
const char* const kMissingData = "Invalid response. Data object could not be found or is empty.";

// A "data" object listing exeNames (JSON) for this client, with "list_refresh" when given.
std::string clientData(const std::string& exeNames, const std::string& refresh = "86400")
{
    // The "bv9999" client always has an empty list, so any entries read must come from "bv0212".
    // An empty refresh omits the key entirely: clientData("[]", "") yields only the clients
    // object.
    return "{\"clients\":{\"bv9999\":{\"exe_name\":[]},\"bv0212\":{\"exe_name\":" + exeNames + "}}" +
           (refresh.empty() ? "" : ",\"list_refresh\":" + refresh) + "}";
}

// The request sends an empty form with the caller's session, and on success adopts the session
// that the reply issues.
TEST(TorrentRequest, PostsNoFieldsWithTheSession)
{
    bvACCTest::MockService service;
    service.mock.setReply(kTorrentListPath, MockWebApi::success(clientData("[]"), MockWebApi::kIssuesSession));

    bvACC::TorrentRequest request(bvACC::APIToken("session-1"));
    request.perform();

    const MockWebApi::Call call = service.onlyCall();
    EXPECT_TRUE(call.form.empty());
    EXPECT_EQ("session-1", call.session);
    EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status());
    // After perform() the token is no longer "session-1": it is the session the mock reply issued.
    EXPECT_EQ(call.sessionIssued, request.apiToken().toString());
    EXPECT_EQ(0, request.networkCode());
}

TEST(TorrentRequest, ReadsThisClientsList)
{
    // status is compared as an int with request().status(): 0 on success, 2 when the data has no
    // "bv0212" entry. listRefresh keeps only the leading integer digits: "7.9" gives 7 and "1e3"
    // gives 1, not 1000. A missing key gives 0. With "bv0212" absent, "no entry for this client"
    // still reads 60 from list_refresh, while "empty clients" and "empty data" give 0. A "bv0212"
    // object without exe_name succeeds with no entries.
    const struct
    {
        const char* name;
        std::string data;
        int status;
        int listRefresh;
        Entries entries;
        bool missingDataLine;
    } cases[] = {
        {"two clients", clientData("[[\"Transmission\",\"transmission-gtk\"],[\"Deluge\",\"deluge-gtk\"]]"), 0,
         86400, Entries{{"transmission-gtk", "Transmission"}, {"deluge-gtk", "Deluge"}}, false},
        {"fractional refresh", clientData("[]", "7.9"), 0, 7, Entries{}, false},
        {"refresh with exponent", clientData("[]", "1e3"), 0, 1, Entries{}, false},
        {"no refresh", clientData("[]", ""), 0, 0, Entries{}, false},
        {"empty list", clientData("[]"), 0, 86400, Entries{}, false},
        {"no list", "{\"clients\":{\"bv0212\":{\"other\":1}},\"list_refresh\":5}", 0, 5, Entries{}, false},
        // Elements that are not two strings are skipped; a longer one gives its first two.
        {"odd elements",
         clientData("[[\"Solo\"],[],\"qbittorrent\",[\"Vuze\",7],[1,\"x\"],[\"Tixati\",\"tixati\",\"extra\"],"
                    "[\"Deluge\",\"deluge-gtk\"]]"),
         0, 86400, Entries{{"tixati", "Tixati"}, {"deluge-gtk", "Deluge"}}, false},
        {"no entry for this client", "{\"clients\":{\"bv9999\":{\"exe_name\":[[\"A\",\"a\"]]}},\"list_refresh\":60}", 2,
         60, Entries{}, true},
        {"empty clients", "{\"clients\":{},\"list_refresh\":60}", 2, 0, Entries{}, true},
        {"empty data", "{}", 2, 0, Entries{}, true},
    };
    // One mock service serves every case. Each iteration replaces the reply and builds a fresh
    // request and log capture, so the counts are per case.
    bvACCTest::MockService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.mock.setReply(kTorrentListPath, MockWebApi::success(c.data, MockWebApi::kIssuesSession));
        bvTest::LogCapture log;

        bvACC::TorrentRequest request(bvACC::APIToken("session-1"));
        request.perform();

        EXPECT_EQ(c.status, request.request().status());
        EXPECT_EQ(c.listRefresh, request.clients().listRefresh);
        EXPECT_EQ(c.entries, request.clients().entries);
        // The full capture is printed only when the count differs, to show what was logged
        // instead.
        EXPECT_EQ(c.missingDataLine ? 1u : 0u, log.count("account", "ERROR", kMissingData)) << log.dump();
    }
}

// The detector takes the entries whenever the transfer itself succeeded, so
// they are read even when the session cookie is missing.
TEST(TorrentRequest, EntriesStayWhenTheCookieIsMissing)
{
    bvACCTest::MockService service;
    // No kIssuesSession flag, so the reply carries no session cookie even though the transfer
    // succeeds.
    service.mock.setReply(kTorrentListPath, MockWebApi::success(clientData("[[\"Deluge\",\"deluge-gtk\"]]")));
    bvTest::LogCapture log;

    bvACC::TorrentRequest request(bvACC::APIToken("session-1"));
    request.perform();

    // The missing cookie makes the status an invalid response, yet HTTP 200 and the parsed entries
    // are both kept.
    EXPECT_EQ(bvAPI::kStatusInvalidResponse, request.request().status());
    EXPECT_EQ(200, request.request().httpStatus());
    EXPECT_EQ((Entries{{"deluge-gtk", "Deluge"}}), request.clients().entries);
    EXPECT_TRUE(log.contains("account", "WARN", "Could not find session cookie in response")) << log.dump();
    EXPECT_TRUE(log.contains("account", "DEBUG", "TorrentRequest::Impl::handleJSONBody ParseError")) << log.dump();

    // An API error reply leaves the entries empty and logs a different DEBUG line than the cookie
    // case.
    service.mock.setReply(kTorrentListPath, MockWebApi::apiError(20, "Invalid session"));
    bvACC::TorrentRequest refused(bvACC::APIToken("session-1"));
    refused.perform();
    EXPECT_EQ(bvAPI::kStatusAPIError, refused.request().status());
    EXPECT_TRUE(refused.clients().entries.empty());
    EXPECT_TRUE(log.contains("account", "DEBUG", "TorrentRequest::Impl::handleJSONBody failed")) << log.dump();
}

// On Linux an identifier of the list is an executable name: a running program
// named like one is found among the running processes.
TEST(TorrentRequest, IdentifiersMatchRunningExecutables)
{
    bvTest::TempDir dir("bvtorrent");
    // The pid suffix makes the name unique, so no unrelated process can match it.
    const std::string name = "bvtorrent-fake-" + std::to_string(getpid());
    bvTest::copyFile("/bin/sleep", dir.path() / name);

    bvACCTest::MockService service;
    // The first identifier belongs to no running process, so a match must be the copied binary.
    service.mock.setReply(kTorrentListPath, MockWebApi::success(clientData("[[\"Other\",\"bv-not-running\"],[\"Fake\",\"" +
                                                                    name + "\"]]"),
                                                     MockWebApi::kIssuesSession));
    bvACC::TorrentRequest request(bvACC::APIToken("session-1"));
    request.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, request.request().status());
    std::set<std::string> identifiers;
    for (const auto& entry : request.clients().entries)
        identifiers.insert(entry.first);

    // Running the copy with argument 30 keeps it alive well past the 5 s polling window.
    bvTest::FixtureProcess child({(dir.path() / name).string(), "30"});
    bvOS::ProcessEnumerator processes;
    std::string running;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The child may not show up in the process list at once, so the loop polls every 20 ms and
    // gives up after 5 s.
    while (running.empty() && std::chrono::steady_clock::now() < deadline) {
        // Each pass empties and refreshes the enumerator, so findRunning sees the current process
        // list.
        processes.clear();
        processes.refresh();
        // findRunning yields the identifier it matched, or an empty string when none of the set is
        // running.
        running = processes.findRunning(identifiers);
        if (running.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(name, running);
    child.stop(0);
}

}  // namespace
