/*
 * Tests how bvAPI::Request, through EchoRequest, turns replies and failures into status, HTTP
 * status, errors, data parse count and log lines. The replyCases table runs twice: once through a
 * StringResponder, which feeds a raw HTTP response with no network, and once through a MockWebApi
 * over TLS, both checked by expectOutcome. Other tests cover a refused port, a proxy refusing the
 * tunnel, untrusted or misnamed certificates, the headers and form sent, session tokens, errors
 * piling up across performs, masking of secrets in logs, and the timing, prefix and TLS-code
 * helpers. Each network test points the client at its mock through ScopedAPIHost before
 * performing.
 */
#include <regex>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/api/responders/bvAPIStringResponder.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "components/net/http/bvNETProxySettings.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestLogCapture.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::EchoRequest;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

// The path the mock serves and the one EchoRequest calls, as the check on calls[0].path confirms.
const char* const kEchoPath = "/v2/test_echo";

// One reply and what the request makes of it.
struct ReplyCase
{
    const char* name;
    // Both the status sent and the value request.httpStatus() must report afterwards.
    int httpStatus;
    std::string body;
    bvAPI::StatusCode status;
    // Expected (code, message) pairs, in the order the request records them.
    std::vector<std::pair<int, std::string>> errors;
    // How many times the request parsed "data". In "zero before an error" it is 1 even though
    // error 7 is recorded, so a zero code makes the call succeed while the later codes are still
    // kept.
    int dataParseCount;
    const char* logLine;  // a line the "api" logger must have written, or null
};

const std::vector<ReplyCase>& replyCases()
{
    // A function-local static, built once and shared by both table-driven tests. Some rows show
    // rules worth noting. A non-numeric code becomes 1. A code whose value is not a string keeps
    // an empty message. Code 3304 takes its message from data.message, not from the return_code
    // text. An HTML body is a parse error under status 200 but an HTTP error under 502.
    static const std::vector<ReplyCase> cases{
        {"success", 200, "{\"return_code\":{\"0\":\"OK\"},\"data\":{\"value\":\"v\"}}", bvAPI::kStatusSuccess, {}, 1,
         nullptr},
        {"API error", 200, "{\"return_code\":{\"1001\":\"x\"}}", bvAPI::kStatusAPIError, {{1001, "x"}}, 0, nullptr},
        {"custom error", 200,
         "{\"return_code\":{\"3304\":\"plain\"},\"data\":{\"title\":\"T\",\"message\":\"Custom text\"}}",
         bvAPI::kStatusAPIError, {{3304, "Custom text"}}, 0, "Custom error message was set."},
        {"letters as code", 200, "{\"return_code\":{\"abc\":\"m\"}}", bvAPI::kStatusAPIError, {{1, "m"}}, 0, nullptr},
        {"zero before an error", 200, "{\"return_code\":{\"0\":\"OK\",\"7\":\"late\"},\"data\":{\"value\":\"v\"}}",
         bvAPI::kStatusSuccess, {{7, "late"}}, 1, nullptr},
        {"code that is no string", 200, "{\"return_code\":{\"12\":5}}", bvAPI::kStatusAPIError, {{12, ""}}, 0,
         nullptr},
        {"no return code", 200, "{\"data\":{\"value\":\"v\"}}", bvAPI::kStatusInvalidResponse, {}, 0,
         "Invalid response. Return code could not be found."},
        {"empty return code", 200, "{\"return_code\":{}}", bvAPI::kStatusInvalidResponse, {}, 0,
         "Invalid response. Return code could not be found."},
        {"HTML with 200", 200, "<html><body>Welcome</body></html>", bvAPI::kStatusInvalidResponse, {}, 0,
         "A parse error occurred while parsing the JSON response. Error is: "},
        {"HTML with 502", 502, "<html><body>Bad gateway</body></html>", bvAPI::kStatusHttpError, {}, 0,
         "Bad server response: "},
    };
    return cases;
}

