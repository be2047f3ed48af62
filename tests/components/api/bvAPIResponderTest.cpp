/*
 * Checks the two canned responders that stand in for the network. StringResponder turns one raw
 * HTTP reply text into a response. FileResponder reads such a text from a file and maps file
 * failures to statuses. The string cases call perform directly on a bare post request. The file
 * cases go through a full EchoRequest, so the status, HTTP status and network code land where a
 * real call would put them. Log lines are checked through a LogCapture opened before each call.
 */
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/api/responders/bvAPIFileResponder.h"
#include "components/api/responders/bvAPIStringResponder.h"
#include "components/net/http/bvNETHttpPostRequest.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

using bvAPITest::EchoRequest;

namespace {

// A JSON body whose "data"."value" member EchoRequest reads; with it the request ends in
// kStatusSuccess and value() gives "from file".
const char* const kOkReply = "{\"return_code\":{\"0\":\"OK\"},\"data\":{\"value\":\"from file\"}}";

TEST(APIStringResponder, ReadsStatusHeadersAndBody)
{
    // Headers and body are split off only when the status line, at least one header line and the
    // empty line are all present; otherwise the whole text stays the body, as the "no header line"
    // and "no empty line" rows show. A status line that cannot be read gives 400, and empty text
    // gives 204.
    const struct
    {
        const char* name;
        std::string text;
        int status;
        std::string body;
        std::string contentType;
    } cases[] = {
        {"empty", "", 204, "", ""},
        {"no line end", "HTTP/1.1 200 OK", 400, "", ""},
        {"one character", "x", 400, "", ""},
        {"not HTTP", "FTP/1.0 200 OK\r\nA: b\r\n\r\nbody", 400, "", ""},
        {"no number", "HTTP/1.1\r\nA: b\r\n\r\nbody", 400, "", ""},
        {"full", "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n\r\n{}", 201, "{}", "application/json"},
        {"no header line", "HTTP/1.1 200 OK\r\n\r\nbody", 200, "HTTP/1.1 200 OK\r\n\r\nbody", ""},
        {"no empty line", "HTTP/1.1 502 Bad\r\nA: b\r\n", 502, "HTTP/1.1 502 Bad\r\nA: b\r\n", ""},
    };
    bvNET::HttpPostRequest request;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bvNET::HttpResponsePtr response = bvAPI::StringResponder(c.text).perform(request);
        ASSERT_TRUE(response);
        // No row sets a transfer error: even an unreadable reply yields an HTTP status, never an
        // error code.
        EXPECT_EQ(0, response->errorCode());
        EXPECT_EQ(c.status, response->httpStatus());
        EXPECT_EQ(c.body, response->body());
        const std::vector<std::string> types = response->headerValues("Content-Type");
        // headerValues gives an empty list when the header is absent, which the check maps to the
        // empty string.
        EXPECT_EQ(c.contentType, types.empty() ? "" : types.front());
        EXPECT_TRUE(response->allCookies().empty());
    }
}

TEST(APIStringResponder, LogsAStatusLineItCannotRead)
{
    bvTest::LogCapture log;
    bvNET::HttpPostRequest request;
    bvAPI::StringResponder("garbage line\r\n\r\n").perform(request);
    EXPECT_TRUE(log.contains("api", "WARN", "Error parsing HTTP response: garbage line")) << log.dump();
}

TEST(APIFileResponder, AnswersLikeTheNetworkOrWithAnErrorStatus)
{
    bvTest::TempDir dir("bvapi-files");
    bvTest::writeFile(dir / "reply.http",
                      std::string("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n") + kOkReply);
    // A folder at a path that exists, so the lookup reaches the size check instead of the
    // missing-file branch.
    boost::filesystem::create_directory(dir / "folder");

    // The missing path holds a quote and an ampersand, so its logged name goes through the quoting
    // that the last test spells out.
    const struct
    {
        const char* name;
        std::string path;
        bvAPI::StatusCode status;
        int httpStatus;
        int networkCode;
        const char* logLine;
    } cases[] = {
        {"reply", (dir / "reply.http").string(), bvAPI::kStatusSuccess, 200, 0, nullptr},
        {"missing", (dir / "no \"such\" & file").string(), bvAPI::kStatusHttpError, 404, 0, "Could not find file "},
        // The size lookup refuses anything but a regular file with EPERM.
        {"directory", (dir / "folder").string(), bvAPI::kStatusNetworkError, 500, EPERM,
         "Error checking file size. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bvTest::LogCapture log;
        // A fresh request and log for each row, so one row's status or log lines cannot leak into
        // the next.
        auto request = boost::make_shared<EchoRequest>();
        request->setResponder(boost::make_shared<bvAPI::FileResponder>(c.path));
        request->perform();
        EXPECT_EQ(c.status, request->status());
        EXPECT_EQ(c.httpStatus, request->httpStatus());
        EXPECT_EQ(c.networkCode, request->networkCode());
        // Failing rows log an error and have no body to read; only the success row has a value to
        // check.
        if (c.logLine)
            EXPECT_TRUE(log.contains("api", "ERROR", c.logLine)) << log.dump();
        else
            EXPECT_EQ("from file", request->value());
    }
}

TEST(APIFileResponder, QuotesThePathOfAMissingFile)
{
    bvTest::LogCapture log;
    bvNET::HttpPostRequest request;
    bvAPI::FileResponder("/nonexistent/a\"b&c").perform(request);
    // Quoting wraps the path in quotes, doubles each ampersand and puts one before each quote:
    // a"b&c is logged as "a&"b&&c".
    EXPECT_TRUE(log.contains("api", "ERROR", "Could not find file \"/nonexistent/a&\"b&&c\"")) << log.dump();
}

}  // namespace
