/*
 * Tests UpdateAPI, the request that asks the web API's update endpoint for an offer. One test
 * checks the form it posts; another checks how it reads the reply's "data" object into url,
 * version, priority, reason, format, size, channel and digest, including the status and log lines
 * produced for missing, null or malformed values. A MockWebApi whose certificate the client trusts
 * records every call and serves the replies, and ScopedAPIHost points the client at it for the
 * fixture's lifetime. Each test builds a request, calls perform(), then inspects the mock's
 * recorded calls or the request's accessors.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/update_framework/bvUPUpdateAPI.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

// The path the mock serves and the path every request is expected to hit.
const char* const kUpdatePath = "/v2/update";

class UpdateRequest : public ::testing::Test
{
protected:
    MockWebApi mock{&ClientEnvironment::authority()};
    // Declared after mock so that the mock, and therefore its host, exists first.
    ScopedAPIHost host{mock.host()};
};

TEST_F(UpdateRequest, PostsTheFormFieldsThatAreGiven)
{
    struct Row
    {
        const char* name;
        std::string version, device, channel;
        bvTest::HeaderList form;
    };
    // With nothing given, the version is sent as "0.0.0" and device_id and channel are left out,
    // while product and platform are sent in both rows.
    const Row rows[] = {
        {"all given", "3.9.665", "device-1", "beta",
         {{"product", "bv0212"},
          {"current_version", "3.9.665"},
          {"device_id", "device-1"},
          {"channel", "beta"},
          {"platform", "mac-x86-32"}}},
        {"nothing given", "", "", "", {{"product", "bv0212"}, {"current_version", "0.0.0"}, {"platform", "mac-x86-32"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mock.clearCalls();
        bvUP::UpdateAPI request(row.version, row.device, row.channel);
        request.perform();
        const std::vector<MockWebApi::Call> calls = mock.calls();
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(kUpdatePath, calls[0].path);
        // The HTTP layer sends form fields ordered by name.
        bvTest::HeaderList expected = row.form;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, calls[0].form);
        EXPECT_EQ("application/json", calls[0].header("Accept"));
        // The Host header carries defaultAPIHost() even though ScopedAPIHost sends the request to
        // the mock.
        EXPECT_EQ(bvAPI::defaultAPIHost(), calls[0].header("Host"));
        EXPECT_EQ(0u, calls[0].header("Content-Type").find("multipart/form-data")) << calls[0].header("Content-Type");
        // The update request is sent without a session, either recorded or as an api_session
        // cookie.
        EXPECT_EQ("", calls[0].session);
        EXPECT_EQ(std::string::npos, calls[0].header("Cookie").find("api_session"));
    }
}

// How the reply's "data" fills the request: each row is one reply.
TEST_F(UpdateRequest, ReadsTheReplyData)
{
    // A minimal offer. Rows that drop the digest or make the url non-text show that hasUpdate
    // needs all three keys.
    const std::string offer = R"("url":"https://dl.example/p.zip","new_version":"4.0.0","hash_value":"AB12")";
    struct Row
    {
        const char* name;
        std::string data;
        bvAPI::StatusCode status;
        std::function<void(const bvUP::UpdateAPI&)> check;
        const char* level;  // a line of this level and text on "updater", when given
        const char* line;
    };
    // Unknown enumeration texts fall back silently (priority Normal, format ISO, digest SHA1);
    // null values warn and fall back, except a null url, which makes the response invalid.
    // file_size must be a whole number that fits 64 bits, and -1 wraps to UINT64_MAX.
    const Row rows[] = {
        {"keys ignore case", R"({"URL":"https://dl.example/p.zip","New_Version":"4.0.0","HASH_VALUE":"AB12"})",
         bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) {
             EXPECT_EQ("https://dl.example/p.zip", r.url());
             EXPECT_EQ("4.0.0", r.newVersion());
             EXPECT_TRUE(r.hasUpdate());
         },
         nullptr, nullptr},
        {"priority in capitals", "{" + offer + R"(,"priority":"FORCED"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(bvUP::Forced, r.priority()); }, nullptr, nullptr},
        {"unknown priority text", "{" + offer + R"(,"priority":"x","reason":"SECURITY"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) {
             EXPECT_EQ(bvUP::Normal, r.priority());
             EXPECT_EQ(bvUP::Security, r.reason());
         },
         nullptr, nullptr},
        {"other digest name", "{" + offer + R"(,"hash_function":"md5"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(bvUP::SHA1, r.hashFunction()); }, nullptr, nullptr},
        {"unknown format", "{" + offer + R"(,"file_format":"tar"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(bvUP::ISO, r.fileFormat()); }, nullptr, nullptr},
        {"zip format", "{" + offer + R"(,"file_format":"ZIP"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(bvUP::ZIP, r.fileFormat()); }, nullptr, nullptr},
        {"empty data", "{}", bvAPI::kStatusInvalidResponse, nullptr, "ERROR",
         "Invalid response. Data object could not be found or is empty."},
        {"null url", R"({"new_version":"4.0.0","url":null})", bvAPI::kStatusInvalidResponse,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ("4.0.0", r.newVersion()); }, "ERROR",
         "The value of object key url is not allowed to be NULL. Cannot continue parsing."},
        {"null priority", "{" + offer + R"(,"priority":null})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(bvUP::Normal, r.priority()); }, "WARN",
         "Object key priority should not be NULL but is. Assuming 'normal'."},
        {"null format", "{" + offer + R"(,"file_format":null,"reason":"bugfix"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) {
             EXPECT_EQ(bvUP::ISO, r.fileFormat());
             EXPECT_EQ(bvUP::Bugfix, r.reason());
         },
         "WARN", "Object key file_format should not be NULL but is. Assuming 'ISO'."},
        {"size as text", "{" + offer + R"(,"file_size":"123"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(0u, r.fileSize()); }, "WARN",
         "Object key file_size is not a number but should be. Assuming 0."},
        {"size", "{" + offer + R"(,"file_size":1048576})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(1048576u, r.fileSize()); }, nullptr, nullptr},
        {"largest size", "{" + offer + R"(,"file_size":18446744073709551615})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(UINT64_MAX, r.fileSize()); }, nullptr, nullptr},
        {"negative size wraps", "{" + offer + R"(,"file_size":-1})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ(UINT64_MAX, r.fileSize()); }, nullptr, nullptr},
        {"size with a fraction", "{" + offer + R"(,"file_size":1.5})", bvAPI::kStatusInvalidResponse,
         [](const bvUP::UpdateAPI& r) {
             EXPECT_EQ(0u, r.fileSize());
             // A refused reply leaves no update on offer, even though its url, version and digest
             // were all given.
             EXPECT_FALSE(r.hasUpdate());
         },
         "WARN", "Object key file_size is not a whole number of bytes (1.5). Refusing the reply."},
        {"size beyond 64 bits", "{" + offer + R"(,"file_size":18446744073709551616})",
         bvAPI::kStatusInvalidResponse, nullptr, nullptr, nullptr},
        {"no digest", R"({"url":"https://dl.example/p.zip","new_version":"4.0.0"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_FALSE(r.hasUpdate()); }, nullptr, nullptr},
        {"reply names a channel", "{" + offer + R"(,"channel":"stable"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ("stable", r.channel()); }, nullptr, nullptr},
        {"reply names no channel", "{" + offer + "}", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_EQ("beta", r.channel()); }, nullptr, nullptr},
        {"unknown key", "{" + offer + R"(,"Mirror":"x"})", bvAPI::kStatusSuccess, nullptr, "WARN",
         "Unknown data key Mirror. Continuing."},
        {"url not text", R"({"url":7,"new_version":"4.0.0","hash_value":"AB12"})", bvAPI::kStatusSuccess,
         [](const bvUP::UpdateAPI& r) { EXPECT_FALSE(r.hasUpdate()); }, "WARN",
         "Object key url is not a string but should be. Ignoring it."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mock.setReply(kUpdatePath, MockWebApi::success(row.data));
        // Every row builds the request with the same arguments, so the channel rows can show the
        // fallback to "beta".
        bvUP::UpdateAPI request("3.9.665", "device-1", "beta");
        bvTest::LogCapture log;
        request.perform();
        EXPECT_EQ(row.status, request.status());
        if (row.check)
            row.check(request);
        if (row.line) {
            EXPECT_EQ(1u, log.count("updater", row.level, row.line)) << log.dump();
        }
        // Unknown enumeration texts are not worth a warning.
        if (std::string(row.name) == "unknown priority text") {
            EXPECT_TRUE(log.find("priority", "updater", "WARN").empty()) << log.dump();
        }
    }
}

TEST_F(UpdateRequest, AnAPIErrorLeavesTheDataUnread)
{
    // An API error whose data still carries a url: the request must not read the data, so url
    // stays empty and there is no update.
    mock.setReply(kUpdatePath, MockWebApi::apiError(1900, "No update", R"({"url":"https://dl.example/p.zip"})"));
    // Built with only a version.
    bvUP::UpdateAPI request("3.9.665");
    request.perform();
    EXPECT_EQ(bvAPI::kStatusAPIError, request.status());
    ASSERT_EQ(1u, request.errors().size());
    EXPECT_EQ(1900, request.errors()[0].code());
    EXPECT_EQ("", request.url());
    EXPECT_FALSE(request.hasUpdate());
}

}  // namespace
