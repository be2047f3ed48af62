/*
 * Tests NCSI, which fetches each configured page and compares its body with the expected text,
 * classifying the network as Passed, Hotspot, TimedOut or ProxyAuthenticationRequired, and
 * NCSITask, which runs the same check for the default page on a thread pool. Pages are served by
 * loopback HttpsServer instances in plain HTTP, and outcomes are read from the results, the
 * server's request list and captured log lines. ScopedTestPageHost and CredentialsSource change
 * process-wide state, the page host setting and the credentials signal, and restore it when they
 * go out of scope. drawnWaits recovers each fetch's timeout from its DEBUG line. Tests that leave
 * a fetch running must end with endDetachedFetch.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <memory>
#include <set>

#include <boost/make_shared.hpp>
#include <boost/signals2/connection.hpp>
#include <gtest/gtest.h>

#include "components/net/bvNETNCSI.h"
#include "components/net/bvNETNCSITask.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETProxyCredentialsManager.h"
#include "tests/components/net/http/bvNETHttpTestSupport.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvNET;
using bvTest::HttpReply;
using bvTest::HttpsServer;

namespace {

// The probe compares bodies byte for byte, so even a trailing line end counts as a mismatch.
const std::string kPage = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

HttpsServer::Options plainHttp()
{
    HttpsServer::Options options;
    // The test URLs are plain http, so the fixture must not expect a TLS handshake.
    options.tls = false;
    return options;
}

HttpReply reply(int status, const std::string& body, const bvTest::HeaderList& headers = {})
{
    HttpReply r;
    r.status = status;
    r.body = body;
    r.headers = headers;
    return r;
}

// Points the built-in page at a loopback server for one test.
class ScopedTestPageHost
{
public:
    // m_saved is taken before the change, so the destructor restores whatever settings the process
    // had; every other field stays at its default until then.
    explicit ScopedTestPageHost(const std::string& host) : m_saved(NCSI::settings())
    {
        NCSISettings settings;
        settings.testPageHost = host;
        NCSI::setSettings(settings);
    }
    ~ScopedTestPageHost() { NCSI::setSettings(m_saved); }

private:
    NCSISettings m_saved;
};

// Answers every credentials request of the process with the given credentials.
class CredentialsSource
{
public:
    // m_calls is declared before m_connection, so it exists before the handler can run; members
    // are destroyed in reverse order, so the connection is dropped before the counter goes.
    CredentialsSource(const std::string& user, const std::string& password)
        : m_connection(ProxyCredentialsManager::sigCredentialsRequired().connect(
              [this, user, password](const Proxy&, ProxyCredentialsPtr& credentials) {
                  ++m_calls;
                  // Any credentials already set by an earlier handler are replaced, so these are
                  // the ones the probe uses.
                  credentials.reset(new ProxyCredentials(user, password));
              }))
    {
    }
    int calls() const { return m_calls; }

private:
    std::atomic<int> m_calls{0};
    boost::signals2::scoped_connection m_connection;
};

// Each fetch logs "HttpProber: timeout of <ms>" at DEBUG; stoi stops at the first non-digit, so a
// unit after the number is dropped, e.g. "timeout of 5000ms" gives 5000.
std::vector<int> drawnWaits(const bvTest::LogCapture& log)
{
    std::vector<int> waits;
    for (const bvTest::LogLine& line : log.find("HttpProber: timeout of ", "net", "DEBUG"))
        waits.push_back(std::stoi(line.message.substr(std::string("HttpProber: timeout of ").size())));
    return waits;
}

// A fetch left behind by a timeout or an interruption goes on on its own thread:
// stop its server and wait until it has given up, so it ends before the test does.
void endDetachedFetch(std::unique_ptr<HttpsServer>& server, const bvTest::LogCapture& log)
{
    // With the server gone the leftover fetch fails; its status warning shows that it has given up
    // before the abandoned fetches are joined, each wait capped at 20 s.
    server.reset();
    EXPECT_TRUE(log.waitFor("net", "WARN", "HttpProber: Response had the following status", 20000)) << log.dump();
    EXPECT_TRUE(bvNET::NCSI::joinAbandonedFetches(20000));
}

}  // namespace

TEST(NCSI, ClassifiesWhatThePageAnswers)
{
    HttpsServer server(plainHttp());
    const std::string longBody(1000, 'x');
    const struct
    {
        const char* name;
        HttpReply answer;
        NCSI::Result expected;
        const char* logged;
    } cases[] = {
        {"exact body", reply(200, kPage), NCSI::Passed, nullptr},
        {"body and a line end", reply(200, kPage + "\n"), NCSI::Hotspot,
         "HttpProber: Response data mismatch. Got back: <HTML>"},
        {"long portal page", reply(200, longBody), NCSI::Hotspot, nullptr},
        {"redirect to a login page", reply(302, "", {{"Location", "http://127.0.0.1:1/login"}}), NCSI::Hotspot,
         "HttpProber: Response had the following status: error: 0 connectStatus: 0 httpStatus: 302"},
        {"407 on a direct transfer", reply(407, kPage, {{"Proxy-Authenticate", "Basic realm=x"}}), NCSI::Hotspot,
         "HttpProber: Proxy authentication required."},
        {"server error", reply(500, kPage), NCSI::Hotspot, nullptr},
    };
    for (const auto& c : cases) {
        server.setReply("/page", c.answer);
        server.clearRequests();
        // A fresh log capture and NCSI per case, so log lines and results cannot leak from one
        // case into the next.
        bvTest::LogCapture log;
        NCSI ncsi;
        ncsi.setTimeout(5000);
        ncsi.addResource(server.url("/page"), kPage);
        EXPECT_EQ(c.expected, ncsi.test()) << c.name;
        EXPECT_EQ(c.expected, ncsi.result()) << c.name;
        EXPECT_FALSE(ncsi.proxy()) << c.name;
        EXPECT_EQ(1u, server.requests().size()) << c.name;  // a redirect is not followed
        if (c.logged) {
            EXPECT_TRUE(log.containsText(c.logged)) << c.name << "\n" << log.dump();
        }
        // Setting the timeout replaces the drawn wait, so exactly one fetch logs exactly 5000.
        EXPECT_EQ(std::vector<int>{5000}, drawnWaits(log)) << c.name;
    }
    // A mismatching body is logged with its first 256 characters only.
    server.setReply("/page", reply(200, longBody));
    bvTest::LogCapture log;
    NCSI ncsi;
    ncsi.addResource(server.url("/page"), kPage);
    ncsi.test();
    EXPECT_TRUE(log.contains("net", "WARN", "HttpProber: Response data mismatch. Got back: " + longBody.substr(0, 256)));
    // The 257-character prefix must be absent, so the logged body stops at 256 characters.
    EXPECT_FALSE(log.containsText(longBody.substr(0, 257)));
}

// Whoever answers plain HTTP chooses the body: the probe reads no more than a
// page can hold and refuses the rest, an endless one as soon as its limit is hit.
TEST(NCSI, RefusesAnAnswerLongerThanItsLimit)
{
    HttpsServer server(plainHttp());
    const size_t limit = NCSI::kMaxBodyBytes;
    // An expected page longer than kMaxBodyBytes, used in the last row.
    const std::string longPage = bvTest::generatedBody(limit + 100);
    HttpReply endless;
    endless.endless = true;
    endless.transfer = HttpReply::Transfer::Close;
    HttpReply endlessChunks = endless;
    endlessChunks.transfer = HttpReply::Transfer::Chunked;
    struct Row
    {
        const char* name;
        HttpReply answer;
        std::string expectedBody;
        NCSI::Result result;
        bool refused;
    };
    // A body exactly at the limit is read whole and only mismatches; one byte more, or a body that
    // never ends, is refused; an expected page longer than the limit is still read in full and
    // passes.
    const Row rows[] = {
        {"a body at the limit", reply(200, std::string(limit, 'x')), kPage, NCSI::Hotspot, false},
        {"one byte beyond the limit", reply(200, std::string(limit + 1, 'x')), kPage, NCSI::Hotspot, true},
        {"an endless body", endless, kPage, NCSI::Hotspot, true},
        {"endless chunks", endlessChunks, kPage, NCSI::Hotspot, true},
        {"an expected page longer than the limit", reply(200, longPage), longPage, NCSI::Passed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.setReply("/page", row.answer);
        bvTest::LogCapture log;
        NCSI ncsi;
        // With a 5000 ms wait, finishing under 4000 ms shows the refusal happened as soon as the
        // limit was hit.
        ncsi.setTimeout(5000);
        ncsi.addResource(server.url("/page"), row.expectedBody);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(row.result, ncsi.test());
        // Refused at once, not left running until the wait ends.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4000));
        const std::string refusal =
            "HttpRequest: Refused an answer longer than " + std::to_string(limit) + " bytes from " + server.url("/page");
        EXPECT_EQ(row.refused, log.containsText(refusal)) << log.dump();
        if (row.refused) {
            // A refused body still reaches the comparison and is logged as a mismatch.
            EXPECT_TRUE(log.contains("net", "WARN", "HttpProber: Response data mismatch. Got back: ")) << log.dump();
        }
    }
}

TEST(NCSI, StopsAtTheFirstPageThatFails)
{
    HttpsServer server(plainHttp());
    server.setReply("/good", reply(200, kPage));
    server.setReply("/portal", reply(200, "<html>Sign in to the hotspot</html>"));
    NCSI ncsi;
    ncsi.addResource(server.url("/good"), kPage);
    ncsi.addResource(server.url("/portal"), kPage);
    // /never has no reply set; the two-request assertion shows the probe stopped before asking for
    // it.
    ncsi.addResource(server.url("/never"), kPage);
    EXPECT_EQ(NCSI::Hotspot, ncsi.test());
    const auto requests = server.requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("/good", requests[0].target);
    EXPECT_EQ("/portal", requests[1].target);
}

TEST(NCSI, NoPagesPassAtOnceWithoutFetching)
{
    bvTest::LogCapture log;
    NCSI ncsi;
    // Before any test the result is NotTested; an empty page list then counts as Passed.
    EXPECT_EQ(NCSI::NotTested, ncsi.result());
    EXPECT_EQ(NCSI::Passed, ncsi.test());
    EXPECT_EQ(NCSI::Passed, ncsi.result());
    // Every fetch draws and logs its wait first: nothing logged, nothing started.
    EXPECT_TRUE(log.lines().empty()) << log.dump();
}

TEST(NCSI, AStalledPageTimesOutAfterItsWait)
{
    bvTest::LogCapture log;
    std::unique_ptr<HttpsServer> server(new HttpsServer(plainHttp()));
    HttpReply stall;
    // The server accepts the connection but never sends headers, so only the wait ends the fetch.
    stall.stall = HttpReply::Stall::BeforeHeaders;
    server->setReply("/stall", stall);
    NCSI ncsi;
    ncsi.setTimeout(5000);
    ncsi.addResource(server->url("/stall"), kPage);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(NCSI::TimedOut, ncsi.test());
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // 4900 rather than 5000 leaves room for clock granularity; 20000 catches a wait that was not
    // applied.
    EXPECT_GE(elapsed, 4900);
    EXPECT_LT(elapsed, 20000);
    EXPECT_EQ(NCSI::TimedOut, ncsi.result());
    EXPECT_TRUE(log.contains("net", "DEBUG", "HttpProber: Request timed out after 5000ms."));
    // The timed-out fetch is still running on its own thread and must be ended here.
    endDetachedFetch(server, log);
}

TEST(NCSI, WaitsAreDrawnFromTheirRangeAndDifferBetweenRuns)
{
    HttpsServer server(plainHttp());
    server.setReply("/page", reply(200, kPage));
    bvTest::LogCapture log;
    for (int run = 0; run < 8; ++run) {
        NCSI ncsi;
        ncsi.addResource(server.url("/page"), kPage);
        ASSERT_EQ(NCSI::Passed, ncsi.test());
    }
    const std::vector<int> waits = drawnWaits(log);
    ASSERT_EQ(8u, waits.size());
    for (int wait : waits) {
        // Drawn waits lie between 5000 and 30000 ms inclusive.
        EXPECT_GE(wait, 5000);
        EXPECT_LE(wait, 30000);
    }
    // Runs started within the same second must not repeat one another's draws.
    EXPECT_GT(std::set<int>(waits.begin(), waits.end()).size(), 1u);
}

TEST(NCSI, ProxyDemandingCredentials)
{
    HttpsServer target(plainHttp());
    target.setReply("/page", reply(200, kPage));
    bvTest::AuthProxy authProxy;
    authProxy.configure({"Basic realm=\"lab\""}, "probe", "right");
    // The same proxy is shared by all three scopes; each starts by clearing credentials the
    // previous one may have left on it.
    const Proxy proxy("127.0.0.1", authProxy.port());
    const ProxyConfigPtr config(new FixedProxyConfig(proxy));

    {
        proxy.clearCredentials();
        bvTest::LogCapture log;
        NCSI ncsi;
        ncsi.setProxyConfig(config);
        ncsi.addResource(target.url("/page"), kPage);
        EXPECT_EQ(NCSI::ProxyAuthenticationRequired, ncsi.test());
        ASSERT_TRUE(ncsi.proxy());
        EXPECT_EQ(proxy.toString(), ncsi.proxy()->toString());
        // Without a credentials source the first 407 ends the test, after a single request to the
        // proxy.
        EXPECT_EQ(1u, authProxy.requests().size());
        EXPECT_TRUE(log.contains("net", "INFO", "NetworkProber received Proxy Authentication Required."));
        EXPECT_TRUE(log.contains("net", "WARN", "Did not receive proxy credentials in NetworkProber."));
    }
    {
        proxy.clearCredentials();
        CredentialsSource source("probe", "right");
        bvTest::LogCapture log;
        NCSI ncsi;
        ncsi.setProxyConfig(config);
        ncsi.addResource(target.url("/page"), kPage);
        EXPECT_EQ(NCSI::Passed, ncsi.test());
        EXPECT_EQ(1, source.calls());
        ASSERT_TRUE(ncsi.proxy());  // still the proxy that asked
        EXPECT_EQ(proxy.toString(), ncsi.proxy()->toString());
        EXPECT_TRUE(log.contains("net", "INFO", "Received proxy credentials in NetworkProber.  Retrying network test."));
        // The retry with the right credentials is the only request that reaches the target.
        EXPECT_EQ(1u, target.requests().size());
    }
    {
        // A source that keeps answering wrongly is asked only up to the HTTP layer's limit.
        HttpTransferLimits limits;
        limits.maxCredentialRetries = 2;
        bvNETTest::ScopedTransferLimits scoped(limits);
        proxy.clearCredentials();
        // The auth proxy's request list grows across scopes, so only this scope's requests are
        // counted.
        const size_t before = authProxy.requests().size();
        CredentialsSource wrong("probe", "wrong");
        bvTest::LogCapture log;
        NCSI ncsi;
        ncsi.setProxyConfig(config);
        ncsi.addResource(target.url("/page"), kPage);
        EXPECT_EQ(NCSI::ProxyAuthenticationRequired, ncsi.test());
        EXPECT_EQ(2, wrong.calls());
        // The first request plus two retries, each retry using credentials from one call of the
        // source.
        EXPECT_EQ(before + 3, authProxy.requests().size());
        EXPECT_TRUE(log.contains("net", "WARN", "NetworkProber: Giving up on proxy credentials after 2 retries."));
    }
    // Leaves no credentials behind for later tests that use this proxy.
    proxy.clearCredentials();
}

TEST(NCSI, AsynchronousTestReportsThroughItsCompletion)
{
    HttpsServer target(plainHttp());
    target.setReply("/page", reply(200, "captive"));
    std::mutex mutex;
    std::vector<NCSI::Result> results;
    boost::thread::id completionThread;
    boost::shared_ptr<boost::thread> thread;
    {
        NCSI ncsi;  // the running test keeps what it needs alive
        ncsi.addResource(target.url("/page"), kPage);
        thread = ncsi.testAsync([&](NCSI::Result result, ProxyPtr proxy) {
            std::lock_guard<std::mutex> lock(mutex);
            // A proxy reported on this direct fetch would be recorded as NotTested, failing the
            // equality below.
            results.push_back(proxy ? NCSI::NotTested : result);
            completionThread = boost::this_thread::get_id();
        });
        ASSERT_TRUE(thread);
        // The test waits on the returned thread, at most 30 s, before reading the result.
        ASSERT_TRUE(thread->try_join_for(boost::chrono::seconds(30)));
        EXPECT_EQ(NCSI::Hotspot, ncsi.result());
    }
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(std::vector<NCSI::Result>{NCSI::Hotspot}, results);
    // The completion must run on the test's own thread, not the caller's.
    EXPECT_NE(boost::this_thread::get_id(), completionThread);
}

TEST(NCSITask, ProbesTheConfiguredTestPage)
{
    HttpsServer server(plainHttp());
    server.setReply("/library/test/success.html", reply(200, kPage));
    ScopedTestPageHost host("127.0.0.1:" + std::to_string(server.port()));
    bvTest::LogCapture log;
    // Constructing the task already adds the default page and logs its URL, before anything is
    // submitted.
    const boost::shared_ptr<NCSITask> task = boost::make_shared<NCSITask>();
    EXPECT_TRUE(log.contains("net", "DEBUG", "Will test network with: " + server.url("/library/test/success.html")));
    task->submit();
    task->join();
    EXPECT_TRUE(task->isFinished());
    EXPECT_EQ(NCSI::Passed, task->ncsi().result());
    ASSERT_EQ(1u, server.requests().size());
    EXPECT_EQ("GET", server.requests()[0].method);
}

TEST(NCSITask, InterruptedTaskLeavesTheResultNotTested)
{
    bvTest::LogCapture log;
    std::unique_ptr<HttpsServer> server(new HttpsServer(plainHttp()));
    HttpReply stall;
    stall.stall = HttpReply::Stall::BeforeHeaders;
    server->setReply("/library/test/success.html", stall);
    ScopedTestPageHost host("127.0.0.1:" + std::to_string(server->port()));
    const boost::shared_ptr<NCSITask> task = boost::make_shared<NCSITask>();
    task->submit();
    // The timeout line is logged as the fetch begins, so the interrupt lands while the request is
    // stalled.
    ASSERT_TRUE(log.waitFor("net", "DEBUG", "HttpProber: timeout of ", 10000));
    const auto start = std::chrono::steady_clock::now();
    task->interrupt();
    task->join();
    // Ending well inside 4 s shows the interrupt, not the drawn wait, ended the task.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));  // not the drawn wait
    EXPECT_FALSE(task->isFinished());
    EXPECT_EQ(NCSI::NotTested, task->ncsi().result());
    EXPECT_TRUE(log.contains("core", "DEBUG", "AsyncTask: Task interrupted."));
    // The abandoned fetch must not be reported as a timeout.
    EXPECT_FALSE(log.containsText("HttpProber: Request timed out"));
    endDetachedFetch(server, log);
}

TEST(NCSI, DefaultPageIsTheVendorTestPageUnlessSet)
{
    bvTest::LogCapture log;
    NCSI ncsi;
    ncsi.addDefaultResource();  // not fetched: only where it points
    EXPECT_TRUE(log.contains("net", "DEBUG",
                             std::string("Will test network with: http://") + NCSISettings::kDefaultTestPageHost +
                                 "/library/test/success.html"));
}

TEST(NCSI, TheUsersPageHostSettingHoldsOnlyWhenItIsAPlainHost)
{
    struct Row
    {
        std::optional<std::string> setting;
        std::string host;
    };
    // An unset or empty value falls back to the default; a host with a port is kept; a slash, a
    // line break or an at-sign makes the value fall back as a whole.
    const Row rows[] = {
        {std::nullopt, NCSISettings::kDefaultTestPageHost},
        {std::string("198.18.200.3"), "198.18.200.3"},
        {std::string("probe.lab.example.test:8080"), "probe.lab.example.test:8080"},
        {std::string(""), NCSISettings::kDefaultTestPageHost},
        // What would reach past the host into the URL or the request's header lines.
        {std::string("198.18.200.3/evil"), NCSISettings::kDefaultTestPageHost},
        {std::string("host\r\nX-Injected: 1"), NCSISettings::kDefaultTestPageHost},
        {std::string("user@host"), NCSISettings::kDefaultTestPageHost},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting.value_or("(unset)"));
        // std::nullopt unsets the variable for the row; the previous environment returns when the
        // row ends.
        bvTest::ScopedEnvironment setting(NCSISettings::kTestPageHostSetting, row.setting);
        EXPECT_EQ(row.host, NCSISettings::fromEnvironment().testPageHost);
    }
}
