/*
 * Tests how requests sent through a proxy handle 407 Proxy Authentication Required, using a
 * scripted AuthProxy, plain and TLS targets, and a real tinyproxy. OneProxy routes every URL to
 * one local proxy port, throughProxy builds a GET that uses it, and Answering is a credentials
 * callback whose copies all count into one shared counter. The tests check which auth methods are
 * recorded for the proxy address, when the callback is consulted and how often a request retries,
 * and that stored credentials serve later requests. They also check that cookies in a proxy's
 * answer are ignored.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETHttpGetRequest.h"
#include "components/net/http/bvNETProxySettings.h"
#include "tests/components/net/http/bvNETHttpTestSupport.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvNET;
using bvTest::AuthProxy;
using bvTest::HttpsServer;

namespace {

// Sends every URL to one proxy.
struct OneProxy : ProxyConfig
{
    explicit OneProxy(uint16_t port) : port(port) {}
    ProxyList proxiesForUrl(const std::string&) override { return ProxyList{ProxyPtr(new Proxy("127.0.0.1", port))}; }
    uint16_t port;
};

// Builds the request without performing it; the target's CA file is the one trusted, so TLS to the
// target through a tunnel verifies.
HttpRequestPtr throughProxy(const std::string& url, uint16_t proxyPort, const std::string& caFile)
{
    HttpRequestPtr request(new HttpGetRequest);
    request->setUrl(url);
    request->setCertificates(CertificateListPtr(new std::list<std::string>{caFile}));
    request->setProxyConfig(ProxyConfigPtr(new OneProxy(proxyPort)));
    return request;
}

// Always answers with the given credentials, counting the calls.
struct Answering
{
    std::string user, password;
    // A shared_ptr lets the const call operator still increment, and every copy of the functor
    // counts into the same integer the test reads.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    void operator()(const Proxy&, ProxyCredentialsPtr& credentials) const
    {
        ++*calls;
        // Replaces whatever credentials the request handed in.
        credentials.reset(new ProxyCredentials(user, password));
    }
};

// Builds the expected Basic Proxy-Authorization value by base64-encoding the text three bytes at a
// time. A one-byte tail gives two characters plus "==", and a two-byte tail gives three plus "=".
// For example, the 14-byte "alice:s3cret:x" has four full groups (12 bytes) and a two-byte tail,
// so the result is 20 characters ending in one "=".
std::string basic(const std::string& userColonPassword)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < userColonPassword.size(); i += 3) {
        // Packs three bytes into 24 bits, and each 6-bit slice indexes the 64-character alphabet;
        // the unsigned char casts stop bytes above 127 from sign-extending.
        const unsigned v = (unsigned char)userColonPassword[i] << 16 | (unsigned char)userColonPassword[i + 1] << 8 |
                           (unsigned char)userColonPassword[i + 2];
        out += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], alphabet[v & 63]};
    }
    if (i + 1 == userColonPassword.size()) {
        const unsigned v = (unsigned char)userColonPassword[i] << 16;
        out += {alphabet[v >> 18], alphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == userColonPassword.size()) {
        const unsigned v = (unsigned char)userColonPassword[i] << 16 | (unsigned char)userColonPassword[i + 1] << 8;
        out += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], '='};
    }
    return "Basic " + out;
}

}  // namespace

TEST(HttpProxyAuth, RecordsTheAnnouncedMethodsAndReturnsThe407WithoutACallback)
{
    HttpsServer::Options plain;
    plain.tls = false;
    HttpsServer httpTarget(plain);
    HttpsServer httpsTarget;
    AuthProxy proxy;
    // The last case shows that scheme names match regardless of case, while unknown or incomplete
    // names such as "Unknown" and "NTL" add no method.
    const struct
    {
        std::vector<std::string> challenges;
        unsigned methods;
    } cases[] = {
        {{"Basic realm=x", "NTLM"}, kProxyAuthBasic | kProxyAuthNTLM},
        {{"Negotiate"}, kProxyAuthNegotiate},
        {{"Digest realm=\"x\", nonce=\"1\""}, kProxyAuthDigest},
        {{"negotiate abc", "BASIC realm=y", "Unknown", "NTL"}, kProxyAuthNegotiate | kProxyAuthBasic},
    };
    for (const auto& c : cases) {
        for (bool tls : {false, true}) {
            // Both targets are tried, because with TLS the proxy is met through CONNECT and
            // without TLS it answers the GET itself.
            HttpsServer& target = tls ? httpsTarget : httpTarget;
            proxy.configure(c.challenges);
            const size_t before = proxy.requests().size();
            bvTest::LogCapture log;
            const HttpResponsePtr response = throughProxy(target.url("/"), proxy.port(), target.caFile())->perform();
            ASSERT_TRUE(response);
            EXPECT_TRUE(response->isProxyAuthenticationRequired());
            // For HTTPS the 407 answers the CONNECT and shows in connectStatus; for plain HTTP it
            // answers the request and shows in httpStatus.
            EXPECT_EQ(407, tls ? response->connectStatus() : response->httpStatus());
            ASSERT_TRUE(response->proxy());
            EXPECT_EQ(proxy.port(), response->proxy()->port());
            // A separately constructed Proxy for the same address sees the announced methods, so
            // they are not kept only inside the request.
            EXPECT_EQ(c.methods, Proxy("127.0.0.1", proxy.port()).authMethods()) << c.challenges[0];
            // Exactly one proxy request: with no callback there is no retry.
            EXPECT_EQ(before + 1, proxy.requests().size());
            EXPECT_TRUE(target.requests().empty());
            EXPECT_TRUE(log.contains("net", "INFO",
                                     "Proxy Authentication Required for 127.0.0.1:" + std::to_string(proxy.port()) + "."));
            EXPECT_TRUE(log.contains("net", "WARN", "HttpRequest: Did not receive proxy credentials."));
        }
    }
}

TEST(HttpProxyAuth, RetriesWithCredentialsFromTheCallbackUsingBasic)
{
    HttpsServer::Options plain;
    plain.tls = false;
    HttpsServer httpTarget(plain);
    HttpsServer httpsTarget;
    AuthProxy proxy;
    for (const char* challenge : {"Basic realm=\"test\"", "Negotiate"}) {
        for (bool tls : {false, true}) {
            HttpsServer& target = tls ? httpsTarget : httpTarget;
            target.clearRequests();
            // The password itself contains a colon, so the expected header encodes the whole
            // "alice:s3cret:x".
            proxy.configure({challenge}, "alice", "s3cret:x");
            // Clears credentials stored by the previous iteration so that each run starts
            // unauthenticated and asks the callback.
            Proxy("127.0.0.1", proxy.port()).clearCredentials();
            const size_t before = proxy.requests().size();

            bvTest::LogCapture log;
            Answering answering{"alice", "s3cret:x"};
            HttpRequestPtr request = throughProxy(target.url("/through"), proxy.port(), target.caFile());
            request->setCredentialsCallback(answering);
            const HttpResponsePtr response = request->perform();
            ASSERT_TRUE(response);
            EXPECT_EQ(0, response->errorCode()) << response->errorMessage();
            EXPECT_EQ(200, response->httpStatus());
            EXPECT_EQ("ok", response->body());
            EXPECT_FALSE(response->isProxyAuthenticationRequired());
            // The callback is asked once even when the proxy announced only Negotiate, and the
            // header check below shows the retry still uses Basic.
            EXPECT_EQ(1, *answering.calls);
            EXPECT_TRUE(log.contains("net", "INFO", "HttpRequest: Received proxy credentials.  Retrying HTTP request."));

            const auto seen = proxy.requests();
            // Two proxy requests: the refused first attempt and the retry with credentials.
            ASSERT_EQ(before + 2, seen.size());
            // The retry is a CONNECT for a TLS target and the GET itself for a plain one.
            EXPECT_EQ(tls ? "CONNECT" : "GET", seen.back().method);
            EXPECT_EQ(std::vector<std::string>{basic("alice:s3cret:x")}, seen.back().header("Proxy-Authorization"))
                << challenge;
            ASSERT_EQ(1u, target.requests().size());
            EXPECT_EQ("/through", target.requests()[0].target);

            // Stored for the proxy: the next request needs no callback.
            const HttpResponsePtr again = throughProxy(target.url("/again"), proxy.port(), target.caFile())->perform();
            EXPECT_EQ(200, again->httpStatus());
        }
    }
}

TEST(HttpProxyAuth, StopsRetryingAfterTheLimit)
{
    HttpsServer target;
    AuthProxy proxy;
    proxy.configure({"Basic realm=\"test\""}, "alice", "right");
    for (int limit : {3, 1}) {
        HttpTransferLimits limits;
        limits.maxCredentialRetries = limit;
        // The limit is applied for this loop iteration, so 3 and then 1 are each checked.
        bvNETTest::ScopedTransferLimits scoped(limits);
        const size_t before = proxy.requests().size();
        bvTest::LogCapture log;
        Answering wrong{"alice", "wrong"};
        HttpRequestPtr request = throughProxy(target.url("/"), proxy.port(), target.caFile());
        request->setCredentialsCallback(wrong);
        const HttpResponsePtr response = request->perform();
        ASSERT_TRUE(response);
        EXPECT_EQ(407, response->connectStatus());
        // With wrong credentials the callback runs exactly limit times and the proxy sees limit +
        // 1 requests, the first unauthenticated attempt plus one per retry; with 3 that is 4
        // requests.
        EXPECT_EQ(limit, *wrong.calls);
        EXPECT_EQ(before + limit + 1, proxy.requests().size());
        EXPECT_TRUE(log.contains("net", "WARN", "HttpRequest: Giving up on proxy credentials after"));
    }
}

TEST(HttpProxyAuth, TakesNoCookiesFromTheProxysConnectAnswer)
{
    HttpsServer target;
    AuthProxy proxy;
    // The extra header list makes the proxy's 407 answer carry a Set-Cookie.
    proxy.configure({"Basic realm=\"test\""}, "", "", {{"Set-Cookie", "api_session=from-proxy"}});
    const HttpResponsePtr response = throughProxy(target.url("/"), proxy.port(), target.caFile())->perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(407, response->connectStatus());
    // A cookie set by the proxy's CONNECT answer must not show up as a cookie of the response.
    EXPECT_TRUE(response->allCookies().empty());
    EXPECT_TRUE(response->cookies("api_session").empty());
}

TEST(HttpProxyAuth, ThreadProxySettingsCarryTheirCredentialsCallback)
{
    HttpsServer target;
    AuthProxy proxy;
    proxy.configure({"Basic realm=\"test\""}, "bob", "pw");
    Answering answering{"bob", "pw"};
    // The request below sets neither a proxy configuration nor a callback; both come from the
    // thread-wide settings held by this scope.
    ScopedProxySettings scope(ProxyConfigPtr(new OneProxy(proxy.port())), answering);
    HttpGetRequest request;
    request.setUrl(target.url("/scoped"));
    request.setCertificates(CertificateListPtr(new std::list<std::string>{target.caFile()}));
    const HttpResponsePtr response = request.perform();
    ASSERT_TRUE(response);
    EXPECT_EQ(200, response->httpStatus());
    EXPECT_EQ(1, *answering.calls);
}

TEST(HttpProxyAuth, RealTinyproxyWithBasicAuthentication)
{
    HttpsServer::Options plain;
    plain.tls = false;
    HttpsServer httpTarget(plain);
    HttpsServer httpsTarget;
    // A real proxy that accepts only these Basic credentials.
    bvTest::Tinyproxy tinyproxy("carol", "tiny-secret");
    const Proxy proxy("127.0.0.1", tinyproxy.port());

    for (HttpsServer* target : {&httpTarget, &httpsTarget}) {
        // Clearing first makes each target begin with a refused attempt.
        proxy.clearCredentials();
        const HttpResponsePtr refused =
            throughProxy(target->url("/tiny"), tinyproxy.port(), target->caFile())->perform();
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->isProxyAuthenticationRequired()) << target->url();
        // The real proxy's challenge was recorded as Basic for this address.
        EXPECT_TRUE(proxy.hasAuthMethod(kProxyAuthBasic));
        EXPECT_TRUE(target->requests().empty());

        // Credentials set directly on the proxy address, with no callback, are used by the next
        // request.
        proxy.setCredentials(ProxyCredentials("carol", "tiny-secret"));
        const HttpResponsePtr passed =
            throughProxy(target->url("/tiny"), tinyproxy.port(), target->caFile())->perform();
        ASSERT_TRUE(passed);
        EXPECT_EQ(0, passed->errorCode()) << passed->errorMessage();
        EXPECT_EQ(200, passed->httpStatus());
        EXPECT_EQ("ok", passed->body());
        ASSERT_EQ(1u, target->requests().size());
    }
}
