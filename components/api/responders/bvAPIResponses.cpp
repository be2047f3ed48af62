/*
 * Builds responses without a transfer: ErrorResponse sets only a status and an error code, and
 * StringResponse parses a recorded HTTP text.
 */
#include "components/api/responders/bvAPIResponses.h"

#include <sstream>

#include <boost/algorithm/string/predicate.hpp>

#include "components/api/bvAPILogger.h"

namespace bvAPI {

ErrorResponse::ErrorResponse(int httpStatus, int errorCode)
{
    setHttpStatus(httpStatus);
    setErrorCode(errorCode);
}

StringResponse::StringResponse(const std::string& text)
{
    // An empty text answers 204. A text with no CRLF, or whose first line is not "HTTP/...
    // <number>", answers 400.
    if (text.empty()) {
        setHttpStatus(204);
        return;
    }
    const size_t lineEnd = text.find("\r\n");
    if (lineEnd == std::string::npos) {
        setHttpStatus(400);
        return;
    }
    const std::string statusLine = text.substr(0, lineEnd);
    std::istringstream words(statusLine);
    std::string version;
    int status = 0;
    if (!(words >> version >> status) || !boost::algorithm::starts_with(version, "HTTP/")) {
        BV_LOG_WARN(getLogger(), "Error parsing HTTP response: " << statusLine);
        setHttpStatus(400);
        return;
    }
    setHttpStatus(status);
    // The search starts after the status line's own line end: a text without any
    // header line keeps its whole text as body.
    const size_t headersBegin = lineEnd + 2;
    // Example: "HTTP/1.1 200 OK\r\nA: b\r\n\r\n{}" has headersBegin 17 and the blank line at 21.
    // That gives the headers "A: b" and the body "{}".
    const size_t blank = text.size() - headersBegin >= 4 ? text.find("\r\n\r\n", headersBegin) : std::string::npos;
    if (blank == std::string::npos) {
        setBody(text);
        return;
    }
    setHeaders(text.substr(headersBegin, blank - headersBegin));
    setBody(text.substr(blank + 4));
}

}  // namespace bvAPI
