/*
 * Runs one HTTP exchange over a libcurl easy handle. perform(), or the worker thread started by
 * performAsync(), first fills in proxy settings from the thread. Then doRequest() sets up the
 * handle (timeouts, redirect policy, TLS trust, headers, cookies, progress callback) and lets the
 * kind add its own options in prepareHandle. It then loops over attempts, each with the response
 * createResponse gives. An attempt ends the loop unless it is a same-origin redirect followed
 * here, or a 407 from the configured proxy for which the credentials callback supplies new
 * credentials. Transfer limits are process-wide, guarded by a mutex and copied once per request.
 */
#include "components/net/http/bvNETHttpRequest.h"

#include <memory>
#include <mutex>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/format.hpp>
#include <openssl/ssl.h>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/http/bvNETLogger.h"
#include "components/net/http/bvNETProxySettings.h"

namespace bvNET {

namespace {

// Bounds only the connection phase; the transfer after it is bounded by the low-speed limits
// instead.
const long kConnectTimeoutSeconds = 15;

// Shared by every request in the process; read and written only under s_limitsMutex.
std::mutex s_limitsMutex;
HttpTransferLimits s_limits;

// Deleters for unique_ptr, so every early return in doRequest releases the libcurl objects it
// created.
struct EasyDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ShareDeleter
{
    void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Applies host, port, optional credentials and the auth scheme of one proxy, returning false at
// the first option libcurl refuses, which makes doRequest return null; an empty user or password
// is not passed on.
bool configureProxy(CURL* handle, const Proxy& proxy)
{
    if (curl_easy_setopt(handle, CURLOPT_PROXY, proxy.host().c_str()) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(proxy.port())) != CURLE_OK)
        return false;
    if (const ProxyCredentialsPtr credentials = proxy.credentials()) {
        if (!credentials->user().empty() &&
            curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, credentials->user().c_str()) != CURLE_OK)
            return false;
        if (!credentials->password().empty() &&
            curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, credentials->password().c_str()) != CURLE_OK)
            return false;
    }
    // Negotiate alone (or nothing announced) stays at Basic.
    unsigned long auth = 0;
    // Basic wins over Digest and Digest over NTLM: a proxy announcing Digest and NTLM gets Digest.
    if (proxy.hasAuthMethod(kProxyAuthBasic))
        auth = CURLAUTH_BASIC;
    else if (proxy.hasAuthMethod(kProxyAuthDigest))
        auth = CURLAUTH_DIGEST;
    else if (proxy.hasAuthMethod(kProxyAuthNTLM))
        auth = CURLAUTH_NTLM;
    // With auth 0 the option is not touched, so the Basic set by resetProxyOptions stays.
    return auth == 0 || curl_easy_setopt(handle, CURLOPT_PROXYAUTH, auth) == CURLE_OK;
}

// Each option only while the previous one was taken.
void resetProxyOptions(CURL* handle)
{
    // Runs before each attempt, so an attempt does not inherit a proxy or credentials left on the
    // handle by the one before.
    if (curl_easy_setopt(handle, CURLOPT_PROXY, static_cast<const char*>(nullptr)) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, 0L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, static_cast<const char*>(nullptr)) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, static_cast<const char*>(nullptr)) == CURLE_OK)
        curl_easy_setopt(handle, CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_BASIC));
}

// Records the schemes the proxy announced in its challenges, in the process-wide store.
void updateAuthMethods(const Proxy& proxy, const HttpResponse& response)
{
    static const struct
    {
        const char* keyword;
        unsigned bit;
    } kSchemes[] = {{"basic", kProxyAuthBasic},
                    {"digest", kProxyAuthDigest},
                    {"ntlm", kProxyAuthNTLM},
                    {"negotiate", kProxyAuthNegotiate}};
    // Cleared first, so only the schemes of this latest 407 count; a 407 with no
    // Proxy-Authenticate header leaves none, and configureProxy then keeps Basic.
    proxy.clearAuthMethods();
    for (const std::string& challenge : response.headerValues("proxy-authenticate")) {
        for (const auto& scheme : kSchemes) {
            // Matched by case-insensitive prefix, and the first matching keyword wins per header,
            // so a challenge such as "Digest realm=..." sets one bit.
            if (boost::algorithm::istarts_with(challenge, scheme.keyword, std::locale::classic())) {
                proxy.addAuthMethods(scheme.bit);
                break;
            }
        }
    }
}

