#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <curl/curl.h>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// One cookie a server set.
class Cookie
{
public:
    Cookie(const std::string& name, const std::string& value) : m_name(name), m_value(value) {}

    const std::string& name() const { return m_name; }
    const std::string& value() const { return m_value; }
    const std::string& domain() const { return m_domain; }
    void setDomain(const std::string& domain) { m_domain = domain; }
    const std::string& path() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    bool isHttpOnly() const { return m_httpOnly; }
    void setHttpOnly(bool httpOnly) { m_httpOnly = httpOnly; }
    bool isSecure() const { return m_secure; }
    void setSecure(bool secure) { m_secure = secure; }

private:
    std::string m_name;
    std::string m_value;
    std::string m_domain;
    std::string m_path;
    bool m_httpOnly = false;
    bool m_secure = false;
};

class HttpRequest;

// The outcome of one transfer: libcurl result, HTTP and CONNECT status, the proxy
// used, headers (names lower-cased), the final response's cookies and the body.
class HttpResponse
{
public:
    HttpResponse() = default;
    virtual ~HttpResponse() = default;
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    int errorCode() const { return m_errorCode; }
    const std::string& errorMessage() const { return m_errorMessage; }
    int httpStatus() const { return m_httpStatus; }
    int connectStatus() const { return m_connectStatus; }
    ProxyPtr proxy() const { return m_proxy; }
    const std::string& url() const { return m_url; }
    const std::string& body() const { return m_body; }

    // Every value of the header, any capitalisation of its name, in arrival order.
    std::vector<std::string> headerValues(const std::string& name) const;
    // The lower-cased name of every stored header, repeated for repeated headers.
    std::vector<std::string> headerNames() const;
    // The cookies stored under exactly this name, in arrival order.
    std::vector<Cookie> cookies(const std::string& name) const;
    std::vector<Cookie> allCookies() const;

    // 407 from the proxy: its CONNECT answer for an https URL through a proxy,
    // otherwise the HTTP status.
    bool isProxyAuthenticationRequired() const;

    // Filling without a transfer (canned answers): replaces the headers by the
    // parsed text, leaves the cookies alone.
    void setHeaders(const std::string& text);
    void setBody(const std::string& body) { m_body = body; }

    // Transfer side: installs this response as the receiver of the handle's data.
    virtual bool prepareHandle(CURL* handle);
    virtual void finish();

protected:
    // Canned answers set what a transfer would have.
    void setHttpStatus(int status) { m_httpStatus = status; }
    void setErrorCode(int code) { m_errorCode = code; }

    virtual void processHeaders();
    virtual void processBody();
    virtual void writeHeaderData(const char* data, size_t count);
    virtual void writeBodyData(const char* data, size_t count);

    CURL* handle() const { return m_handle; }
    const std::string& bufferedBody() const { return m_bodyBuffer; }
    void clearBodyBuffer() { m_bodyBuffer.clear(); }
    const std::string& bufferedHeaders() const { return m_headerBuffer; }
    void clearHeaderBuffer() { m_headerBuffer.clear(); }

private:
    friend class HttpRequest;

    static size_t bodyWriter(char* data, size_t size, size_t count, void* response);
    static size_t headerWriter(char* data, size_t size, size_t count, void* response);
    // An exception thrown by a writer must not cross libcurl: it is kept, the
    // transfer is ended, and the request raises it again once libcurl returned.
    size_t deliver(bool body, const char* data, size_t count);
    void rethrowPendingException();
    // Counts body bytes from zero for an attempt; more than limit are refused.
    void startBody(std::uint64_t limit);

    // Parses header lines into m_headers; returns the set-cookie values of the
    // last response block in the text.
    std::vector<std::string> parseHeaders(const std::string& text);
    bool lastBlockIsProxyAnswer() const;
    void detachHandle() { m_handle = nullptr; }

    std::string m_errorMessage;
    CURL* m_handle = nullptr;
    std::string m_url;
    int m_errorCode = 0;
    int m_httpStatus = 0;
    int m_connectStatus = 0;
    ProxyPtr m_proxy;
    std::multimap<std::string, std::string> m_headers;
    std::multimap<std::string, Cookie> m_cookies;
    std::string m_body;
    // Plain strings, not string streams: appending to a stream's buffer grows
    // far too slowly for downloads of many megabytes.
    std::string m_bodyBuffer;
    std::string m_headerBuffer;
    std::exception_ptr m_pendingException;
    std::uint64_t m_maxBodySize = UINT64_MAX;
    std::uint64_t m_bodyBytes = 0;
    bool m_bodyRefused = false;
};
typedef boost::shared_ptr<HttpResponse> HttpResponsePtr;

}  // namespace bvNET
