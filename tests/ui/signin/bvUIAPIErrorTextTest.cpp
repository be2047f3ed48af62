/*
 * Checks the two error texts built from a failed API request: the sign-in text, which is markup,
 * and the account-creation text, which is plain. Each case runs a real EchoRequest against a mock
 * web API, a refusing proxy, a closed port, or a fixed transfer result. It then compares both
 * texts, the sign-in one after Qt turns it into plain text. A scoped host table supplies the
 * support address and account site, so those parts can be traced to configuration. The cases cover
 * custom service messages, every coded entry, the fallback formats for unknown codes, HTTP
 * statuses and transport failures, and they check that service text never becomes a link.
 */
#include <memory>
#include <string>

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/net/http/bvNETFixedProxyConfig.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "ui/signin/bvUIAPIErrorText.h"
#include "ui/platform/bvUIHosts.h"

namespace {

using bvAPITest::ClientEnvironment;
using bvAPITest::EchoRequest;
using bvTest::MockWebApi;

const char* const kEchoPath = "/v2/test_echo";
const char* const kSupport = "help@support.test";
const char* const kSite = "account.test";

// What the call meets on its way.
enum class Answer {
    ApiError,           // the mock answers with the row's code (and message, when given)
    HttpStatus,         // the mock answers with the row's HTTP status
    Unparsable,         // the mock answers 200 with no JSON at all
    ProxyRefusal,       // a proxy refuses the tunnel with 407
    ConnectionRefused,  // nothing listens at the API host (libcurl 7)
    TransferCode        // a transfer that ended with the row's libcurl code
};

// The host table of the test: its support address and account site, so the
// texts are seen to come from configuration.
class ScopedHosts
{
public:
    // Saves the current table and installs a copy with only the support address and production
    // account site changed. The destructor puts the saved table back even when an assertion
    // returns early.
    ScopedHosts() : m_saved(bvUI::hostTable())
    {
        bvUI::HostTable table = m_saved;
        table.supportEmail = kSupport;
        table.accountSiteProduction = kSite;
        bvUI::setHostTable(table);
    }
    ~ScopedHosts() { bvUI::setHostTable(m_saved); }

private:
    bvUI::HostTable m_saved;
};

// Quotes and backslashes escaped, every other byte as it is.
std::string jsonEscaped(const std::string& text)
{
    // Escapes only the two characters that would end or break a JSON string; other bytes,
    // multibyte UTF-8 included, pass unchanged. Example: a"b becomes a\"b.
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

boost::shared_ptr<EchoRequest> performed(Answer answer, int number, const std::string& customMessage)
{
    // A new request for each call, handed back already performed and holding either API errors or
    // network results.
    auto request = boost::make_shared<EchoRequest>();
    // Transfer-code rows need no server: a fixed responder gives status 0 and the row's libcurl
    // code.
    if (answer == Answer::TransferCode) {
        request->setResponder(boost::make_shared<bvAPITest::FixedResponder>(0, number));
        request->perform();
        return request;
    }
    // Held by pointer, so the refused-connection case can stop the server after the API host has
    // been pointed at it.
    std::unique_ptr<MockWebApi> mock(new MockWebApi(&ClientEnvironment::authority()));
    bvAPITest::ScopedAPIHost host(mock->host());
    // Starts from a success reply and changes only what the answer kind needs.
    MockWebApi::Reply reply = MockWebApi::success();
    if (answer == Answer::ApiError)
        // The message goes out as raw UTF-8, as the service writes it.
        reply = MockWebApi::apiError(number, "refused",
                                     customMessage.empty() ? "" : "{\"message\":\"" + jsonEscaped(customMessage) + "\"}");
    if (answer == Answer::HttpStatus)
        reply.status = number;
    if (answer == Answer::Unparsable)
        reply.json = "<html>not an answer</html>";
    mock->setReply(kEchoPath, reply);
    // Stopping the server after the host is set leaves the API pointing at a closed port, so the
    // connection is refused.
    if (answer == Answer::ConnectionRefused)
        mock.reset();  // the port it held is closed now
    std::unique_ptr<bvTest::AuthProxy> proxy;
    // Declared after the proxy, so the proxy settings are undone before the proxy stops.
    bvNET::ScopedProxySettingsPtr proxySettings;
    if (answer == Answer::ProxyRefusal) {
        proxy.reset(new bvTest::AuthProxy);
        proxySettings = bvNET::createLocalProxySettings(proxy->port());
    }
    // Runs while the mock, host and proxy are still in scope, so the request meets them.
    request->perform();
    return request;
}

TEST(APIErrorText, BothCopiesNameTheCauseOfTheFailure)
{
    struct Row
    {
        const char* name;
        Answer answer;
        int number;  // API code, HTTP status or transfer code
        const char* customMessage;
        std::string signIn;    // as the user reads it
        std::string creation;  // as the user reads it
    };
    // Texts shared by several rows. unreachable ends with the NET7 code that the
    // connection-refused row checks for.
    const std::string support = kSupport;
    const std::string offline = "Could not connect to the internet. Please check your internet connection.";
    const std::string unreachable = "Could not reach the Brevanto service. Please try again in a moment. (NET7)";
    const std::string proxy = "An HTTP proxy is preventing signing in. Please check your internet connection.";
    // Unknown API codes get a prefix by range: BV up to 599, REG from 600, CHP from 1400, and none
    // above 2099.
    const Row rows[] = {
        {"custom message wins over a known code", Answer::ApiError, 7, "Ihr Konto ist gesperrt – wirklich.",
         "Ihr Konto ist gesperrt – wirklich.", "Ihr Konto ist gesperrt – wirklich."},
        {"known code", Answer::ApiError, 7, "", "Your email and/or password are incorrect. Please try again.",
         "Your email and/or password are incorrect. Please try again."},
        {"code 1", Answer::ApiError, 1, "", "Oops, something went wrong! Contact Brevanto support at " + support + ".",
         "Oops, something went wrong! Contact Brevanto support at " + support + "."},
        {"code 802 is worded apart from code 1", Answer::ApiError, 802, "",
         "Oops, something went wrong. Please contact Brevanto support at " + support + ".",
         "Oops, something went wrong. Please contact Brevanto support at " + support + "."},
        {"code 20 differs between the copies", Answer::ApiError, 20, "",
         "Session timed out. Quit Brevanto & try again or contact support at " + support + ".",
         "Session timed out. Quit Brevanto and try again or contact support at " + support + "."},
        {"code 610 names the account site", Answer::ApiError, 610, "",
         "Max number of devices reached. Remove device/upgrade your plan at account.test",
         "Max number of devices reached. Remove device/upgrade your plan at account.test."},
        {"code 1700 ends without a full stop", Answer::ApiError, 1700, "", "No account associated with this email",
         "No account associated with this email"},
        {"unknown code up to 599", Answer::ApiError, 25, "", "API error: (BV25)", "API error: (BV25)"},
        {"unknown code from 600", Answer::ApiError, 700, "", "API error: (REG700)", "API error: (REG700)"},
        {"unknown code from 1400", Answer::ApiError, 1500, "", "API error: (CHP1500)", "API error: (CHP1500)"},
        {"unknown code above 2099", Answer::ApiError, 2500, "", "API error: (2500)", "API error: (2500)"},
        {"HTTP status without an entry", Answer::HttpStatus, 502, "", "HTTP error: (HTTP502).",
         "HTTP error: (HTTP502)."},
        {"proxy refuses the tunnel", Answer::ProxyRefusal, 0, "", proxy, proxy},
        {"nothing to go by", Answer::Unparsable, 0, "", "An error occurred while signing in.",
         "An error occurred while signing in."},
        {"host name not resolved", Answer::TransferCode, 6, "", offline, offline},
        {"failure while receiving", Answer::TransferCode, 56, "", offline, offline},
        {"other transfer failure", Answer::ConnectionRefused, 0, "", unreachable, unreachable},
    };
    ScopedHosts hosts;
    // Each row performs a fresh request, so no state carries from one row to the next.
    for (const Row& row : rows) {
        const boost::shared_ptr<EchoRequest> request = performed(row.answer, row.number, row.customMessage);
        std::string signIn = row.signIn;
        // Before the texts are compared, confirms the failure happened as intended: a refused
        // connection with libcurl code 7 and a message, or a proxy that answered the tunnel with
        // 407.
        if (row.answer == Answer::ConnectionRefused) {
            ASSERT_EQ(7, request->networkCode()) << row.name;
            ASSERT_FALSE(request->networkMessage().empty()) << row.name;
        }
        if (row.answer == Answer::ProxyRefusal) {
            ASSERT_EQ(407, request->connectStatus()) << row.name;
        }
        // The sign-in copy is markup: read as the status label renders it.
        const QString signInMarkup = bvUI::signInErrorText(*request);
        // Converting to plain text drops the tags and decodes entities, so the comparison is on
        // the words the label shows.
        EXPECT_EQ(signIn, QTextDocumentFragment::fromHtml(signInMarkup).toPlainText().toStdString()) << row.name;
        // The creation copy is compared as it is, since it carries no markup.
        EXPECT_EQ(row.creation, bvUI::accountCreationErrorText(*request).toStdString()) << row.name;
    }
}

// The service's words are never markup; the one link is the built-in one.
TEST(APIErrorText, OnlyTheBuiltInTooManyDevicesTextCarriesALink)
{
    ScopedHosts hosts;
    // Markup in the service's message, under code 610, which has a built-in link, to show that a
    // link comes only from the client's own text.
    const std::string hostile = "<a href=\"https://phish.test/\">Sign in here</a><img src=\"https://phish.test/x.png\">";
    const boost::shared_ptr<EchoRequest> custom = performed(Answer::ApiError, 610, hostile);
    QTextDocument document;
    document.setHtml(bvUI::signInErrorText(*custom));
    // Rendered as rich text, the message must come back unchanged, which happens only if its tags
    // were escaped.
    EXPECT_EQ(hostile, document.toPlainText().toStdString());
    // The raw markup must also contain no anchor tag of its own.
    EXPECT_FALSE(bvUI::signInErrorText(*custom).contains("<a ")) << "the service's anchor stays text";
    EXPECT_EQ(hostile, bvUI::accountCreationErrorText(*custom).toStdString());

    // Without a custom message, the built-in text links to the account site taken from the host
    // table.
    const boost::shared_ptr<EchoRequest> builtIn = performed(Answer::ApiError, 610, "");
    EXPECT_EQ("Max number of devices reached. Remove device/upgrade your plan at "
              "<a href=\"https://account.test/\">account.test</a>",
              bvUI::signInErrorText(*builtIn).toStdString());
}

// Every row of the service's code table, both copies: a text moved to the
// wrong code shows the user a cause that is not theirs.
TEST(APIErrorText, EveryCodeOfTheTableHasItsOwnText)
{
    struct Row
    {
        int code;
        std::string signIn;
        std::string creation;  // empty: as signIn
    };
    const std::string support = kSupport;
    const std::string oops = "Oops, something went wrong! Contact Brevanto support at " + support + ".";
    const std::string incorrect = "Your email and/or password are incorrect. Please try again.";
    const std::string noDevice =
        "Device does not exist. Visit the Brevanto website to manage your account's device list.";
    const std::string later = "Try again later or contact Brevanto support at " + support + ".";
    // Several codes share a text: 1, 22, 26 and 603 to 605 give oops, 7 and 10 give incorrect, 8
    // and 9 give noDevice, and 800 and 801 give later.
    const Row rows[] = {
        {1, oops, ""},
        {3, "Please enter a valid email address and try again.", ""},
        {4, "Please enter a valid password and try again.", ""},
        {7, incorrect, ""},
        {8, noDevice, ""},
        {9, noDevice, ""},
        {10, incorrect, ""},
        {11, "The email you entered is invalid. Please try again.", ""},
        {12, "Try signing in again or contact Brevanto support at " + support + ".", ""},
        {19, "Invalid client.", ""},
        {20, "Session timed out. Quit Brevanto & try again or contact support at " + support + ".",
         "Session timed out. Quit Brevanto and try again or contact support at " + support + "."},
        {21, "Please quit Brevanto and try again or contact support at " + support + ".", ""},
        {22, oops, ""},
        {23, "Please sign out and try again or contact support at " + support + ".", ""},
        {24, "Please check your credentials and try again.", ""},
        {26, oops, ""},
        {27, "Account no longer active. Contact Brevanto support at " + support + ".", ""},
        {28, "The subscriber is not in the Brevanto network", ""},
        {601, "This email is in use by another account. Please try again.", ""},
        {602, "Please contact Brevanto support at " + support + ".", ""},
        {603, oops, ""},
        {604, oops, ""},
        {605, oops, ""},
        {606, "An error occurred during registration. Contact Brevanto support at " + support + ".", ""},
        {608, "The redemption code has already been claimed.", ""},
        {609, "Sorry! This Brevanto account is not supported on Mac and Windows.", ""},
        {610, "Max number of devices reached. Remove device/upgrade your plan at account.test",
         "Max number of devices reached. Remove device/upgrade your plan at account.test."},
        {611, "This device cannot be registered. There is no plan that supports this device type.", ""},
        {800, later, ""},
        {801, later, ""},
        {802, "Oops, something went wrong. Please contact Brevanto support at " + support + ".", ""},
        {1700, "No account associated with this email", ""},
    };
    ScopedHosts hosts;
    // One mock serves all rows; only its reply changes for each code.
    MockWebApi mock(&ClientEnvironment::authority());
    bvAPITest::ScopedAPIHost host(mock.host());
    for (const Row& row : rows) {
        // An API error without a message, so each row sees the client's own text for that code.
        mock.setReply(kEchoPath, MockWebApi::apiError(row.code, "refused"));
        const auto request = boost::make_shared<EchoRequest>();
        request->perform();
        // Makes sure the reply parsed into exactly one error with the row's code before the texts
        // are compared.
        ASSERT_EQ(1u, request->errors().size()) << row.code;
        ASSERT_EQ(row.code, request->errors().front().code());
        const QString signInMarkup = bvUI::signInErrorText(*request);
        EXPECT_EQ(row.signIn, QTextDocumentFragment::fromHtml(signInMarkup).toPlainText().toStdString()) << row.code;
        // Only codes 20 and 610 have a creation text that differs from the sign-in text.
        EXPECT_EQ(row.creation.empty() ? row.signIn : row.creation,
                  bvUI::accountCreationErrorText(*request).toStdString())
            << row.code;
    }
}

}  // namespace
