/*
 * Tests the device sign-in calls (login, password generation and registration) against a mock
 * service. Each test performs one request synchronously and checks the form the mock received, the
 * status, the values read from data and the account log lines; the last test runs login as a
 * request task instead. expectReadsData does the reply setup and log checks that the data-parsing
 * cases share.
 */
#include <functional>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/api/bvACCDeviceGeneratePasswordRequest.h"
#include "account/api/bvACCDeviceLoginRequest.h"
#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "components/api/bvAPIRequest.h"
#include "components/os/bvACCDeviceHash.h"
#include "tests/account/api/bvACCSignInTestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvACC::APIToken;
using bvACC::Device;
using bvACC::DeviceID;
using bvACC::Password;
using bvTest::HeaderList;
using bvTest::MockWebApi;

namespace {

// Uppercase hex SHA-1 digests of "abc" and of the empty string, the identifiers the service
// receives for those device IDs.
const char* const kSha1OfAbc = "A9993E364706816ABA3E25717850C26C9CD0D89D";
const char* const kSha1OfNothing = "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";
const char* const kSession = "session-1";

// Only the identifier leaves the machine hashed; the service checks the password
// as it issued it.
TEST(DeviceLoginRequest, SendsHashedIdentifierPlainPasswordAndDeviceHash)
{
    const struct
    {
        const char* id;
        const char* sentId;
    } cases[] = {{"abc", kSha1OfAbc}, {"", kSha1OfNothing}};
    bvACCTest::MockService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        service.mock.setReply("/v2/device_login", MockWebApi::success("{}", MockWebApi::kIssuesSession));

        bvACC::DeviceLoginRequest request(APIToken(kSession), Device(DeviceID(c.id), Password("Pw-Plain-7")));
        request.perform();

        const MockWebApi::Call call = service.onlyCall();
        const HeaderList form{
            {"device_id", c.sentId}, {"password", "Pw-Plain-7"}, {"device_hash", bvACC::deviceHash()}};
        EXPECT_EQ(bvACCTest::wireForm(form), call.form);
        EXPECT_EQ(kSession, call.session);
    }
}

// Signed in means the whole call succeeded: a missing session cookie, a missing
// "data" object or any failure leaves the device signed out.
TEST(DeviceLoginRequest, LoggedInOnlyWhenTheWholeCallSucceeded)
{
    struct Case
    {
        const char* name;
        MockWebApi::Reply reply;
        int status;
        bool loggedIn;
        const char* errorLine;
    };
    // A success reply whose JSON is replaced by a return code alone, so it has no data object
    // although the cookie comes back.
    MockWebApi::Reply noData = MockWebApi::success();
    noData.json = "{\"return_code\":{\"0\":\"OK\"}}";
    noData.sessionPolicy = MockWebApi::kIssuesSession;
    // A body that is not JSON, still sent with a session cookie.
    MockWebApi::Reply html;
    html.json = "<html>Welcome</html>";
    html.sessionPolicy = MockWebApi::kIssuesSession;
    // The same body with HTTP 502, which this test expects as status 3.
    MockWebApi::Reply badGateway = html;
    badGateway.status = 502;
    // Status 0 and signed in only when data is present, even as {}, and the cookie came back. A
    // missing cookie, missing data or a non-JSON body gives 2, an API error 1, and an HTTP failure
    // 3.
    const Case cases[] = {
        {"empty data with cookie", MockWebApi::success("{}", MockWebApi::kIssuesSession), 0, true, nullptr},
        {"data with cookie", MockWebApi::success("{\"x\":1}", MockWebApi::kIssuesSession), 0, true, nullptr},
        {"no cookie", MockWebApi::success("{}"), 2, false, nullptr},
        {"no data", noData, 2, false, "Invalid response. Data object could not be found."},
        {"API error", MockWebApi::apiError(1001, "Refused"), 1, false, nullptr},
        {"HTML", html, 2, false, nullptr},
        {"HTTP 502", badGateway, 3, false, nullptr},
    };
    bvACCTest::MockService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.mock.setReply("/v2/device_login", c.reply);
        bvTest::LogCapture log;

        bvACC::DeviceLoginRequest request(APIToken(kSession), Device(DeviceID("dev-1"), Password("pw")));
        // A fresh request is not signed in before perform.
        EXPECT_FALSE(request.isLoggedIn());
        request.perform();

        EXPECT_EQ(c.status, request.request().status());
        EXPECT_EQ(c.loggedIn, request.isLoggedIn());
        // The token is valid exactly when the device is signed in, so a failed call leaves no
        // usable session.
        EXPECT_EQ(c.loggedIn, request.apiToken().isValid());
        if (c.errorLine) {
            EXPECT_EQ(1u, log.count("account", "ERROR", c.errorLine)) << log.dump();
        }
    }
}

TEST(DeviceGeneratePasswordRequest, SendsOnlyTheHashedIdentifier)
{
    bvACCTest::MockService service;
    service.mock.setReply("/v2/device_generate_password",
                          MockWebApi::success("{\"device_password\":\"N3w\"}", MockWebApi::kIssuesSession));

    bvACC::DeviceGeneratePasswordRequest request(APIToken(kSession), DeviceID("abc"));
    request.perform();

    const MockWebApi::Call call = service.onlyCall();
    // The only field is the hashed identifier: no password and no device hash are sent.
    EXPECT_EQ((HeaderList{{"device_id", kSha1OfAbc}}), call.form);
    EXPECT_EQ(kSession, call.session);
    EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status());
    EXPECT_EQ("N3w", request.password().toString());
}

// One data reply and what the call should read from it. deviceID and password are the expected
// strings, empty when nothing is read.
struct DataCase
{
    const char* name;
    const char* data;
    int status;
    const char* deviceID;
    const char* password;
    const char* level;  // the level of the line below, or null when no account line is expected
    const char* line;
};