// Scheme, host and port alike (a port left out is the scheme's own).
bool sameOrigin(const std::string& from, const std::string& to)
{
    struct Origin
    {
        std::string scheme, host, port;
        bool valid = false;
    };
    // Parses a URL with libcurl's URL API; any parse or part failure leaves valid false, and an
    // invalid origin never compares equal to anything.
    const auto origin = [](const std::string& url) {
        Origin parts;
        CURLU* parsed = curl_url();
        if (!parsed)
            return parts;
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        // CURLU_DEFAULT_PORT fills in the scheme's port when the URL has none, so an https URL
        // without a port and the same URL with :443 both give port 443.
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            // Scheme and host are lowered so case differences do not make another origin; the port
            // is compared as text.
            parts.scheme = boost::algorithm::to_lower_copy(std::string(scheme), std::locale::classic());
            parts.host = boost::algorithm::to_lower_copy(std::string(host), std::locale::classic());
            parts.port = port;
            parts.valid = true;
        }
        // curl_free ignores null, so the parts are freed whether or not each get succeeded.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
        curl_url_cleanup(parsed);
        return parts;
    };
    const Origin a = origin(from);
    const Origin b = origin(to);
    return a.valid && b.valid && a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

// Gives the TLS context of a connection the cached trust store (one more reference).
CURLcode installTrustStore(CURL*, void* sslContext, void* trustStore)
{
    // Returning CURLE_OK lets the handshake go on with the store in place; any other code would
    // abort the transfer.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(trustStore));
    return CURLE_OK;
}

}  // namespace

// 1 MiB (1048576 bytes), the body limit every new request starts with.
const std::uint64_t HttpRequest::kDefaultMaxBodySize = 1024 * 1024;

// Because m_performed is copied, a clone of a request that has already been performed is refused
// by doRequest and yields a null response.
HttpRequest::HttpRequest(const HttpRequest& other)
    : m_url(other.m_url),
      m_performed(other.m_performed),
      m_headers(other.m_headers),
      m_allowedProtocols(other.m_allowedProtocols),
      m_maxBodySize(other.m_maxBodySize),
      m_proxyConfig(other.m_proxyConfig),
      m_certificates(other.m_certificates),
      m_sslVersion(other.m_sslVersion),
      m_cipherList(other.m_cipherList)
{
}

void HttpRequest::setRange(unsigned from, unsigned to)
{
    // Example: setRange(100) gives "bytes=100-" and setRange(0, 499) gives "bytes=0-499"; since 0
    // means open-ended, a range ending at byte 0 cannot be asked for.
    setHeader("Range", (boost::format("bytes=%1%-%2%") % from % (to == 0 ? std::string() : std::to_string(to))).str());
}

HttpResponsePtr HttpRequest::createResponse()
{
    // A plain response that keeps the whole body; kinds override this to handle the body
    // differently.
    return HttpResponsePtr(new HttpResponse);
}

void HttpRequest::setTransferLimits(const HttpTransferLimits& limits)
{
    // Takes effect for requests whose doRequest starts afterwards, since each copies the limits
    // once at its start.
    std::lock_guard<std::mutex> lock(s_limitsMutex);
    s_limits = limits;
}

HttpTransferLimits HttpRequest::transferLimits()
{
    std::lock_guard<std::mutex> lock(s_limitsMutex);
    return s_limits;
}

HttpResponsePtr HttpRequest::perform()
{
    // The thread's proxy settings are read on the calling thread, just before the transfer.
    applyThreadProxySettings();
    return doRequest();
}

void HttpRequest::applyThreadProxySettings()
{
    const ProxySettings& settings = ProxySettings::current();
    // A proxy configuration set on the request is kept; the thread's settings only fill an empty
    // one, and then also bring their credentials callback.
    if (settings.config() && !m_proxyConfig) {
        m_proxyConfig = settings.config();
        m_credentialsCallback = settings.credentialsCallback();
    }
}

boost::shared_ptr<boost::thread> HttpRequest::performAsync(const Completion& completion) const
{
    // The clone is what runs, so the caller's request stays unperformed; the caller's thread's
    // proxy settings are applied here, before the new thread starts.
    HttpRequestPtr request = clone();
    request->applyThreadProxySettings();
    // The thread holds the clone through its shared pointer until requestMain returns.
    return boost::shared_ptr<boost::thread>(new boost::thread(&HttpRequest::requestMain, request, completion));
}