// networkCode must be 0 in every case, because each one got a full HTTP reply.
void expectOutcome(const ReplyCase& c, const EchoRequest& request, const bvTest::LogCapture& log)
{
    EXPECT_EQ(c.status, request.status());
    EXPECT_EQ(c.httpStatus, request.httpStatus());
    EXPECT_EQ(0, request.networkCode());
    std::vector<std::pair<int, std::string>> errors;
    for (const bvAPI::Error& e : request.errors())
        errors.emplace_back(e.code(), e.message());
    EXPECT_EQ(c.errors, errors);
    EXPECT_EQ(c.dataParseCount, request.dataParseCount());
    if (c.logLine) {
        // Exactly one matching line, so a message logged twice also fails.
        EXPECT_EQ(1u, log.find(c.logLine, "api").size()) << log.dump();
    }
}

TEST(APIRequest, MapsRepliesFromAStringResponder)
{
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        bvTest::LogCapture log;
        auto request = boost::make_shared<EchoRequest>();
        // The reason phrase "X" is arbitrary; only the status number and the body matter.
        request->setResponder(boost::make_shared<bvAPI::StringResponder>(
            "HTTP/1.1 " + std::to_string(c.httpStatus) + " X\r\nContent-Type: application/json\r\n\r\n" + c.body));
        request->perform();
        expectOutcome(c, *request, log);
    }
}

TEST(APIRequest, MapsRepliesFromTheNetwork)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        MockWebApi::Reply reply;
        reply.status = c.httpStatus;
        // The mock is reused across cases, and setReply replaces the previous reply at the same
        // path.
        reply.json = c.body;
        mock.setReply(kEchoPath, reply);
        bvTest::LogCapture log;
        auto request = boost::make_shared<EchoRequest>();
        request->perform();
        expectOutcome(c, *request, log);
    }
}

TEST(APIRequest, CustomErrorFillsTheCustomFields)
{
    auto request = boost::make_shared<EchoRequest>();
    // The unrelated "extra" field and the plain return_code text must not affect any custom field.
    request->setResponder(boost::make_shared<bvAPI::StringResponder>(
        "HTTP/1.1 200 OK\r\nA: b\r\n\r\n{\"return_code\":{\"3304\":\"plain\"},\"data\":{\"title\":\"T\",\"button_text\":"
        "\"B\",\"partner_name\":\"P\",\"message\":\"M\",\"url\":\"https://u\",\"extra\":1}}"));
    request->perform();
    EXPECT_EQ("T", request->customErrorTitle());
    EXPECT_EQ("B", request->customErrorButtonText());
    EXPECT_EQ("P", request->customErrorPartnerName());
    EXPECT_EQ("M", request->customErrorMessage());
    EXPECT_EQ("https://u", request->customErrorURL());
}

TEST(APIRequest, RefusedPortIsANetworkError)
{
    // Nothing listens on this port, so the connection is refused and the request reports network
    // code 7 together with an ERROR line that carries that code.
    const unsigned short port = bvTest::freeLoopbackPort();
    ScopedAPIHost host("127.0.0.1:" + std::to_string(port));
    bvTest::LogCapture log;
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    EXPECT_EQ(bvAPI::kStatusNetworkError, request->status());
    EXPECT_EQ(7, request->networkCode());
    EXPECT_FALSE(request->networkMessage().empty());
    EXPECT_FALSE(request->isSSLError());
    EXPECT_TRUE(log.contains("api", "ERROR", "Network error: (network code: 7, ")) << log.dump();
}

// Every URL through one loopback proxy.
class OneProxy : public bvNET::ProxyConfig
{
public:
    explicit OneProxy(uint16_t port) : m_port(port) {}
    bvNET::ProxyList proxiesForUrl(const std::string&) override
    {
        // Every URL gets the same single proxy on loopback.
        return bvNET::ProxyList{bvNET::ProxyPtr(new bvNET::Proxy("127.0.0.1", m_port))};
    }

private:
    uint16_t m_port;
};

