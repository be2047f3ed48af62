/*
 * Tests the general behaviour of GET, POST and HEAD requests against local HTTPS and plain HTTP
 * test servers. It covers single use, header and cookie ordering, form bodies, reporting of the
 * final response after redirects, transport errors, interruption, low-speed timeouts, proxy
 * configuration lookup, asynchronous performing, logging and protocol restrictions. requestTo
 * builds any request kind aimed at a server path and trusting that server's CA file. EmptyConfig
 * yields no proxies and counts how often it is asked. Most tests perform once, then inspect both
 * the response and what the server recorded.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETHttpGetRequest.h"
#include "components/net/http/bvNETHttpHeadRequest.h"
#include "components/net/http/bvNETHttpPostRequest.h"
#include "components/net/http/bvNETProxySettings.h"
#include "tests/components/net/http/bvNETHttpTestSupport.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvNET;
using bvTest::HttpReply;
using bvTest::HttpsServer;

namespace {

// A request that trusts the server's own authority.
template <class Kind>
boost::shared_ptr<Kind> requestTo(HttpsServer& server, const std::string& path)
{
    boost::shared_ptr<Kind> request(new Kind);
    request->setUrl(server.url(path));
    request->setCertificates(CertificateListPtr(new std::list<std::string>{server.caFile()}));
    return request;
}

struct EmptyConfig : ProxyConfig
{
    // Number of proxiesForUrl calls, which the tests use to show one lookup per perform.
    int asked = 0;
    ProxyList proxiesForUrl(const std::string&) override
    {
        ++asked;
        // An empty list means the request connects directly, as the direct test confirms.
        return ProxyList();
    }
};

}  // namespace

TEST(HttpRequest, EmptyUrlAndSecondPerformGiveNoResponseAndSendNothing)
{
    HttpsServer server;
    HttpGetRequest empty;
    // With no URL set, perform returns a null response.
    EXPECT_FALSE(empty.perform());

    auto request = requestTo<HttpGetRequest>(server, "/once");
    const HttpResponsePtr first = request->perform();
    ASSERT_TRUE(first);
    EXPECT_EQ(200, first->httpStatus());
    // A request performs only once: the second call returns null and sends nothing, as the single
    // recorded server request shows.
    EXPECT_FALSE(request->perform());
    EXPECT_FALSE(request->clone()->perform());  // a copy is as performed as its original

    ASSERT_EQ(1u, server.requests().size());
    EXPECT_EQ("/once", server.requests()[0].target);
}

TEST(HttpRequest, SendsHeadersInByteWiseNameOrderRangeAndCookies)
{
    HttpsServer server;
    const struct
    {
        unsigned from;
        unsigned to;
        const char* range;
    } ranges[] = {{100, 0, "bytes=100-"}, {100, 199, "bytes=100-199"}, {0, 0, "bytes=0-"}};
    for (const auto& r : ranges) {
        server.clearRequests();
        auto request = requestTo<HttpGetRequest>(server, "/headers");
        request->setHeader("b-second", "2");
        request->setHeader("X-Custom", "first value");
        request->setHeader("A-First", "1");
        // Setting the same name again replaces the value, but "x-custom" differs in case and is
        // kept as a separate header.
        request->setHeader("X-Custom", "replaced");
        request->setHeader("x-custom", "other case");
        request->setContentType("text/plain");
        request->setAccept("application/json");
        request->setCookie("b", "2");
        request->setCookie("a", "0");
        // The second value for "a" replaces the first, and cookies are sent sorted by name, joined
        // with ";" and no space.
        request->setCookie("a", "1");
        r.to ? request->setRange(r.from, r.to) : request->setRange(r.from);
        ASSERT_TRUE(request->perform());

        const auto requests = server.requests();
        ASSERT_EQ(1u, requests.size());
        std::vector<std::string> ours;
        // Host and Cookie are left out because the test never sets Host and Cookie is checked on
        // its own below.
        for (const auto& header : requests[0].headers)
            if (header.first != "Host" && header.first != "Cookie")
                ours.push_back(header.first + ": " + header.second);
        // Byte-wise order puts every uppercase name before any lowercase one, so "b-second" and
        // "x-custom" come after "X-Custom".
        EXPECT_EQ((std::vector<std::string>{"A-First: 1", "Accept: application/json", "Content-Type: text/plain",
                                            std::string("Range: ") + r.range, "X-Custom: replaced",
                                            "b-second: 2", "x-custom: other case"}),
                  ours);
        EXPECT_EQ(std::vector<std::string>{"a=1;b=2"}, requests[0].header("Cookie"));
    }
}

TEST(HttpRequest, PostSendsOnePartPerFieldInNameOrderWithTheLastValue)
{
    HttpsServer server;
    auto request = requestTo<HttpPostRequest>(server, "/form");
    request->setParameter("zeta", "last");
    request->setParameter("alpha", "first");
    request->setParameter("Mid", "capital sorts before lower case");
    request->setParameter("alpha", "replaced");
    // The value holds an embedded NUL and CRLF, built with an explicit length so the NUL is kept.
    request->setParameter("binary", std::string("a\0b\r\n", 5));
    const HttpResponsePtr response = request->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(0, response->errorCode());

    const auto requests = server.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("POST", requests[0].method);
    // Parts come in byte-wise name order ("Mid" before "alpha"), "alpha" has its last value, and
    // the binary value arrives intact.
    EXPECT_EQ((bvTest::HeaderList{{"Mid", "capital sorts before lower case"},
                                  {"alpha", "replaced"},
                                  {"binary", std::string("a\0b\r\n", 5)},
                                  {"zeta", "last"}}),
              requests[0].parts);

    // A copy carries the fields and builds its own form.
    HttpPostRequest original;
    original.setParameter("k", "v");
    original.setUrl(server.url("/copy"));
    original.setCertificates(CertificateListPtr(new std::list<std::string>{server.caFile()}));
    // Only the clone is performed, and it sends the original's field.
    ASSERT_TRUE(original.clone()->perform());
    EXPECT_EQ((bvTest::HeaderList{{"k", "v"}}), server.requests().back().parts);
}

TEST(HttpRequest, PostWithoutFieldsSendsAnEmptyBody)
{
    HttpsServer server;
    auto request = requestTo<HttpPostRequest>(server, "/empty");
    const HttpResponsePtr response = request->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(200, response->httpStatus());
    const auto requests = server.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("POST", requests[0].method);
    // With no fields the POST still goes out, with an empty body.
    EXPECT_TRUE(requests[0].body.empty());
}

TEST(HttpRequest, HeadReturnsHeadersWithoutBody)
{
    HttpsServer server;
    HttpReply reply;
    reply.headers = {{"X-Answer", "42"}};
    // A body is configured, but the HEAD response must carry none.
    reply.body = "never sent";
    server.setReply("/head", reply);
    const HttpResponsePtr response = requestTo<HttpHeadRequest>(server, "/head")->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(200, response->httpStatus());
    // Header lookup ignores case.
    EXPECT_EQ(std::vector<std::string>{"42"}, response->headerValues("x-answer"));
    EXPECT_TRUE(response->body().empty());
    EXPECT_EQ("HEAD", server.requests().at(0).method);
}

TEST(HttpRequest, ReportsStatusHeadersCookiesAndBodyOfTheFinalResponse)
{
    HttpsServer server;
    HttpReply redirect;
    redirect.status = 302;
    // The redirect sets its own cookie, which the followed response must not report, since only
    // the final response's cookies count.
    redirect.headers = {{"Location", "/final"}, {"Set-Cookie", "early=1"}};
    server.setReply("/start", redirect);
    HttpReply final;
    final.status = 201;
    final.headers = {{"Set-Cookie", "api_session=token; Path=/; Secure; HttpOnly"}, {"X-Final", "yes"}};
    final.body = "final body";
    final.transfer = HttpReply::Transfer::Chunked;
    // The final body is served chunked in 3-byte pieces and must come back reassembled.
    final.chunkBytes = 3;
    server.setReply("/final", final);

    const HttpResponsePtr followed = requestTo<HttpGetRequest>(server, "/start")->perform();
    ASSERT_TRUE(followed);
    EXPECT_EQ(0, followed->errorCode());
    EXPECT_EQ("No error", followed->errorMessage());
    EXPECT_EQ(201, followed->httpStatus());
    // Without a proxy there is no CONNECT, so connectStatus stays 0.
    EXPECT_EQ(0, followed->connectStatus());
    EXPECT_FALSE(followed->proxy());
    EXPECT_EQ("final body", followed->body());
    EXPECT_EQ(std::vector<std::string>{"yes"}, followed->headerValues("X-Final"));
    // Only one cookie, so "early" from the redirect is excluded.
    ASSERT_EQ(1u, followed->allCookies().size());
    const Cookie session = followed->cookies("api_session").at(0);
    EXPECT_EQ("token", session.value());
    EXPECT_TRUE(session.isSecure());
    EXPECT_TRUE(session.isHttpOnly());

    auto notFollowing = requestTo<HttpGetRequest>(server, "/start");
    notFollowing->setFollowLocation(false);
    const HttpResponsePtr stopped = notFollowing->perform();
    EXPECT_EQ(302, stopped->httpStatus());
    // When redirects are not followed, the 302 is final and its cookie is the one reported.
    EXPECT_EQ("early", stopped->allCookies().at(0).name());

    auto limited = requestTo<HttpGetRequest>(server, "/start");
    limited->setMaxRedirects(0);
    // A redirect with a limit of 0 ends in CURLE_TOO_MANY_REDIRECTS rather than a response from
    // the target.
    EXPECT_EQ(CURLE_TOO_MANY_REDIRECTS, limited->perform()->errorCode());
}

TEST(HttpRequest, TransportErrorsComeBackAsResponses)
{
    // The server is started and destroyed inside the lambda, so its port was just in use and is
    // now closed, which makes the connect fail.
    const uint16_t closedPort = [] {
        HttpsServer gone;
        return gone.port();
    }();
    HttpGetRequest request;
    request.setUrl("https://127.0.0.1:" + std::to_string(closedPort) + "/");
    const HttpResponsePtr response = request.perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(CURLE_COULDNT_CONNECT, response->errorCode());
    EXPECT_FALSE(response->errorMessage().empty());
    // No HTTP answer was received, so the status is 0.
    EXPECT_EQ(0, response->httpStatus());
}

TEST(HttpRequest, InterruptingTheOwningTaskDuringAStalledBodyAbortsWithError42)
{
    HttpsServer server;
    HttpReply stalled;
    stalled.generatedSize = 100000;
    stalled.headers = {{"X-Seen", "1"}};
    stalled.stall = HttpReply::Stall::AfterHeaders;
    // The server sends headers and some body bytes, then stops, so the request blocks mid-body.
    stalled.stallAfterBytes = 1000;
    server.setReply("/stall", stalled);

    auto task = boost::make_shared<bvNETTest::PerformTask>(requestTo<HttpGetRequest>(server, "/stall"));
    task->submit();
    ASSERT_TRUE(bvTest::waitUntil([&] { return !server.requests().empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the first body bytes arrive
    EXPECT_FALSE(task->returned());
    // The interrupt arrives while the transfer is blocked on the stalled server.
    task->interrupt();
    ASSERT_TRUE(bvTest::waitUntil([&] { return task->returned(); }));
    task->join();

    const HttpResponsePtr response = task->response();
    ASSERT_TRUE(response);
    // The abort gives CURLE_ABORTED_BY_CALLBACK (42) with an empty message, and the response keeps
    // nothing received, not even the X-Seen header that arrived before the stall.
    EXPECT_EQ(CURLE_ABORTED_BY_CALLBACK, response->errorCode());
    EXPECT_EQ("", response->errorMessage());
    EXPECT_EQ(0, response->httpStatus());
    EXPECT_EQ(0, response->connectStatus());
    EXPECT_TRUE(response->headerNames().empty());
    EXPECT_TRUE(response->allCookies().empty());
    EXPECT_TRUE(response->body().empty());
}

TEST(HttpRequest, LowSpeedLimitEndsTransfersWithAServerThatStalls)
{
    HttpTransferLimits limits;
    // A 2-second low-speed window ends both stalls well inside the 30-second bound below.
    limits.lowSpeedSeconds = 2;
    bvNETTest::ScopedTransferLimits scoped(limits);
    HttpsServer server;
    HttpReply beforeHeaders;
    beforeHeaders.stall = HttpReply::Stall::BeforeHeaders;
    server.setReply("/silent", beforeHeaders);
    HttpReply afterHeaders;
    afterHeaders.stall = HttpReply::Stall::AfterHeaders;
    afterHeaders.generatedSize = 10000;
    afterHeaders.stallAfterBytes = 10;
    server.setReply("/halfway", afterHeaders);

    // One stall comes before any headers and one after 10 body bytes, and both must end in a
    // timeout with an empty body.
    for (const char* path : {"/silent", "/halfway"}) {
        const auto started = std::chrono::steady_clock::now();
        const HttpResponsePtr response = requestTo<HttpGetRequest>(server, path)->perform();
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(CURLE_OPERATION_TIMEDOUT, response->errorCode()) << path;
        EXPECT_TRUE(response->body().empty()) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << path;
    }
}

TEST(HttpRequest, ProxyConfigurationWithoutProxiesGoesDirect)
{
    HttpsServer server;
    boost::shared_ptr<EmptyConfig> config(new EmptyConfig);
    auto request = requestTo<HttpGetRequest>(server, "/direct");
    request->setProxyConfig(config);
    // A configuration counts as present even though it yields no proxies.
    EXPECT_TRUE(request->hasProxyConfig());
    const HttpResponsePtr response = request->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(200, response->httpStatus());
    EXPECT_FALSE(response->proxy());
    // The configuration is asked exactly once for one perform.
    EXPECT_EQ(1, config->asked);
}

TEST(HttpRequest, PerformTakesTheThreadsProxySettingsUnlessItHasItsOwn)
{
    HttpsServer server;
    boost::shared_ptr<EmptyConfig> threadConfig(new EmptyConfig), ownConfig(new EmptyConfig);
    // The thread-wide proxy settings apply while this scope lives.
    ScopedProxySettings scope(threadConfig);

    ASSERT_TRUE(requestTo<HttpGetRequest>(server, "/a")->perform());
    EXPECT_EQ(1, threadConfig->asked);

    auto own = requestTo<HttpGetRequest>(server, "/b");
    own->setProxyConfig(ownConfig);
    ASSERT_TRUE(own->perform());
    // A request with its own configuration skips the thread's, so the thread count stays 1.
    EXPECT_EQ(1, threadConfig->asked);
    EXPECT_EQ(1, ownConfig->asked);
}

TEST(HttpRequest, PerformAsyncRunsACloneOnItsOwnThread)
{
    HttpsServer server;
    auto request = requestTo<HttpGetRequest>(server, "/async");
    request->setHeader("X-Carried", "yes");
    std::atomic<bool> done(false);
    HttpRequestPtr performed;
    HttpResponsePtr received;
    boost::thread::id completionThread;
    const auto thread = request->performAsync([&](HttpRequestPtr clone, HttpResponsePtr response) {
        performed = clone;
        received = response;
        completionThread = boost::this_thread::get_id();
        done = true;
    });
    ASSERT_TRUE(thread);
    ASSERT_TRUE(thread->try_join_for(boost::chrono::seconds(30)));
    ASSERT_TRUE(done);
    // The completion gets a clone, not the original request.
    EXPECT_NE(request, performed);
    // The completion runs on the worker thread, not on the test thread.
    EXPECT_NE(boost::this_thread::get_id(), completionThread);
    ASSERT_TRUE(received);
    EXPECT_EQ(200, received->httpStatus());
    // The clone carried the header set on the original.
    EXPECT_EQ(std::vector<std::string>{"yes"}, server.requests().at(0).header("X-Carried"));
    // The original itself was never performed, so its single perform is still available.
    ASSERT_TRUE(request->perform());  // the original was not performed
}

TEST(HttpRequest, WritesNothingToStandardOutput)
{
    HttpsServer server;
    bvTest::LogCapture log;
    testing::internal::CaptureStdout();
    requestTo<HttpGetRequest>(server, "/quiet")->perform();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    // Trace output goes to the log under the "net" category while standard output stays empty.
    EXPECT_FALSE(log.find("thread:: ", "net", "TRACE").empty());
}

TEST(HttpRequest, A407FromTheServerItselfIsReturnedWithoutAskingForCredentials)
{
    HttpsServer server;
    HttpReply reply;
    // Here the server itself, with no proxy in use, answers 407 with a challenge.
    reply.status = 407;
    reply.headers = {{"Proxy-Authenticate", "Basic realm=x"}};
    server.setReply("/407", reply);
    int asked = 0;
    bvTest::LogCapture log;
    auto request = requestTo<HttpGetRequest>(server, "/407");
    request->setCredentialsCallback([&](const Proxy&, ProxyCredentialsPtr&) { ++asked; });
    const HttpResponsePtr response = request->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(407, response->httpStatus());
    EXPECT_TRUE(response->isProxyAuthenticationRequired());
    EXPECT_FALSE(response->proxy());
    // With no proxy involved the callback is never asked, no proxy-auth log line appears and no
    // retry is sent, as the single server request shows.
    EXPECT_EQ(0, asked);
    EXPECT_TRUE(log.find("Proxy Authentication Required").empty());
    EXPECT_EQ(1u, server.requests().size());
}

TEST(HttpRequest, AllowedProtocolsBindTheRequestAndItsRedirects)
{
    HttpsServer secure;
    HttpsServer::Options plainOptions;
    plainOptions.tls = false;
    HttpsServer plain(plainOptions);
    HttpReply toPlain;
    toPlain.status = 302;
    toPlain.headers = {{"Location", plain.url("/landed")}};
    secure.setReply("/to-plain", toPlain);

    // Without a restriction plain HTTP may redirect within plain HTTP, and HTTPS
    // never leads to plain HTTP.
    HttpReply withinPlain;
    withinPlain.status = 302;
    withinPlain.headers = {{"Location", plain.url("/landed")}};
    plain.setReply("/start", withinPlain);
    const HttpResponsePtr followed = requestTo<HttpGetRequest>(plain, "/start")->perform();
    ASSERT_TRUE(followed);
    EXPECT_EQ(200, followed->httpStatus());
    // Two requests reached the plain server: the start and the redirect target.
    EXPECT_EQ(2u, plain.requests().size());
    plain.clearRequests();
    const HttpResponsePtr downgraded = requestTo<HttpGetRequest>(secure, "/to-plain")->perform();
    ASSERT_TRUE(downgraded);
    // An HTTPS request redirected to plain HTTP fails with CURLE_UNSUPPORTED_PROTOCOL and never
    // reaches the plain server.
    EXPECT_EQ(CURLE_UNSUPPORTED_PROTOCOL, downgraded->errorCode());
    EXPECT_TRUE(plain.requests().empty());

    auto bound = requestTo<HttpGetRequest>(secure, "/to-plain");
    // Restricting to "https" also refuses the redirect to plain HTTP.
    bound->setAllowedProtocols("https");
    const HttpResponsePtr refused = bound->perform();
    ASSERT_TRUE(refused);
    EXPECT_EQ(CURLE_UNSUPPORTED_PROTOCOL, refused->errorCode());

    auto direct = requestTo<HttpGetRequest>(plain, "/landed");
    direct->setAllowedProtocols("https");
    const HttpResponsePtr copied = direct->clone()->perform();  // a copy keeps the restriction
    ASSERT_TRUE(copied);
    EXPECT_EQ(CURLE_UNSUPPORTED_PROTOCOL, copied->errorCode());
    EXPECT_TRUE(plain.requests().empty());
}