void HttpRequest::requestMain(HttpRequestPtr request, Completion completion)
{
    // Here only a clone still lacking a proxy configuration picks up the worker thread's settings,
    // since the caller's were applied first.
    request->applyThreadProxySettings();
    HttpResponsePtr response;
    try {
        response = request->doRequest();
    } catch (const boost::thread_interrupted&) {
        BV_LOG_DEBUG(getLogger(), "HttpRequest: Asynchronous request interrupted.");
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "HttpRequest: Asynchronous request failed: " << e.what());
    }
    if (completion)
        completion(request, response);
}

// Returning non-zero makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK, which
// doRequest returns without reading a status; task is m_task and may be null.
int HttpRequest::progress(void* task, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const bvCOR::AsyncTask* owner = static_cast<const bvCOR::AsyncTask*>(task);
    return (bvCOR::isFinished() || (owner && owner->isInterrupted())) ? 1 : 0;
}

bool HttpRequest::configureTls(CURL* handle, X509StoreRef& trustStore) const
{
    // Peer verification is always on; without certificates libcurl's default CA locations are
    // used.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    if (m_certificates && !m_certificates->empty()) {
        // 2 requires the server certificate to match the host name.
        if (curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) != CURLE_OK)
            return false;
        const std::string& bundle = m_certificates->front();
        // The cached store replaces the one libcurl would read from the bundle, so
        // libcurl is given no file and no folder of its own. Where the TLS backend
        // takes no context callback, or the bundle could not be read, libcurl reads
        // the file itself as before (and reports what is wrong with it). Proxies are
        // always spoken to in plain HTTP, so the callback only meets the server's TLS.
        trustStore = CertificateStoreCache::instance().acquire(bundle);
        // The chain stops at the first refused option, and any failure falls back to the bundle
        // file below.
        const bool cached = trustStore &&
                            curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &installTrustStore) == CURLE_OK &&
                            curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, trustStore.get()) == CURLE_OK &&
                            curl_easy_setopt(handle, CURLOPT_CAINFO, static_cast<const char*>(nullptr)) == CURLE_OK &&
                            curl_easy_setopt(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr)) == CURLE_OK;
        if (!cached) {
            // Removes a callback that may already have been installed before a later option
            // failed, so the released store is not handed to the TLS context.
            curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, static_cast<curl_ssl_ctx_callback>(nullptr));
            trustStore.reset();
            if (curl_easy_setopt(handle, CURLOPT_CAINFO, bundle.c_str()) != CURLE_OK)
                return false;
        }
    }
    // Example: 0 or 4 leave the library default, and 1 asks for TLS 1.0 or newer.
    long version = CURL_SSLVERSION_DEFAULT;
    if (m_sslVersion == 1) {
        version = CURL_SSLVERSION_TLSv1;
    } else if (m_sslVersion == 2 || m_sslVersion == 3) {
        BV_LOG_WARN(getLogger(), "HttpRequest: Refusing the broken protocol " << (m_sslVersion == 2 ? "SSLv3" : "SSLv2")
                                                                             << ".");
        // The refusal makes doRequest return null before any connection is made.
        return false;
    }
    if (curl_easy_setopt(handle, CURLOPT_SSLVERSION, version) != CURLE_OK)
        return false;
    // An empty cipher list keeps the library's choice.
    return m_cipherList.empty() || curl_easy_setopt(handle, CURLOPT_SSL_CIPHER_LIST, m_cipherList.c_str()) == CURLE_OK;
}

std::string HttpRequest::redirectProtocols() const
{
    if (!m_allowedProtocols.empty())
        return m_allowedProtocols;
    // Example: with no allowed protocols, an https URL gives "https", so redirects cannot leave
    // TLS; an http URL gives empty, and doRequest then leaves libcurl's redirect defaults.
    return boost::algorithm::istarts_with(m_url, "https://", std::locale::classic()) ? "https" : "";
}

