#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <yajl/yajl_tree.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/api/responders/bvAPIResponder.h"
#include "components/net/http/bvNETHttpRequest.h"
#include "components/net/http/bvNETHttpResponse.h"

namespace bvCOR {
class AsyncTask;
}

namespace bvAPI {

// The outcome of one call. Callers compare the numbers.
enum StatusCode {
    kStatusSuccess = 0,          // return code 0 and, where expected, the data read
    kStatusAPIError = 1,         // the return-code object carried a nonzero code
    kStatusInvalidResponse = 2,  // no JSON, no return code, or data missing
    kStatusHttpError = 3,        // CONNECT or HTTP status not a success
    kStatusNetworkError = 4,     // no response, or the transfer failed
    kStatusReplyTooLarge = 5     // the server answered with more than the call reads
};

// One entry of the reply's return-code object.
class Error
{
public:
    Error(int code, const std::string& message) : m_code(code), m_message(message) {}

    int code() const { return m_code; }
    const std::string& message() const { return m_message; }

private:
    int m_code;
    std::string m_message;
};
typedef std::vector<Error> ErrorList;

// One call to the web API. A subclass names the endpoint and builds the HTTP
// request; perform() sends it with the client's identification through the
// responder, maps the answer to a status, reads the return-code object into the
// error list and, on success, lets the subclass read the reply's data.
//
// Callers act on a subclass's values only when status() is 0: an error reply
// never reaches parseJSONBodyData, so values read by an earlier successful call
// stay as they were.
class Request
{
public:
    // The parsed reply; the tree is freed when the last copy goes.
    typedef boost::shared_ptr<yajl_val_s> JSONValue;

    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Runs the call on the calling thread; the outcome is read through the accessors.
    void perform();
    // The settings every call shares: CA bundle, URL, TLS, cancellation hook and
    // the client headers.
    void prepareHttpRequest(bvNET::HttpRequestPtr& request);

    // Interrupting this task aborts the transfer (network code 42). Not owned.
    void setTask(bvCOR::AsyncTask* task) { m_task = task; }
    void setResponder(ResponderPtr responder) { m_responder = responder; }

    StatusCode status() const { return m_status; }
    int httpStatus() const { return m_httpStatus; }
    int networkCode() const { return m_networkCode; }
    int connectStatus() const { return m_connectStatus; }
    const std::string& networkMessage() const { return m_networkMessage; }
    // Grows with every call; never cleared.
    const ErrorList& errors() const { return m_errors; }
    const std::string& customErrorTitle() const { return m_customErrorTitle; }
    const std::string& customErrorButtonText() const { return m_customErrorButtonText; }
    const std::string& customErrorPartnerName() const { return m_customErrorPartnerName; }
    const std::string& customErrorMessage() const { return m_customErrorMessage; }
    const std::string& customErrorURL() const { return m_customErrorURL; }

    // The network code is one of libcurl's TLS or certificate failures.
    bool isSSLError() const;
    bool isFlagged() const { return false; }

    virtual EndpointPtr endpoint() = 0;
    virtual std::string name() = 0;

    // The longest reply a call reads; a longer one ends the call with
    // kStatusReplyTooLarge (the transfer stops with CURLE_FILESIZE_EXCEEDED).
    // Replies are a few kilobytes.
    static const std::uint64_t kDefaultMaxReplyBytes = 256 * 1024;
    virtual std::uint64_t maxReplyBytes() const { return kDefaultMaxReplyBytes; }

protected:
    Request() = default;

    virtual bvNET::HttpRequestPtr buildHttpRequest() = 0;
    virtual StatusCode parseHttpResponse(bvNET::HttpResponsePtr response);
    virtual bool isSuccessfulResponse(bvNET::HttpResponsePtr response);
    virtual bool hasJSONBody() { return true; }
    virtual bool expectsBodyData() { return false; }
    virtual StatusCode handleBody(bvNET::HttpResponsePtr response);
    virtual StatusCode handleJSONBody(bvNET::HttpResponsePtr response);
    virtual StatusCode parseJSONReturnCode(JSONValue tree, ErrorList& errors);
    virtual StatusCode parseJSONBodyData(JSONValue tree);
    virtual void parseJSONCustomError(JSONValue tree);
    // The locale the "BV-Client-Locale" header reports: the client locale, or a
    // locale of the call's own. perform() applies the shared settings again after
    // buildHttpRequest(), so a call cannot set that header itself.
    virtual std::string reportedLocale() const { return clientLocale(); }

    // The form POST every concrete call starts from: the shared settings, JSON
    // accepted, and "Host" naming the default API host also when the URL holds
    // an address. The caller adds the session cookie and the form fields.
    bvNET::HttpRequestPtr createFormPost();
    // The value of the first "api_session" cookie of the response; false when it has none.
    static bool sessionCookie(const bvNET::HttpResponsePtr& response, std::string& token);

    // Logs the transfer details at error level after prefix.
    void dumpErrors(const char* prefix);

private:
    void createDefaultResponder();

    std::string m_networkMessage;
    std::string m_customErrorTitle;
    std::string m_customErrorButtonText;
    std::string m_customErrorPartnerName;
    std::string m_customErrorMessage;
    std::string m_customErrorURL;
    int m_httpStatus = 0;
    int m_networkCode = 0;
    int m_connectStatus = 0;
    StatusCode m_status = kStatusSuccess;
    ErrorList m_errors;
    ResponderPtr m_responder;
    bvCOR::AsyncTask* m_task = nullptr;
};

// Logs the request's codes and errors at debug level.
void log(const Request& request);
// The service tag the user interface puts before an API error code.
std::string errorCodePrefix(int code);
// "<url> ==> <seconds>.<milliseconds>s", the line that times a call.
std::string timingLine(const std::string& url, long seconds, long microseconds);

}  // namespace bvAPI
