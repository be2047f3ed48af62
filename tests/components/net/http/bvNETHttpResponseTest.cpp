/*
 * Tests HttpResponse's header and cookie parsing on raw header text, with no network involved.
 * ReceivedResponse feeds text through writeHeaderData and then finish, as a transfer would, while
 * setHeaders takes a whole block at once, and the header cases check that both paths give the same
 * lookups. Lookups ignore case and folded lines are joined. Headers of every response in a
 * redirect chain are kept, but cookies come only from the last one.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETHttpResponse.h"

using namespace bvNET;

namespace {

// Feeds raw header text the way the transfer does, then completes the response.
struct ReceivedResponse : HttpResponse
{
    explicit ReceivedResponse(const std::string& raw)
    {
        // The whole text goes in one call, and finish follows so the response is complete before
        // the test reads it.
        writeHeaderData(raw.data(), raw.size());
        finish();
    }
};

}  // namespace

TEST(HttpResponse, ParsesHeaderTexts)
{
    // Only the first colon splits name from value, so times, IPv6 URLs and "a::b" stay whole. A
    // line starting with space or tab continues the previous value, joined with one space and
    // trailing whitespace trimmed. A space before the colon belongs to the name, so only "name "
    // finds it. Lines without a colon are dropped, and a bare LF or CR also ends a line.
    const struct
    {
        const char* raw;
        const char* lookup;
        std::vector<std::string> values;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", "content-type", {"text/html"}},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", "CONTENT-TYPE", {"text/html"}},
        {"HTTP/1.1 200 OK\r\ncOnTeNt-TyPe: text/html\r\n\r\n", "Content-Type", {"text/html"}},
        {"X-Time: 10:20:30\r\n", "x-time", {"10:20:30"}},
        {"Location: http://[::1]:8080/a\r\n", "location", {"http://[::1]:8080/a"}},
        {"X-Colons: a::b\r\n", "x-colons", {"a::b"}},
        {"X-Empty:\r\n", "x-empty", {""}},
        {"X-Folded: one\r\n  two\r\n\tthree \r\nX-Next: n\r\n", "x-folded", {"one two three"}},
        {"X-Twice: 1\r\nX-Other: o\r\nx-twice: 2\r\n", "X-Twice", {"1", "2"}},
        {"Name : spaced\r\n", "name ", {"spaced"}},
        {"Name : spaced\r\n", "name", {}},
        {"no colon here\r\n\r\n", "no colon here", {}},
        {"X-Bare-LF: a\nX-Bare-CR: b\r", "x-bare-cr", {"b"}},
    };
    for (const auto& c : cases) {
        ReceivedResponse response(c.raw);
        EXPECT_EQ(c.values, response.headerValues(c.lookup)) << c.raw;
        HttpResponse canned;
        canned.setHeaders(c.raw);
        // The setHeaders path must give the same lookup result as the received path.
        EXPECT_EQ(c.values, canned.headerValues(c.lookup)) << "setHeaders: " << c.raw;
        // None of these texts sets a cookie, so setHeaders yields none.
        EXPECT_TRUE(canned.allCookies().empty());
    }
}

TEST(HttpResponse, ParsesCookiesOfTheFinalResponse)
{
    // The value keeps everything after the first "=" ("b=c"), empty ";;" attributes are skipped
    // and the domain's trailing space is trimmed. Attribute names ignore case, and "Securely" also
    // marks the cookie secure. A pair without "=" yields no cookie, but an empty name or value is
    // kept. Cookie names match case-sensitively, each Set-Cookie line gives one cookie in order,
    // and a redirect's cookie is gone when the final response sets none.
    const struct
    {
        const char* raw;
        const char* name;
        size_t count;
        const char* value;
        const char* domain;
        const char* path;
        bool httpOnly;
        bool secure;
    } cases[] = {
        {"Set-Cookie: a=b; Path=/; HttpOnly\r\n", "a", 1, "b", "", "/", true, false},
        {"Set-Cookie: a=b=c;;Domain=example.test ; secure\r\n", "a", 1, "b=c", "example.test", "", false, true},
        {"Set-Cookie: a=b; Securely; httponly\r\n", "a", 1, "b", "", "", true, true},
        {"Set-Cookie: a=; Max-Age=0\r\n", "a", 1, "", "", "", false, false},
        {"Set-Cookie: =v\r\n", "", 1, "v", "", "", false, false},
        {"Set-Cookie: novalue; Path=/\r\n", "novalue", 0, "", "", "", false, false},
        {"Set-Cookie: Session=x\r\n", "Session", 1, "x", "", "", false, false},
        {"Set-Cookie: Session=x\r\n", "session", 0, "", "", "", false, false},
        {"Set-Cookie: a=1\r\nset-cookie: a=2\r\n", "a", 2, "1", "", "", false, false},
        {"HTTP/1.1 302 Found\r\nSet-Cookie: a=early\r\n\r\nHTTP/1.1 200 OK\r\nSet-Cookie: a=final\r\n\r\n", "a", 1,
         "final", "", "", false, false},
        {"HTTP/1.1 302 Found\r\nSet-Cookie: a=early\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", "a", 0, "", "", "", false, false},
    };
    for (const auto& c : cases) {
        ReceivedResponse response(c.raw);
        const std::vector<Cookie> found = response.cookies(c.name);
        // The count is checked first, so cases expecting no cookie skip the field checks.
        ASSERT_EQ(c.count, found.size()) << c.raw;
        if (c.count == 0)
            continue;
        EXPECT_EQ(c.name, found[0].name()) << c.raw;
        EXPECT_EQ(c.value, found[0].value()) << c.raw;
        EXPECT_EQ(c.domain, found[0].domain()) << c.raw;
        EXPECT_EQ(c.path, found[0].path()) << c.raw;
        EXPECT_EQ(c.httpOnly, found[0].isHttpOnly()) << c.raw;
        EXPECT_EQ(c.secure, found[0].isSecure()) << c.raw;
    }
}

TEST(HttpResponse, KeepsHeadersOfEveryResponseOfTheTransferAndListsNamesInOrder)
{
    ReceivedResponse response(
        "HTTP/1.1 302 Found\r\nLocation: /b\r\nSet-Cookie: x=1\r\n\r\n"
        "HTTP/1.1 200 OK\r\nSet-Cookie: y=2\r\nContent-Length: 2\r\n\r\n");
    // Names come back lowercased and sorted, with duplicates kept, including those from the
    // redirect.
    EXPECT_EQ((std::vector<std::string>{"content-length", "location", "set-cookie", "set-cookie"}),
              response.headerNames());
    // Header values keep both responses in order, yet only the final response's cookie is parsed.
    EXPECT_EQ((std::vector<std::string>{"x=1", "y=2"}), response.headerValues("Set-Cookie"));
    ASSERT_EQ(1u, response.allCookies().size());
    EXPECT_EQ("y", response.allCookies()[0].name());
}

TEST(HttpResponse, CannedHeadersReplacePreviousOnesAndBodyIsSetAsGiven)
{
    HttpResponse response;
    response.setHeaders("A: 1\r\n");
    // A second setHeaders replaces the first block entirely, so "a" is no longer found.
    response.setHeaders("B: 2\r\n");
    EXPECT_TRUE(response.headerValues("a").empty());
    EXPECT_EQ(std::vector<std::string>{"2"}, response.headerValues("b"));
    // The body is stored as given, embedded NUL included.
    response.setBody(std::string("x\0y", 3));
    EXPECT_EQ(std::string("x\0y", 3), response.body());
    // A response built this way reports no error and no proxy authentication requirement.
    EXPECT_EQ(0, response.errorCode());
    EXPECT_FALSE(response.isProxyAuthenticationRequired());
}