bool HttpRequest::followWithinOrigin(CURL* handle, HttpResponse& response, std::string& currentUrl,
                                     int& redirects) const
{
    const int status = response.m_httpStatus;
    // Only these statuses count as redirects; a 300 or 304, for instance, ends the request as it
    // is.
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const char* target = nullptr;
    // With FOLLOWLOCATION off, libcurl still reports where a redirect would have gone; no target
    // means there is nothing to follow.
    if (!redirect || curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target)
        return false;
    if (!sameOrigin(currentUrl, target)) {
        BV_LOG_WARN(getLogger(), "HttpRequest: Not following a redirect to another origin: " << currentUrl << " -> "
                                                                                             << target << ".");
        return false;
    }
    // A negative limit means no limit. Example: with the default 16, the seventeenth redirect
    // response stops here and is returned carrying CURLE_TOO_MANY_REDIRECTS.
    if (m_maxRedirects >= 0 && redirects >= m_maxRedirects) {
        response.m_errorCode = CURLE_TOO_MANY_REDIRECTS;
        response.m_errorMessage = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
        return false;
    }
    ++redirects;
    // currentUrl is what the next hop is compared with, so every hop in a chain stays within the
    // first URL's origin.
    currentUrl = target;
    curl_easy_setopt(handle, CURLOPT_URL, currentUrl.c_str());
    // As libcurl does: 307 and 308 repeat the request, the others fetch the target.
    if (status != 307 && status != 308)
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    return true;
}

ProxyList HttpRequest::proxies() const
{
    ProxyList list;
    // Proxies are chosen by the original URL, not by a redirect target.
    if (m_proxyConfig)
        list = m_proxyConfig->proxiesForUrl(m_url);
    if (list.empty())
        list.push_back(ProxyPtr());  // direct
    return list;
}

