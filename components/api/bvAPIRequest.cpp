/*
 * Carries out one web-API call and turns the answer into a status. perform asks the subclass for
 * the HTTP request and applies the shared settings and client headers. It sends the request
 * through the responder, a NetworkResponder made on first need, and hands the response to
 * parseHttpResponse. That method checks, in this order, the connect status, the size limit, the
 * network code and the HTTP status. A JSON reply is parsed and its return-code object read into
 * the error list, and only on success does the subclass read its data.
 */
#include "components/api/bvAPIRequest.h"

#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include <boost/format.hpp>
#include <curl/curl.h>
#include <boost/make_shared.hpp>

#include "components/api/bvAPIJson.h"
#include "components/api/bvAPILogger.h"
#include "components/api/bvAPISecretMask.h"
#include "components/api/responders/bvAPINetworkResponder.h"
#include "components/core/bvAIAppInfo.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpPostRequest.h"

namespace bvAPI {

namespace {

// A return-code key as an int: optional sign, decimal digits, within range;
// anything else is code 1.
int returnCodeFromKey(const char* key)
{
    // Examples: "+12" gives 12 and "-3" gives -3, while "", "-", "1e3", "12a" or "99999999999"
    // (past INT_MAX) give 1. strtol reads the key with its sign; the digit check looks only past
    // the sign.
    const char* digits = (*key == '+' || *key == '-') ? key + 1 : key;
    if (*digits == '\0' || std::string(digits).find_first_not_of("0123456789") != std::string::npos)
        return 1;
    errno = 0;
    const long value = std::strtol(key, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 1;
    return static_cast<int>(value);
}

struct TreeDeleter
{
    // Lets a shared_ptr own the yajl tree so it is freed when the last JSONValue copy goes.
    void operator()(yajl_val tree) const { yajl_tree_free(tree); }
};

}  // namespace

void Request::perform()
{
    timeval start;
    gettimeofday(&start, nullptr);

    bvNET::HttpRequestPtr request = buildHttpRequest();
    bvNET::HttpResponsePtr response;
    // A subclass that builds no request skips the network: the null response becomes
    // kStatusNetworkError below.
    if (request) {
        // Applied after buildHttpRequest, so these settings overwrite any the subclass set for the
        // same headers.
        prepareHttpRequest(request);
        if (!m_responder)
            createDefaultResponder();
        BV_LOG_DEBUG(getLogger(), "Request started: " << endpoint()->toString());
        response = m_responder->perform(*request);
    }
    m_status = parseHttpResponse(response);

    timeval end;
    gettimeofday(&end, nullptr);
    // Borrowing a second: start 1.900000 s and end 3.100000 s give 2 s and -800000 µs, corrected
    // to 1 s and 200000 µs and logged as "1.200s".
    long seconds = end.tv_sec - start.tv_sec;
    long microseconds = end.tv_usec - start.tv_usec;
    if (microseconds < 0) {
        --seconds;
        microseconds += 1000000;
    }
    BV_LOG_DEBUG(getLogger(), timingLine(endpoint()->toString(), seconds, microseconds));
}

void Request::prepareHttpRequest(bvNET::HttpRequestPtr& request)
{
    request->setCertificates(bvNET::CertificateManager::instance().certificates(rootCertificateName()));
    request->setUrl(endpoint()->toString());
    request->setSSLVersion(1);
    request->setCipherList(bvNET::defaultCipherList());
    request->setAsyncTask(m_task);
    request->setMaxBodySize(maxReplyBytes());

    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    request->setHeader("BV-Client-Type", info.code());
    request->setHeader("BV-Client-Name", info.name());
    request->setHeader("BV-Client-Version", info.version());
    request->setHeader("BV-Operating-System", info.osVersionString());
    request->setHeader("BV-Platform-ID", info.platformString());
    request->setHeader("BV-Client-Locale", reportedLocale());
    // The key header goes out only when a key is set, and the product header only when both its
    // name and its value are non-empty.
    if (!info.apiKey().empty())
        request->setHeader("BV-Client-API-Key", info.apiKey());
    const std::pair<std::string, std::string> product = info.productId();
    if (!product.first.empty() && !product.second.empty())
        request->setHeader(product.first, product.second);
}

bvNET::HttpRequestPtr Request::createFormPost()
{
    bvNET::HttpRequestPtr request(new bvNET::HttpPostRequest);
    // perform applies these settings again once buildHttpRequest returns this request; Accept and
    // Host stay because prepareHttpRequest does not set them.
    prepareHttpRequest(request);
    request->setHeader("Accept", "application/json");
    // The default host, not the current one: a host chosen through setAPIHost does not change this
    // header.
    request->setHeader("Host", defaultAPIHost());
    return request;
}

bool Request::sessionCookie(const bvNET::HttpResponsePtr& response, std::string& token)
{
    const std::vector<bvNET::Cookie> cookies = response->cookies("api_session");
    if (cookies.empty())
        return false;
    // Only the first matching cookie counts when the response sets several.
    token = cookies.front().value();
    return true;
}

void Request::createDefaultResponder()
{
    m_responder = boost::make_shared<NetworkResponder>();
}

StatusCode Request::parseHttpResponse(bvNET::HttpResponsePtr response)
{
    // The stored codes of an earlier call stay as they were on this path.
    if (!response)
        return kStatusNetworkError;
    BV_LOG_TRACE(getLogger(), "Server HTTP Response status: " << response->httpStatus());
    BV_LOG_TRACE(getLogger(), maskSecrets(response->body()));

    // Stored before any check so the accessors and dumpErrors describe this response whatever the
    // outcome.
    m_networkCode = response->errorCode();
    m_networkMessage = response->errorMessage();
    m_httpStatus = response->httpStatus();
    m_connectStatus = response->connectStatus();

    // A connect status of 0 or 200 passes; any other ends the call before the network code is
    // looked at.
    if (m_connectStatus != 0 && m_connectStatus != 200) {
        dumpErrors("HTTP CONNECT error: ");
        return kStatusHttpError;
    }
    // The server is there and answered; what it sent is no reply of this call.
    if (m_networkCode == CURLE_FILESIZE_EXCEEDED) {
        BV_LOG_ERROR(getLogger(), "The reply of " << endpoint()->toString() << " is larger than the "
                                                  << maxReplyBytes() << " bytes this call reads.");
        return kStatusReplyTooLarge;
    }
    // Checked after the size limit, so an oversized reply keeps its own status instead of the
    // generic network error.
    if (m_networkCode != 0) {
        dumpErrors("Network error: ");
        return kStatusNetworkError;
    }
    // By default only HTTP 200 counts; subclasses may override isSuccessfulResponse.
    if (isSuccessfulResponse(response))
        return hasJSONBody() ? handleJSONBody(response) : handleBody(response);
    dumpErrors("Bad server response: ");
    return kStatusHttpError;
}

bool Request::isSuccessfulResponse(bvNET::HttpResponsePtr response)
{
    return response->httpStatus() == 200;
}

StatusCode Request::handleBody(bvNET::HttpResponsePtr)
{
    // The base refuses every plain body; a subclass whose hasJSONBody answers false needs its own
    // version.
    return kStatusInvalidResponse;
}

StatusCode Request::handleJSONBody(bvNET::HttpResponsePtr response)
{
    BV_LOG_DEBUG(getLogger(), "Response (" << endpoint()->toString() << "): " << maskSecrets(response->body()));
    std::string error;
    const yajl_val root = parseJson(response->body(), error);
    if (!root) {
        BV_LOG_ERROR(getLogger(), "A parse error occurred while parsing the JSON response. Error is: " << error);
        return kStatusInvalidResponse;
    }
    // From here the tree is freed once this handle and every copy handed to the parsing methods
    // are released.
    const JSONValue tree(root, TreeDeleter());
    StatusCode result = parseJSONReturnCode(tree, m_errors);
    // Data is read only after a successful return code and only for calls that expect it.
    if (result == kStatusSuccess && expectsBodyData())
        result = parseJSONBodyData(tree);
    return result;
}

StatusCode Request::parseJSONReturnCode(JSONValue tree, ErrorList& errors)
{
    const yajl_val codes = jsonObject(tree.get(), "return_code");
    if (!codes || codes->u.object.len == 0) {
        BV_LOG_ERROR(getLogger(), "Invalid response. Return code could not be found.");
        return kStatusInvalidResponse;
    }
    // Trace: {"0":"ok","17":"x"} stays success yet still records an error for 17;
    // {"17":"x","0":"ok"} turns APIError, then success; {"17":"x"} ends as kStatusAPIError. A code
    // 0 anywhere decides success.
    StatusCode result = kStatusInvalidResponse;
    for (size_t i = 0; i < codes->u.object.len; ++i) {
        const char* key = codes->u.object.keys[i];
        const yajl_val value = codes->u.object.values[i];
        if (!key || !value) {
            BV_LOG_ERROR(getLogger(), "A parse error occurred while retrieving a return code.");
            return kStatusInvalidResponse;
        }
        const int code = returnCodeFromKey(key);
        // A message that is not a string has no text to show.
        std::string message = YAJL_IS_STRING(value) ? YAJL_GET_STRING(value) : "";
        if (code == 0) {
            result = kStatusSuccess;
            continue;
        }
        // The custom error is read again for each nonzero code, and a non-empty custom message
        // replaces that code's own message.
        parseJSONCustomError(tree);
        if (!m_customErrorMessage.empty())
            message = m_customErrorMessage;
        BV_LOG_TRACE(getLogger(), "Key: " << code << ", Value: " << message);
        errors.push_back(Error(code, message));
        if (result != kStatusSuccess)
            result = kStatusAPIError;
    }
    return result;
}

StatusCode Request::parseJSONBodyData(JSONValue)
{
    // The base refuses; a subclass whose expectsBodyData answers true needs its own version.
    return kStatusInvalidResponse;
}

void Request::parseJSONCustomError(JSONValue tree)
{
    const yajl_val data = jsonObject(tree.get(), "data");
    if (!data || data->u.object.len == 0)
        return;
    BV_LOG_INFO(getLogger(), "Custom error message was set.");
    // jsonString leaves a field unchanged when its key is missing or not a string, so only the
    // fields the reply carries are overwritten.
    jsonString(data, "title", m_customErrorTitle);
    jsonString(data, "button_text", m_customErrorButtonText);
    jsonString(data, "partner_name", m_customErrorPartnerName);
    jsonString(data, "message", m_customErrorMessage);
    jsonString(data, "url", m_customErrorURL);
}

void Request::dumpErrors(const char* prefix)
{
    BV_LOG_ERROR(getLogger(), prefix << "(network code: " << m_networkCode << ", "
                                     << " network error message " << m_networkMessage << ", "
                                     << "connect status: " << m_connectStatus << ", "
                                     << "http status: " << m_httpStatus << ")");
}

bool Request::isSSLError() const
{
    static const int kTlsFailures[] = {35, 51, 53, 54, 58, 59, 60, 64, 66, 77, 80, 82, 83};
    // Linear search of the fixed list; any code outside it, 0 included, answers false.
    return std::find(std::begin(kTlsFailures), std::end(kTlsFailures), m_networkCode) != std::end(kTlsFailures);
}

void log(const Request& request)
{
    std::ostringstream text;
    text << "Request status:"
         << "\n\tnetworkCode: " << request.networkCode() << "\n\tconnectStatus: " << request.connectStatus()
         << "\n\thttpStatus: " << request.httpStatus() << "\n\tapi errors: ";
    // Each error is written as "{code,message}", with no separator between entries.
    for (const Error& error : request.errors())
        text << "{" << error.code() << "," << error.message() << "}";
    BV_LOG_DEBUG(getLogger(), text.str());
}

std::string errorCodePrefix(int code)
{
    // Ranges are tested upward with inclusive bounds: 650 gives "REG" and 1200 gives "EXT".
    // Negative codes fall in the first range, and anything above 2099 gets an empty tag.
    if (code <= 599)
        return "BV";
    if (code <= 799)
        return "REG";
    if (code <= 999)
        return "DSC";
    if (code <= 1199)
        return "RES";
    if (code <= 1399)
        return "EXT";
    if (code <= 1699)
        return "CHP";
    if (code <= 1899)
        return "TRN";
    if (code <= 2099)
        return "UPD";
    return "";
}

std::string timingLine(const std::string& url, long seconds, long microseconds)
{
    // Milliseconds are the microseconds divided by 1000 and padded to three digits: 5000 µs shows
    // as "005".
    return (boost::format("%s ==> %ld.%03lds") % url % seconds % (microseconds / 1000)).str();
}

}  // namespace bvAPI
