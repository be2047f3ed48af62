/*
 * Tests two limits of HTTP requests against local test servers: the body-size cap and where a
 * redirect may lead. The first test sends bodies sized, chunked, until close or without end, under
 * an explicit or the default limit. A body at the limit must arrive whole; one past it must come
 * back empty, with a file-size error and a logged warning. The second test sets up an origin, a
 * second HTTPS server trusting the same authority, and a plain HTTP server. For each request kind
 * it checks which servers were reached and what the landing request carried.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETHttpGetRequest.h"
#include "components/net/http/bvNETHttpPostRequest.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvNET;
using bvTest::HttpReply;
using bvTest::HttpsServer;

namespace {

// A certificate list holding just `caFile`, so the request verifies the test server against that
// authority's certificate.
CertificateListPtr trusting(const std::string& caFile)
{
    return CertificateListPtr(new std::list<std::string>{caFile});
}

// A reply with `status` whose Location is `location`. That may be a full URL on another server or
// a bare path on the same one.
HttpReply redirectTo(int status, const std::string& location)
{
    HttpReply reply;
    reply.status = status;
    reply.headers = {{"Location", location}};
    reply.body = "moved";
    return reply;
}

// The warning expected on refusal, naming the limit in force. For example, 10000 and the /body URL
// give "...longer than 10000 bytes from <url>."
std::string refusalLine(uint64_t limit, const std::string& url)
{
    return "HttpRequest: Refused an answer longer than " + std::to_string(limit) + " bytes from " + url + ".";
}

}  // namespace

// However a body comes (sized, chunked, until the connection closes, without
// end), the caller gets at most its limit, and a longer body as an error with
// nothing of it kept.
TEST(HttpBodyLimit, RefusesABodyOneByteBeyondItsLimitHoweverItIsSent)
{
    HttpsServer server;
    const uint64_t limit = 10000;
    HttpReply endless;
    endless.endless = true;
    endless.transfer = HttpReply::Transfer::Close;
    struct Row
    {
        const char* name;
        int64_t size;  // -1: endless
        HttpReply::Transfer transfer;
        uint64_t limit;  // 0: the default
        bool refused;
    };
    // Each transfer is tried at the limit and one byte past it; for example, 10001 against 10000
    // must be refused. Rows with limit 0 leave the request's default in place and are measured
    // against kDefaultMaxBodySize.
    const Row rows[] = {
        {"sized at the limit", 10000, HttpReply::Transfer::Sized, limit, false},
        {"sized one beyond", 10001, HttpReply::Transfer::Sized, limit, true},
        {"chunked at the limit", 10000, HttpReply::Transfer::Chunked, limit, false},
        {"chunked one beyond", 10001, HttpReply::Transfer::Chunked, limit, true},
        {"until close, one beyond", 10001, HttpReply::Transfer::Close, limit, true},
        {"endless", -1, HttpReply::Transfer::Close, limit, true},
        {"default limit, at it", int64_t(HttpRequest::kDefaultMaxBodySize), HttpReply::Transfer::Chunked, 0, false},
        {"default limit, endless", -1, HttpReply::Transfer::Chunked, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HttpReply reply;
        reply.transfer = row.transfer;
        // With 4096-byte chunks, a chunked 10000-byte body comes as pieces of 4096, 4096 and 1808
        // bytes.
        reply.chunkBytes = 4096;
        if (row.size < 0)
            reply.endless = true;
        else
            reply.generatedSize = row.size;
        server.setReply("/body", reply);
        bvTest::LogCapture log;
        HttpGetRequest request;
        request.setUrl(server.url("/body"));
        request.setCertificates(trusting(server.caFile()));
        if (row.limit)
            request.setMaxBodySize(row.limit);
        // The limit the warning must name: the row's own limit, or the request's default when the
        // row gives 0.
        const uint64_t effective = row.limit ? row.limit : HttpRequest::kDefaultMaxBodySize;
        // Performing a clone rather than the request itself also checks that the limit is carried
        // into the copy.
        const HttpResponsePtr response = request.clone()->perform();  // a copy keeps the limit
        ASSERT_TRUE(response);
        EXPECT_EQ(200, response->httpStatus());
        // A refusal still reports status 200. The error code, the message and the empty body show
        // that nothing of the long body was kept.
        if (row.refused) {
            EXPECT_EQ(CURLE_FILESIZE_EXCEEDED, response->errorCode());
            EXPECT_EQ("Maximum file size exceeded", response->errorMessage());
            EXPECT_TRUE(response->body().empty());
            EXPECT_TRUE(log.contains("net", "WARN", refusalLine(effective, server.url("/body")))) << log.dump();
        } else {
            EXPECT_EQ(0, response->errorCode());
            EXPECT_EQ(bvTest::generatedBody(row.size), response->body());
            // A body within its limit must leave no refusal warning at all in the log.
            EXPECT_TRUE(log.find("HttpRequest: Refused").empty()) << log.dump();
        }
    }
}

// A request that carries a cookie or a form (a password, a session) follows a
// redirect only within its origin; one that carries neither may follow one to
// another HTTPS server (a download's mirror), never to plain HTTP.
TEST(HttpRedirects, CredentialsStayWithinTheirOrigin)
{
    bvTest::CertificateAuthority authority;
    HttpsServer::Options secureOptions;
    secureOptions.authority = &authority;
    HttpsServer origin(secureOptions);
    HttpsServer other(secureOptions);
    HttpsServer::Options plainOptions;
    plainOptions.tls = false;
    HttpsServer plain(plainOptions);
    // Form rows send a POST with a password parameter, Cookie rows a GET with a session cookie,
    // and Bare rows a GET with neither.
    enum Kind { Form, Cookie, Bare };
    struct Row
    {
        const char* name;
        Kind kind;
        HttpReply redirect;
        int maxRedirects;
        int status;        // of the response the caller gets
        int errorCode;
        const char* landed;  // the path reached on the origin after the redirect, or null
        bool otherReached;
    };
    // Form and Cookie rows are stopped at any change of scheme, port or host name, so the origin
    // reached by its localhost name counts as another origin. A stopped redirect hands back the
    // 3xx itself with no error. A maxRedirects of 0 makes even a redirect within the origin fail
    // as too many redirects. Bare may reach another HTTPS port, but its redirect to plain HTTP
    // fails as an unsupported protocol.
    const Row rows[] = {
        {"form, 307 to plain HTTP", Form, redirectTo(307, plain.url("/landed")), 16, 307, 0, nullptr, false},
        {"form, 307 to another port", Form, redirectTo(307, other.url("/landed")), 16, 307, 0, nullptr, false},
        {"form, 307 to another name", Form, redirectTo(307, origin.localhostUrl("/landed")), 16, 307, 0, nullptr,
         false},
        {"form, 307 within the origin", Form, redirectTo(307, "/landed"), 16, 200, 0, "/landed", false},
        {"form, 307 beyond the redirect limit", Form, redirectTo(307, "/landed"), 0, 307, CURLE_TOO_MANY_REDIRECTS,
         nullptr, false},
        {"form, 308 within the origin", Form, redirectTo(308, "/landed"), 16, 200, 0, "/landed", false},
        {"form, 303 within the origin", Form, redirectTo(303, origin.url("/landed")), 16, 200, 0, "/landed", false},
        {"cookie, 302 to another port", Cookie, redirectTo(302, other.url("/landed")), 16, 302, 0, nullptr, false},
        {"cookie, 302 within the origin", Cookie, redirectTo(302, "/landed"), 16, 200, 0, "/landed", false},
        {"bare, 302 to another port", Bare, redirectTo(302, other.url("/landed")), 16, 200, 0, nullptr, true},
        {"bare, 302 to plain HTTP", Bare, redirectTo(302, plain.url("/landed")), 16, 302, CURLE_UNSUPPORTED_PROTOCOL,
         nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing every server's record before each row keeps the reached and not-reached checks
        // about that row's request alone.
        origin.clearRequests();
        other.clearRequests();
        plain.clearRequests();
        origin.setReply("/start", row.redirect);
        HttpRequestPtr request(row.kind == Form ? static_cast<HttpRequest*>(new HttpPostRequest)
                                                : static_cast<HttpRequest*>(new HttpGetRequest));
        request->setUrl(origin.url("/start"));
        request->setCertificates(trusting(authority.certificateFile()));
        request->setMaxRedirects(row.maxRedirects);
        if (row.kind == Form)
            request->setParameter("password", "secret");
        if (row.kind == Cookie)
            request->setCookie("api_session", "token");
        const HttpResponsePtr response = request->perform();
        ASSERT_TRUE(response);
        EXPECT_EQ(row.status, response->httpStatus());
        EXPECT_EQ(row.errorCode, response->errorCode());
        // No row may reach plain HTTP, Bare rows included.
        EXPECT_TRUE(plain.requests().empty());
        EXPECT_EQ(row.otherReached, !other.requests().empty());
        const auto requests = origin.requests();
        // The origin always sees /start, and sees /landed as a second request only when the
        // redirect was followed there. Bare rows sent to the other server therefore leave one
        // request here and skip the landing checks.
        ASSERT_EQ(row.landed ? 2u : 1u, requests.size());
        if (!row.landed)
            continue;
        const bvTest::RecordedRequest& landed = requests[1];
        EXPECT_EQ(row.landed, landed.target);
        // 307 and 308 repeat the request; 303 fetches the target without the form.
        const bool repeated = row.redirect.status == 307 || row.redirect.status == 308;
        EXPECT_EQ(row.kind == Form && !repeated ? std::string("GET") : requests[0].method, landed.method);
        // Only a repeated form request carries its parts again. A 303's GET carries none, and GET
        // rows never had any.
        EXPECT_EQ(row.kind == Form && repeated, !landed.parts.empty());
        // The session cookie follows a redirect within the origin; form rows set no cookie, so
        // their landing request has none.
        EXPECT_EQ(row.kind == Cookie, !landed.cookies().empty());
    }
}