HttpResponsePtr HttpRequest::doRequest()
{
    BV_LOG_TRACE(getLogger(), "thread:: " << boost::this_thread::get_id());
    // Returns null without touching libcurl; m_performed is set before the handles exist, so even
    // a request whose setup fails cannot be performed again.
    if (m_url.empty() || m_performed)
        return HttpResponsePtr();
    m_performed = true;

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLSH, ShareDeleter> share(curl_share_init());
    if (!easy || !share)
        return HttpResponsePtr();
    CURL* handle = easy.get();
    // With DNS unshared and a cache timeout of 0, each lookup of this request goes to the resolver
    // instead of reusing an earlier answer.
    curl_share_setopt(share.get(), CURLSHOPT_UNSHARE, CURL_LOCK_DATA_DNS);

    // One snapshot of the limits serves every attempt of this request.
    const HttpTransferLimits limits = transferLimits();
    curl_easy_setopt(handle, CURLOPT_SHARE, share.get());
    curl_easy_setopt(handle, CURLOPT_DNS_CACHE_TIMEOUT, 0L);
    // libcurl must not use signals for its timeouts, since requests run on threads of their own.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // An interrupted request (a cancel, the client quitting) ends without
    // waiting for its name lookup, which takes ten seconds and more where the
    // name servers never answer: the lookup's thread is left to end by itself.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Example: with the defaults, staying under 1 byte per second for 60 seconds ends the transfer
    // with CURLE_OPERATION_TIMEDOUT, which the loop returns at once.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_URL, m_url.c_str());

    // libcurl would send a request's cookie and form to wherever a redirect
    // points; those requests follow their redirects here, within their origin.
    const bool followWithinOriginOnly = m_followLocation && carriesCredentials();
    // Example: a GET without cookies leaves following to libcurl, while a POST, or any request
    // with a cookie, follows through followWithinOrigin; with following off, neither follows.
    const bool libcurlFollows = m_followLocation && !followWithinOriginOnly;
    // MAXREDIRS is set either way, but it only limits the redirects libcurl follows itself.
    if (curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, libcurlFollows ? 1L : 0L) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(m_maxRedirects)) != CURLE_OK)
        return HttpResponsePtr();
    if (!m_allowedProtocols.empty() &&
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, m_allowedProtocols.c_str()) != CURLE_OK)
        return HttpResponsePtr();
    const std::string redirectSchemes = redirectProtocols();
    if (!redirectSchemes.empty() &&
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, redirectSchemes.c_str()) != CURLE_OK)
        return HttpResponsePtr();
    X509StoreRef trustStore;
    if (!configureTls(handle, trustStore))
        return HttpResponsePtr();
    // The proxy list is fixed once, before the kind's options and before any attempt.
    const ProxyList proxyList = proxies();

    // The kind's options come after the shared ones, so a kind can override them.
    prepareHandle(handle);

    std::unique_ptr<curl_slist, ListDeleter> headerList;
    for (const auto& header : m_headers) {
        // Example: the entry Accept = text/html becomes the line "Accept: text/html"; lines follow
        // the map's name order.
        const std::string line = (boost::format("%1%: %2%") % header.first % header.second).str();
        curl_slist* appended = curl_slist_append(headerList.get(), line.c_str());
        if (!appended)
            return HttpResponsePtr();  // the list so far is still owned and freed
        headerList.release();          // appended is the head of that same list
        headerList.reset(appended);
    }
    // The list is null when no headers were set.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());

    std::string cookieText;
    for (const auto& cookie : m_cookies)
        cookieText += (cookieText.empty() ? "" : ";") + cookie.first + "=" + cookie.second;
    curl_easy_setopt(handle, CURLOPT_COOKIE, cookieText.c_str());

    // The progress callback runs during every attempt and aborts it once the task is interrupted
    // or bvCOR::isFinished() returns true.
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, m_task);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &HttpRequest::progress);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    // Only the first entry carries the transfer: it either ends the request or is
    // retried with fresh credentials.
    const ProxyPtr proxy = proxyList.front();
    std::string currentUrl = m_url;
    int redirects = 0;
    // retries counts credential retries only; followed redirects continue the loop without adding
    // to it.
    for (int retries = 0;;) {
        resetProxyOptions(handle);
        if (proxy && !configureProxy(handle, *proxy))
            return HttpResponsePtr();

        // Each attempt gets whatever createResponse returns; a kind may return the same object
        // every time.
        HttpResponsePtr response = createResponse();
        response->m_url = m_url;
        response->m_proxy = proxy;
        if (!response->prepareHandle(handle))
            return HttpResponsePtr();
        // startBody is given the limit so the response can refuse a longer body, which sets
        // m_bodyRefused.
        response->startBody(m_maxBodySize);

        CURLcode result = curl_easy_perform(handle);
        if (response->m_bodyRefused) {
            BV_LOG_WARN(getLogger(), "HttpRequest: Refused an answer longer than " << m_maxBodySize << " bytes from "
                                                                                 << currentUrl << ".");
            // A refused body overrides whatever code libcurl gave for the stopped transfer.
            result = CURLE_FILESIZE_EXCEEDED;
        }
        response->m_errorCode = result;
        // An abort, a timeout or an exception left by a response callback ends the request at
        // once: a pending exception is rethrown; otherwise the response is returned without
        // status, message or finish().
        if (result == CURLE_ABORTED_BY_CALLBACK || result == CURLE_OPERATION_TIMEDOUT || response->m_pendingException) {
            response->detachHandle();
            response->rethrowPendingException();
            return response;
        }
        response->m_errorMessage = curl_easy_strerror(result);
        long status = 0;
        // Each info read starts from 0, so a failed read leaves 0 rather than the previous value.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response->m_httpStatus = static_cast<int>(status);
        status = 0;
        // The proxy's answer to a CONNECT tunnel, 0 when no tunnel was made.
        curl_easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &status);
        response->m_connectStatus = static_cast<int>(status);
        response->finish();
        response->detachHandle();
        if (response->m_bodyRefused)
            response->m_body.clear();  // a part is no answer

        // A followed redirect starts a new attempt at the target through the same proxy, and its
        // own response is dropped.
        if (followWithinOriginOnly && followWithinOrigin(handle, *response, currentUrl, redirects))
            continue;

        // A 407 without a proxy (a server or a transparent proxy) has nobody to authenticate to.
        if (!proxy || !response->isProxyAuthenticationRequired())
            return response;

        BV_LOG_INFO(getLogger(), "Proxy Authentication Required for " << proxy->host() << ":" << proxy->port() << ".");
        // The rejected credentials are dropped and the announced schemes recorded before the retry
        // limit is checked, so both happen even when giving up.
        proxy->clearCredentials();
        updateAuthMethods(*proxy, *response);
        // Example: with maxCredentialRetries 3, four attempts are made and the fourth 407 is
        // returned.
        if (retries >= limits.maxCredentialRetries) {
            BV_LOG_WARN(getLogger(), "HttpRequest: Giving up on proxy credentials after " << retries << " retries.");
            return response;
        }
        ProxyCredentialsPtr credentials;
        // The callback fills credentials or leaves them null; having no callback counts as no
        // credentials.
        if (m_credentialsCallback)
            m_credentialsCallback(*proxy, credentials);
        if (!credentials) {
            BV_LOG_WARN(getLogger(), "HttpRequest: Did not receive proxy credentials.");
            return response;
        }
        BV_LOG_INFO(getLogger(), "HttpRequest: Received proxy credentials.  Retrying HTTP request.");
        // Stored on the shared proxy object, so configureProxy applies them on the next attempt.
        proxy->setCredentials(*credentials);
        ++retries;
    }
}

}  // namespace bvNET