TEST(APIRequest, RefusedProxyTunnelIsAnHttpError)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply(kEchoPath, MockWebApi::success("{\"value\":\"v\"}"));
    bvTest::AuthProxy proxy;
    // With the proxy installed, the request must open a CONNECT tunnel. The proxy answers 407, so
    // the request is an HTTP error, connectStatus carries the 407, and the mock never sees a call.
    bvNET::ScopedProxySettings settings(bvNET::ProxyConfigPtr(new OneProxy(proxy.port())));
    bvTest::LogCapture log;
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    EXPECT_EQ(bvAPI::kStatusHttpError, request->status());
    EXPECT_EQ(407, request->connectStatus());
    EXPECT_TRUE(log.contains("api", "ERROR", "HTTP CONNECT error: ")) << log.dump();
    EXPECT_TRUE(mock.calls().empty());
}

TEST(APIRequest, UntrustedServerIsATlsError)
{
    // The mock's certificate comes from an authority the client does not trust. The exact network
    // code is not fixed and is only printed on failure.
    bvTest::CertificateAuthority stranger("Stranger CA");
    MockWebApi mock(&stranger);
    ScopedAPIHost host(mock.host());
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    EXPECT_EQ(bvAPI::kStatusNetworkError, request->status());
    EXPECT_TRUE(request->isSSLError()) << request->networkCode();
}

TEST(APIRequest, ACertificateOfTheTrustedAuthorityNamingAnotherHostIsATlsError)
{
    bvTest::HttpsServer::Options options;
    options.authority = &ClientEnvironment::authority();
    // The certificate is issued by the trusted authority but names another host, so verification
    // fails with 60 before any HTTP request is sent.
    options.foreignHost = "api.other.example";
    MockWebApi mock(options);
    ScopedAPIHost host(mock.host());
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    EXPECT_EQ(bvAPI::kStatusNetworkError, request->status());
    EXPECT_EQ(60, request->networkCode()) << "the peer's certificate does not verify";
    EXPECT_TRUE(request->isSSLError());
    EXPECT_TRUE(mock.calls().empty()) << "no request reached the server";
}

TEST(APIRequest, SendsEveryClientHeaderInByteOrderAndTheDefaultHost)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply(kEchoPath, MockWebApi::success("{\"value\":\"v\"}"));
    auto request = boost::make_shared<EchoRequest>();
    // The framework's value wins over the request's own.
    request->setOwnHeader("BV-Client-Locale", "xx");
    // Added out of order; the form must still arrive as a_field then b_field.
    request->addField("b_field", "2");
    request->addField("a_field", "1");
    request->perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, request->status());

    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    const std::pair<std::string, std::string> product = info.productId();
    ASSERT_FALSE(product.first.empty());
    std::vector<std::pair<std::string, std::string>> expected{
        {"Accept", "application/json"},
        {"BV-Client-API-Key", info.apiKey()},
        {"BV-Client-Locale", "en"},
        {"BV-Client-Name", "Brevanto VPN"},
        {"BV-Client-Type", "bv0212"},
        {"BV-Client-Version", "3.9.665"},
        {"BV-Operating-System", info.osVersionString()},
        {"BV-Platform-ID", info.platformString()},
        {product.first, product.second},
    };
    // The headers must go out sorted by name, so the expected list is sorted the same way, product
    // header included.
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(64u, info.apiKey().size());

    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(kEchoPath, calls[0].path);
    std::vector<std::pair<std::string, std::string>> sent;
    // Only headers named in expected are kept, in wire order, so Host and other transport headers
    // do not disturb the comparison.
    for (const auto& header : calls[0].headers)
        if (std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == header.first; }) !=
            expected.end())
            sent.push_back(header);
    EXPECT_EQ(expected, sent);
    // libcurl puts a Host header of the caller's own where its own would go: first.
    ASSERT_FALSE(calls[0].headers.empty());
    // Host is the default API host even though the connection goes to the mock. The count check
    // below makes sure it is not sent twice.
    EXPECT_EQ(bvTest::HeaderList::value_type("Host", bvAPI::defaultAPIHost()), calls[0].headers.front());
    EXPECT_EQ(1u, std::count_if(calls[0].headers.begin(), calls[0].headers.end(),
                                [](const auto& h) { return h.first == "Host"; }));
    EXPECT_EQ((bvTest::HeaderList{{"a_field", "1"}, {"b_field", "2"}}), calls[0].form);
    // No token was given to this EchoRequest, so no session goes out.
    EXPECT_EQ("", calls[0].session);
}

