#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/thread.hpp>
#include <curl/curl.h>

#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETCertificateStoreCache.h"
#include "components/net/http/bvNETHttpResponse.h"
#include "components/net/http/bvNETProxy.h"

namespace bvCOR {
class AsyncTask;
}

namespace bvNET {

class HttpRequest;
typedef boost::shared_ptr<HttpRequest> HttpRequestPtr;

// Process-wide limits of every transfer, set by the application at start-up.
struct HttpTransferLimits
{
    // A transfer slower than this many bytes per second for lowSpeedSeconds is
    // ended (error 28), so a server that stalls cannot hold a caller for ever.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 60;
    // How often a 407 is retried with fresh credentials from the callback.
    int maxCredentialRetries = 3;
};

// One HTTP(S) exchange over libcurl. Configure it, call perform() once, read the
// response. The kinds (GET, HEAD, POST, ...) only add their own transfer options.
class HttpRequest
{
public:
    typedef std::map<std::string, std::string> StringMap;
    typedef boost::function<void(HttpRequestPtr, HttpResponsePtr)> Completion;

    virtual ~HttpRequest() = default;

    virtual HttpRequestPtr clone() const = 0;
    // A named parameter of the kind (a form field of a POST).
    virtual void setParameter(const std::string& name, const std::string& value) = 0;

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& url() const { return m_url; }
    // Replaces the header of exactly this (case-sensitive) name, or adds it.
    void setHeader(const std::string& name, const std::string& value) { m_headers[name] = value; }
    void setAccept(const std::string& value) { setHeader("Accept", value); }
    void setContentType(const std::string& value) { setHeader("Content-Type", value); }
    // "bytes=from-" when to is 0, else "bytes=from-to".
    void setRange(unsigned from, unsigned to = 0);
    void setCookie(const std::string& name, const std::string& value) { m_cookies[name] = value; }
    void setFollowLocation(bool follow) { m_followLocation = follow; }
    bool followLocation() const { return m_followLocation; }
    void setMaxRedirects(int maxRedirects) { m_maxRedirects = maxRedirects; }
    int maxRedirects() const { return m_maxRedirects; }
    // Redirects never lead from HTTPS to plain HTTP. A request that carries
    // cookies or a form (a password, a session) follows them only within its
    // own origin: scheme, host and port.
    // The only schemes the transfer and its redirects may use, as libcurl names
    // them ("http,https"); empty allows libcurl's defaults.
    void setAllowedProtocols(const std::string& protocols) { m_allowedProtocols = protocols; }
    // The most body bytes the caller reads. A longer body ends the transfer with
    // CURLE_FILESIZE_EXCEEDED and an empty body, so no server can make the client
    // hold more than this; every request has a limit.
    static const std::uint64_t kDefaultMaxBodySize;
    void setMaxBodySize(std::uint64_t bytes) { m_maxBodySize = bytes; }
    std::uint64_t maxBodySize() const { return m_maxBodySize; }
    // Only the first path of the list is used as the CA bundle.
    void setCertificates(const CertificateListPtr& certificates) { m_certificates = certificates; }
    void clearCertificates() { m_certificates.reset(); }
    // 1 TLS 1.0 or newer; 2 (SSLv3) and 3 (SSLv2) are refused; others the library default.
    void setSSLVersion(int version) { m_sslVersion = version; }
    void setCipherList(const std::string& cipherList) { m_cipherList = cipherList; }
    // The task this request runs for: interrupting it aborts the transfer.
    void setAsyncTask(bvCOR::AsyncTask* task) { m_task = task; }
    void setProxyConfig(const ProxyConfigPtr& config) { m_proxyConfig = config; }
    bool hasProxyConfig() const { return static_cast<bool>(m_proxyConfig); }
    void setCredentialsCallback(const ProxyCredentialsCallback& callback) { m_credentialsCallback = callback; }

    // Runs the transfer on the calling thread. Null when it could not be set up
    // (empty URL, already performed, an option refused).
    HttpResponsePtr perform();
    // Performs a clone on a new thread and calls completion(clone, response) there.
    boost::shared_ptr<boost::thread> performAsync(const Completion& completion) const;

    static void setTransferLimits(const HttpTransferLimits& limits);
    static HttpTransferLimits transferLimits();

protected:
    HttpRequest() = default;
    // A copy carries url, performed, headers, allowed protocols, body limit, proxy configuration,
    // certificates, TLS version and cipher list; cookies, redirect policy, callback and task
    // start afresh.
    HttpRequest(const HttpRequest& other);
    HttpRequest& operator=(const HttpRequest&) = delete;

    // The kind's own transfer options.
    virtual void prepareHandle(CURL* handle) = 0;
    virtual HttpResponsePtr createResponse();
    // Whether the kind sends a body of fields, which a redirect would send again.
    virtual bool sendsForm() const { return false; }

private:
    void applyThreadProxySettings();
    HttpResponsePtr doRequest();
    // `trustStore` keeps the cached store of the CA bundle alive for the transfer.
    bool configureTls(CURL* handle, X509StoreRef& trustStore) const;
    ProxyList proxies() const;
    bool carriesCredentials() const { return !m_cookies.empty() || sendsForm(); }
    // The schemes redirects may use: the allowed ones, and only HTTPS from HTTPS.
    std::string redirectProtocols() const;
    // Points the handle at the same-origin target of a redirect response and
    // returns true; false when the response is no redirect to follow.
    bool followWithinOrigin(CURL* handle, HttpResponse& response, std::string& currentUrl, int& redirects) const;
    static void requestMain(HttpRequestPtr request, Completion completion);
    static int progress(void* task, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    std::string m_url;
    bool m_performed = false;
    StringMap m_headers;
    StringMap m_cookies;
    bool m_followLocation = true;
    int m_maxRedirects = 16;
    std::string m_allowedProtocols;
    std::uint64_t m_maxBodySize = kDefaultMaxBodySize;
    ProxyConfigPtr m_proxyConfig;
    ProxyCredentialsCallback m_credentialsCallback;
    CertificateListPtr m_certificates;
    int m_sslVersion = 0;
    std::string m_cipherList;
    bvCOR::AsyncTask* m_task = nullptr;
};

}  // namespace bvNET