// Answers with the case's "data" and checks the account lines `run` leaves.
void expectReadsData(bvACCTest::MockService& service, const char* path, const DataCase& c,
                     const std::function<void()>& run)
{
    SCOPED_TRACE(c.name);
    service.mock.setReply(path, MockWebApi::success(c.data, MockWebApi::kIssuesSession));
    bvTest::LogCapture log;
    run();
    // With no expected line, the call may still log DEBUG lines, but no account WARN or ERROR
    // line.
    if (c.level) {
        EXPECT_EQ(1u, log.count("account", c.level, c.line)) << log.dump();
    } else {
        EXPECT_TRUE(log.find("", "account", "WARN").empty()) << log.dump();
        EXPECT_TRUE(log.find("", "account", "ERROR").empty()) << log.dump();
    }
}

TEST(DeviceGeneratePasswordRequest, NeedsANonEmptyPasswordString)
{
    // The password must be a non-empty string. A number warns just like a missing key, and an
    // empty string fails with status 2 without any warning.
    const DataCase cases[] = {
        {"password", "{\"device_password\":\"N3w\"}", 0, "", "N3w", nullptr, nullptr},
        {"empty data", "{}", 2, "", "", "ERROR", "Invalid response. Data object could not be found or is empty."},
        {"no password", "{\"other\":\"x\"}", 2, "", "", "WARN",
         "DeviceGeneratePasswordRequest: Could not find device_password"},
        {"number", "{\"device_password\":5}", 2, "", "", "WARN",
         "DeviceGeneratePasswordRequest: Could not find device_password"},
        {"empty password", "{\"device_password\":\"\"}", 2, "", "", nullptr, nullptr},
    };
    bvACCTest::MockService service;
    for (const DataCase& c : cases) {
        expectReadsData(service, "/v2/device_generate_password", c, [&] {
            bvACC::DeviceGeneratePasswordRequest request(APIToken(kSession), DeviceID("dev-1"));
            request.perform();
            EXPECT_EQ(c.status, request.request().status());
            EXPECT_EQ(c.password, request.password().toString());
            // A valid token is kept only when the call succeeded.
            EXPECT_EQ(c.status == 0, request.apiToken().isValid());
        });
    }
}

TEST(DeviceRegistrationRequest, SendsClientTypeDeviceHashAndName)
{
    bvACCTest::MockService service;
    service.mock.setReply("/v2/register_device",
                          MockWebApi::success("{\"device_id\":\"d-1\",\"device_password\":\"p-1\"}",
                                              MockWebApi::kIssuesSession));

    bvACC::DeviceRegistrationRequest request(APIToken(kSession), "Ada's laptop");
    request.perform();

    const MockWebApi::Call call = service.onlyCall();
    const HeaderList form{
        {"client_type", "bv0212"}, {"device_hash", bvACC::deviceHash()}, {"device_name", "Ada's laptop"}};
    EXPECT_EQ(bvACCTest::wireForm(form), call.form);
    EXPECT_EQ(kSession, call.session);
}

// The identifier is read before the password: a reply without an identifier
// fills neither, one with an empty password keeps the identifier it read.
TEST(DeviceRegistrationRequest, NeedsIdentifierThenPassword)
{
    // device_id is read first. A reply without it fails before the password is looked at, and an
    // empty password fails silently but keeps the identifier read.
    const DataCase cases[] = {
        {"both", "{\"device_id\":\"d-1\",\"device_password\":\"p-1\"}", 0, "d-1", "p-1", nullptr, nullptr},
        {"empty data", "{}", 2, "", "", "ERROR", "Invalid response. Data object could not be found or is empty."},
        {"no identifier", "{\"device_password\":\"p-1\"}", 2, "", "", "WARN",
         "DeviceRegistrationRequest: Could not find device_id"},
        {"no password", "{\"device_id\":\"d-1\"}", 2, "d-1", "", "WARN",
         "DeviceRegistrationRequest: Could not find device_password"},
        {"empty password", "{\"device_id\":\"d-1\",\"device_password\":\"\"}", 2, "d-1", "", nullptr, nullptr},
    };
    bvACCTest::MockService service;
    for (const DataCase& c : cases) {
        expectReadsData(service, "/v2/register_device", c, [&] {
            bvACC::DeviceRegistrationRequest request(APIToken(kSession), "laptop");
            request.perform();
            EXPECT_EQ(c.status, request.request().status());
            EXPECT_EQ(c.deviceID, request.deviceID().toString());
            EXPECT_EQ(c.password, request.password().toString());
            EXPECT_EQ(c.status == 0, request.apiToken().isValid());
        });
    }
}

// The sign-in controller runs the call on the worker pool and reads it on completion.
TEST(DeviceLoginRequest, RunsAsARequestTask)
{
    bvACCTest::MockService service;
    service.mock.setReply("/v2/device_login", MockWebApi::success("{}", MockWebApi::kIssuesSession));

    // Held by a shared pointer, as runAsRequestTask takes it.
    auto request = boost::make_shared<bvACC::DeviceLoginRequest>(APIToken(kSession),
                                                                 Device(DeviceID("dev-1"), Password("pw")));
    bool loggedIn = false;
    std::string token;
    // The callback copies the finished request's state into locals, because the checks run after
    // the task has returned.
    ASSERT_TRUE(bvAPITest::runAsRequestTask(request, [&](bvACC::DeviceLoginRequest& done) {
        loggedIn = done.isLoggedIn();
        token = done.apiToken().toString();
    }));

    EXPECT_TRUE(loggedIn);
    // The token read in the callback is the session the mock issued.
    EXPECT_EQ(service.onlyCall().sessionIssued, token);
}

}  // namespace