TEST(APIRequest, EarlierSessionTokensStayValid)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply(kEchoPath, MockWebApi::success("{\"value\":\"v\"}", MockWebApi::kAccountCall));

    // An unknown token draws an API error with the mock's invalid-session code, not a network or
    // HTTP failure.
    auto unknown = boost::make_shared<EchoRequest>("never-issued");
    unknown->perform();
    EXPECT_EQ(bvAPI::kStatusAPIError, unknown->status());
    ASSERT_EQ(1u, unknown->errors().size());
    EXPECT_EQ(MockWebApi::kInvalidSessionCode, unknown->errors()[0].code());

    const std::string first = mock.addSession("first-token");
    auto signedIn = boost::make_shared<EchoRequest>(first);
    signedIn->perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, signedIn->status());
    // A successful signed-in call leaves the newly issued token in sessionToken(), and that token
    // differs from the one sent.
    const std::string second = signedIn->sessionToken();
    EXPECT_NE(first, second);

    // Both the first token and the one issued for it must still be accepted afterwards.
    for (const std::string& token : {first, second}) {
        auto again = boost::make_shared<EchoRequest>(token);
        again->perform();
        EXPECT_EQ(bvAPI::kStatusSuccess, again->status()) << token;
    }
    const std::vector<MockWebApi::Call> calls = mock.calls();
    // Four calls in this order: the unknown token, the first token, the first again, and the
    // issued one.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("never-issued", calls[0].session);
    EXPECT_FALSE(calls[0].sessionValid);
    EXPECT_EQ(first, calls[1].session);
    EXPECT_EQ(second, calls[1].sessionIssued);
    EXPECT_TRUE(calls[2].sessionValid);
    EXPECT_EQ(second, calls[3].session);
    EXPECT_TRUE(calls[3].sessionValid);
}

TEST(APIRequest, ErrorReplyKeepsEarlierDataAndAppendsErrors)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    auto request = boost::make_shared<EchoRequest>();
    mock.setReply(kEchoPath, MockWebApi::apiError(1001, "first"));
    request->perform();
    mock.setReply(kEchoPath, MockWebApi::success("{\"value\":\"kept\"}"));
    // The success between the two error replies stores "kept", which the later error reply leaves
    // in place.
    request->perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, request->status());
    mock.setReply(kEchoPath, MockWebApi::apiError(1002, "second"));
    request->perform();
    // Status follows the latest reply, while errors from every perform are appended in order.
    EXPECT_EQ(bvAPI::kStatusAPIError, request->status());
    EXPECT_EQ("kept", request->value());
    ASSERT_EQ(2u, request->errors().size());
    EXPECT_EQ(1001, request->errors()[0].code());
    EXPECT_EQ(1002, request->errors()[1].code());
}

