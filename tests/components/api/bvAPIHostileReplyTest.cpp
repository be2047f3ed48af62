#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIJson.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/responders/bvAPIStringResponder.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::EchoRequest;
using bvAPITest::ScopedAPIHost;
using bvTest::HttpReply;
using bvTest::HttpsServer;

namespace {

std::string nested(size_t depth, const std::string& inner = "")
{
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A successful echo reply whose "data" also holds `extra` under "extra".
std::string echoReply(const std::string& value, const std::string& extra)
{
    return "{\"return_code\":{\"0\":\"OK\"},\"data\":{\"value\":\"" + value + "\",\"extra\":" + extra + "}}";
}

// A successful echo reply of exactly `size` bytes.
std::string echoReplyOfSize(size_t size)
{
    const size_t frame = echoReply("", "0").size();
    return echoReply(std::string(size - frame, 'v'), "0");
}

}  // namespace

// What a hostile network or server can answer a call: a reply deep enough to
// overflow the parser's stack, longer than any reply or without end, or a
// redirect that would carry the device's password and session to plain HTTP.
// Each ends the call as an error, and nothing reaches the redirect's target.
TEST(APIHostileReply, EndsTheCallAsAnErrorOverTheNetwork)
{
    HttpsServer api(ClientEnvironment::loopbackApi());
    HttpsServer::Options plainOptions;
    plainOptions.tls = false;
    HttpsServer plain(plainOptions);
    ScopedAPIHost host(api.address() + ":" + std::to_string(api.port()));
    const uint64_t limit = bvAPI::Request::kDefaultMaxReplyBytes;
    const auto body = [](const std::string& text) {
        HttpReply reply;
        reply.body = text;
        reply.headers = {{"Content-Type", "application/json"}};
        return reply;
    };
    HttpReply endless;
    endless.endless = true;
    endless.transfer = HttpReply::Transfer::Chunked;
    // Not a network error: the server is there, and asking again brings the same.
    const std::string tooLarge = "/v2/test_echo is larger than the " + std::to_string(limit) + " bytes this call reads.";
    HttpReply toPlain;
    toPlain.status = 307;
    toPlain.headers = {{"Location", plain.url("/v2/device_login")}};
    struct Row
    {
        const char* name;
        HttpReply reply;
        bvAPI::StatusCode status;
        int networkCode;
        const char* apiLine;  // an ERROR line of the "api" logger
        std::string value;
    };
    const Row rows[] = {
        {"nested a million deep (2 MB)", body(nested(1000000)), bvAPI::kStatusReplyTooLarge, CURLE_FILESIZE_EXCEEDED,
         tooLarge.c_str(), ""},
        {"nested 100,000 deep within the size limit", body(nested(100000)), bvAPI::kStatusInvalidResponse, 0,
         "A parse error occurred while parsing the JSON response. Error is: nested deeper than 64 levels", ""},
        {"endless", endless, bvAPI::kStatusReplyTooLarge, CURLE_FILESIZE_EXCEEDED, tooLarge.c_str(), ""},
        {"one byte beyond the reply limit", body(echoReplyOfSize(limit + 1)), bvAPI::kStatusReplyTooLarge,
         CURLE_FILESIZE_EXCEEDED, tooLarge.c_str(), ""},
        {"at the reply limit", body(echoReplyOfSize(limit)), bvAPI::kStatusSuccess, 0, nullptr,
         std::string(limit - echoReply("", "0").size(), 'v')},
        {"307 to plain HTTP", toPlain, bvAPI::kStatusHttpError, 0, "Bad server response: ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        api.setReply("/v2/test_echo", row.reply);
        bvTest::LogCapture log;
        auto request = boost::make_shared<EchoRequest>("session-token");
        request->addField("device_password", "secret");
        // As the client runs a call: on the worker pool, within a bounded wait.
        ASSERT_TRUE(bvAPITest::runAsRequestTask(request, [](EchoRequest&) {}));
        EXPECT_EQ(row.status, request->status());
        EXPECT_EQ(row.networkCode, request->networkCode());
        EXPECT_EQ(row.value, request->value());
        if (row.apiLine) {
            EXPECT_TRUE(log.contains("api", "ERROR", row.apiLine)) << log.dump();
        }
        EXPECT_TRUE(plain.requests().empty());
    }
}

// The nesting limit counts arrays and objects, not brackets inside strings.
TEST(APIHostileReply, NestingIsRefusedOneLevelBeyondTheLimit)
{
    const size_t inData = 2;  // the reply object and "data"
    const std::string brackets = "[{[{\\\"]}";
    struct Row
    {
        const char* name;
        std::string reply;
        bvAPI::StatusCode status;
    };
    const Row rows[] = {
        {"at the limit", echoReply("v", nested(bvAPI::kMaxJsonDepth - inData)), bvAPI::kStatusSuccess},
        {"one beyond", echoReply("v", nested(bvAPI::kMaxJsonDepth - inData + 1)), bvAPI::kStatusInvalidResponse},
        {"objects one beyond", echoReply("v", std::string(bvAPI::kMaxJsonDepth - inData + 1, '{')),
         bvAPI::kStatusInvalidResponse},
        {"brackets in strings", echoReply(std::string(200, '[') + brackets, nested(bvAPI::kMaxJsonDepth - inData)),
         bvAPI::kStatusSuccess},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::LogCapture log;
        auto request = boost::make_shared<EchoRequest>();
        request->setResponder(boost::make_shared<bvAPI::StringResponder>("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n" + row.reply));
        request->perform();
        EXPECT_EQ(row.status, request->status()) << log.dump();
        EXPECT_EQ(row.status != bvAPI::kStatusSuccess,
                  log.containsText("Error is: nested deeper than " + std::to_string(bvAPI::kMaxJsonDepth)))
            << log.dump();
    }
}