TEST(APIRequest, RepliesAreLoggedWithoutSecrets)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply(kEchoPath,
                  MockWebApi::success("{\"value\":\"v\",\"device_id\":\"dev-7\",\"device_password\":\"Pw-91xq\"}"));
    bvTest::LogCapture log;
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, request->status());
    // The reply line starts with "Response (" and the endpoint string from apiEndpoint(2); exactly
    // one such line is expected.
    const std::vector<bvTest::LogLine> replies = log.find("Response (" + bvAPI::apiEndpoint(2)->toString(), "api");
    ASSERT_EQ(1u, replies.size()) << log.dump();
    // The password's value is masked as *** while device_id stays readable, and the raw password
    // appears nowhere in the log.
    EXPECT_NE(std::string::npos, replies[0].message.find("\"device_password\":\"***\"")) << replies[0].message;
    EXPECT_NE(std::string::npos, replies[0].message.find("dev-7"));
    EXPECT_FALSE(log.containsText("Pw-91xq")) << log.dump();
}

TEST(APIRequest, LogsStartTimingAndStatus)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply(kEchoPath, MockWebApi::apiError(1001, "x"));
    bvTest::LogCapture log;
    auto request = boost::make_shared<EchoRequest>();
    request->perform();
    // Built from the mock's real host, unlike the Host header, which names the default API host.
    const std::string url = "https://" + mock.host() + kEchoPath;
    EXPECT_TRUE(log.contains("api", "DEBUG", "Request started: " + url)) << log.dump();
    const std::vector<bvTest::LogLine> timing = log.find(" ==> ", "api", "DEBUG");
    ASSERT_EQ(1u, timing.size());
    // Seconds with exactly three decimals after the URL and " ==> ".
    EXPECT_TRUE(std::regex_match(timing[0].message, std::regex(url + " ==> [0-9]+\\.[0-9]{3}s")))
        << timing[0].message;

    // Cleared, so that only the output of bvAPI::log(*request) is searched.
    log.clear();
    bvAPI::log(*request);
    const std::vector<bvTest::LogLine> status = log.find("Request status:", "api", "DEBUG");
    ASSERT_EQ(1u, status.size());
    // One tab-indented line per field, with API errors written as {code,message}.
    EXPECT_EQ("Request status:\n\tnetworkCode: 0\n\tconnectStatus: 0\n\thttpStatus: 200\n\tapi errors: {1001,x}",
              status[0].message);
}

TEST(APIRequest, TimingLineFormat)
{
    // The third argument is truncated to milliseconds: 45123 gives .045 after 2 s, and 999 gives
    // .000 rather than rounding up to .001.
    EXPECT_EQ("https://h/v2/x ==> 2.045s", bvAPI::timingLine("https://h/v2/x", 2, 45123));
    EXPECT_EQ("u ==> 0.000s", bvAPI::timingLine("u", 0, 999));
}

TEST(APIRequest, ErrorCodePrefixes)
{
    const struct
    {
        int code;
        const char* prefix;
    } cases[] = {{-1, "BV"},     {599, "BV"},    {600, "REG"},   {799, "REG"}, {800, "DSC"},
                 {999, "DSC"},   {1000, "RES"},  {1199, "RES"},  {1200, "EXT"}, {1400, "CHP"},
                 {1700, "TRN"},  {1899, "TRN"},  {1900, "UPD"},  {2099, "UPD"}, {2100, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.prefix, bvAPI::errorCodePrefix(c.code)) << c.code;
}

TEST(APIRequest, TlsFailuresAreSSLErrors)
{
    const struct
    {
        int code;
        bool ssl;
    } cases[] = {{35, true}, {60, true}, {51, true}, {83, true}, {7, false}, {28, false}, {42, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto request = boost::make_shared<EchoRequest>();
        // Each case feeds c.code into a FixedResponder. A zero code gives an HTTP error, any other
        // a network error, and only 35, 60, 51 and 83 count as SSL errors.
        request->setResponder(boost::make_shared<bvAPITest::FixedResponder>(0, c.code));
        request->perform();
        EXPECT_EQ(c.code == 0 ? bvAPI::kStatusHttpError : bvAPI::kStatusNetworkError, request->status());
        EXPECT_EQ(c.ssl, request->isSSLError());
    }
}

}  // namespace
