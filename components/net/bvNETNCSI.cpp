#include "components/net/bvNETNCSI.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <list>
#include <mutex>
#include <utility>

#include <boost/chrono.hpp>
#include <boost/make_shared.hpp>
#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/net/bvNETHostSetting.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "components/net/http/bvNETLogger.h"
#include "components/net/http/bvNETProxyCredentialsManager.h"

namespace bvNET {

const char* const NCSISettings::kDefaultTestPageHost = "www.apple.com";
const char* const NCSISettings::kTestPageHostSetting = "BV_PROBE_HOST";

NCSISettings NCSISettings::fromEnvironment()
{
    NCSISettings settings;
    const char* own = std::getenv(kTestPageHostSetting);
    if (own && isPlainHostSetting(own))
        settings.testPageHost = own;
    return settings;
}

namespace {

typedef std::list<std::pair<std::string, std::string>> ResourceList;

const char* const kDefaultPagePath = "/library/test/success.html";
const char* const kDefaultPageBody = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";
const size_t kLoggedBodyLength = 256;
// The transfer library's "could not connect", recorded when no response came back.
const int kNoResponseError = 7;

std::mutex s_settingsMutex;
NCSISettings s_settings = NCSISettings::fromEnvironment();

// Seeded once per process; each test run draws its own generator's seed from it.
std::mutex s_randomMutex;
boost::random::mt19937 s_random(static_cast<uint32_t>(std::time(nullptr)));

// Fetches that outlived their wait. They are kept joinable rather than detached
// so that the process can wait for them before it exits: a fetch thread still
// unwinding while static objects are destroyed would crash the exit.
std::mutex s_abandonedMutex;
std::list<boost::thread> s_abandonedFetches;

bvCOR::WorkLeft joinAbandonedFetchesUntil(boost::chrono::steady_clock::time_point deadline)
{
    boost::this_thread::disable_interruption noInterruption;
    std::lock_guard<std::mutex> lock(s_abandonedMutex);
    if (s_abandonedFetches.empty()) return bvCOR::WorkLeft::Nothing;
    s_abandonedFetches.remove_if([&](boost::thread& t) { return t.try_join_until(deadline); });
    return s_abandonedFetches.empty() ? bvCOR::WorkLeft::Ended : bvCOR::WorkLeft::Outlived;
}

// A fetch stops at its transfer's next progress report once the worker pool is
// finished, which the program's end asks first.
[[maybe_unused]] const bool s_fetchesEndWithProgram = (bvCOR::endWithProgram(nullptr, &joinAbandonedFetchesUntil), true);

void abandonFetch(boost::thread&& fetch)
{
    boost::this_thread::disable_interruption noInterruption;  // pruning must not throw
    std::lock_guard<std::mutex> lock(s_abandonedMutex);
    s_abandonedFetches.remove_if([](boost::thread& t) { return t.try_join_for(boost::chrono::milliseconds(0)); });
    s_abandonedFetches.push_back(std::move(fetch));
}

uint32_t drawSeed()
{
    std::lock_guard<std::mutex> lock(s_randomMutex);
    return s_random();
}

// One fetch of one page, on a thread of its own. Its fields are written by that
// thread and read by the waiting thread only after it has ended.
class HttpProber
{
public:
    HttpProber(const std::string& url, const std::string& expectedBody, const ProxyConfigPtr& proxyConfig)
        : m_url(url), m_expectedBody(expectedBody), m_proxyConfig(proxyConfig)
    {
    }

    void perform()
    {
        HttpResponsePtr response;
        try {
            HttpGetRequest request;
            request.setUrl(m_url);
            request.setFollowLocation(false);
            request.setProxyConfig(m_proxyConfig);
            // Whoever answers plain HTTP chooses the body: take no more than a
            // test page and the start of a portal's page.
            request.setMaxBodySize(std::max<uint64_t>(NCSI::kMaxBodyBytes, m_expectedBody.size()));
            response = request.perform();
        } catch (const std::exception& e) {
            BV_LOG_ERROR(getLogger(), "HttpProber: Request failed: " << e.what());
        }
        if (!response) {
            BV_LOG_WARN(getLogger(), "HttpProber: No response or operation cancelled.");
            m_errorCode = kNoResponseError;
            m_httpStatus = 0;
            m_connectStatus = 0;
            return;
        }
        m_httpStatus = response->httpStatus();
        m_connectStatus = response->connectStatus();
        m_errorCode = response->errorCode();

        if (response->isProxyAuthenticationRequired()) {
            m_authProxy = response->proxy();  // null for a direct transfer: nobody to authenticate to
            BV_LOG_WARN(getLogger(), "HttpProber: Proxy authentication required.");
            return;
        }
        if (m_httpStatus == 200) {
            m_bodyMatched = response->body() == m_expectedBody;
            if (!m_bodyMatched)
                BV_LOG_WARN(getLogger(), "HttpProber: Response data mismatch. Got back: "
                                             << response->body().substr(0, kLoggedBodyLength));
            return;
        }
        BV_LOG_WARN(getLogger(), "HttpProber: Response had the following status: "
                                     << "error: " << m_errorCode << " connectStatus: " << m_connectStatus
                                     << " httpStatus: " << m_httpStatus);
    }

    bool passed() const { return !m_authProxy && m_httpStatus == 200 && m_bodyMatched; }
    ProxyPtr authProxy() const { return m_authProxy; }

private:
    std::string m_url;
    std::string m_expectedBody;
    int m_errorCode = 0;
    int m_httpStatus = 0;
    int m_connectStatus = 0;
    bool m_bodyMatched = false;
    ProxyConfigPtr m_proxyConfig;
    ProxyPtr m_authProxy;
};

}  // namespace

class NCSI::Impl
{
public:
    void onComplete(Result result, const ProxyPtr& authProxy)
    {
        Completion completion;
        {
            std::lock_guard<std::mutex> lock(mutex);
            this->result = result;
            this->authProxy = authProxy;
            completion = this->completion;
        }
        if (completion)
            completion(result, authProxy);
    }

    ResourceList resources;
    int timeout = kDefaultTimeoutMs;
    ProxyConfigPtr proxyConfig;

    mutable std::mutex mutex;  // guards the fields below against a reader during an asynchronous test
    Completion completion;
    Result result = NotTested;
    ProxyPtr authProxy;
};

namespace {

// One test run over a copy of the NCSI's pages; changes to the NCSI during the
// run do not affect it.
class NetworkProber
{
public:
    NetworkProber(const boost::shared_ptr<NCSI::Impl>& ncsi)
        : m_timeout(ncsi->timeout),
          m_resources(ncsi->resources),
          m_ncsi(ncsi),
          m_proxyConfig(ncsi->proxyConfig),
          m_random(drawSeed())
    {
    }

    NCSI::Result requestContent()
    {
        NCSI::Result result = NCSI::Passed;
        ProxyPtr authProxy;
        for (const auto& resource : m_resources) {
            result = probe(resource.first, resource.second, authProxy);
            if (result != NCSI::Passed)
                break;
        }
        m_ncsi->onComplete(result, authProxy);
        return result;
    }

private:
    // Fetches one page, again with fresh credentials while a proxy asks for them.
    NCSI::Result probe(const std::string& url, const std::string& expectedBody, ProxyPtr& authProxy)
    {
        const int maxRetries = HttpRequest::transferLimits().maxCredentialRetries;
        for (int retries = 0;; ++retries) {
            const boost::shared_ptr<HttpProber> prober =
                boost::make_shared<HttpProber>(url, expectedBody, m_proxyConfig);
            boost::thread fetch([prober] { prober->perform(); });

            boost::random::uniform_int_distribution<int> range(NCSI::kMinimumTimeoutMs, m_timeout);
            const int wait = range(m_random);
            BV_LOG_DEBUG(getLogger(), "HttpProber: timeout of " << wait << "ms chosen.");
            bool ended = false;
            try {
                ended = fetch.try_join_for(boost::chrono::milliseconds(wait));
            } catch (const boost::thread_interrupted&) {
                abandonFetch(std::move(fetch));  // it finishes on its own; its outcome is dropped
                throw;
            }
            if (!ended) {
                abandonFetch(std::move(fetch));
                BV_LOG_DEBUG(getLogger(), "HttpProber: Request timed out after " << wait << "ms.");
                return NCSI::TimedOut;
            }
            if (!prober->authProxy())
                return prober->passed() ? NCSI::Passed : NCSI::Hotspot;

            authProxy = prober->authProxy();
            BV_LOG_INFO(getLogger(), "NetworkProber received Proxy Authentication Required.");
            // A source that keeps handing out credentials the proxy refuses must not hold the test for ever.
            if (retries >= maxRetries) {
                BV_LOG_WARN(getLogger(), "NetworkProber: Giving up on proxy credentials after " << retries
                                                                                                << " retries.");
                return NCSI::ProxyAuthenticationRequired;
            }
            ProxyCredentialsPtr credentials;
            ProxyCredentialsManager::requestCredentials(*authProxy, credentials);
            if (!credentials) {
                BV_LOG_WARN(getLogger(), "Did not receive proxy credentials in NetworkProber.");
                return NCSI::ProxyAuthenticationRequired;
            }
            BV_LOG_INFO(getLogger(), "Received proxy credentials in NetworkProber.  Retrying network test.");
            authProxy->setCredentials(*credentials);
        }
    }

    int m_timeout;
    ResourceList m_resources;
    boost::shared_ptr<NCSI::Impl> m_ncsi;  // keeps the NCSI alive for an asynchronous run
    ProxyConfigPtr m_proxyConfig;
    boost::random::mt19937 m_random;
};

}  // namespace

NCSI::NCSI() : m_impl(boost::make_shared<Impl>())
{
}

void NCSI::addResource(const std::string& url, const std::string& expectedBody)
{
    BV_LOG_DEBUG(getLogger(), "Will test network with: " << url);
    m_impl->resources.emplace_back(url, expectedBody);
}

void NCSI::addDefaultResource()
{
    addResource("http://" + settings().testPageHost + kDefaultPagePath, kDefaultPageBody);
}

void NCSI::setTimeout(int milliseconds)
{
    m_impl->timeout = std::max(milliseconds, static_cast<int>(kMinimumTimeoutMs));
}

void NCSI::setProxyConfig(const ProxyConfigPtr& config)
{
    m_impl->proxyConfig = config;
}

NCSI::Result NCSI::test()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->authProxy.reset();
        m_impl->completion.clear();
    }
    return NetworkProber(m_impl).requestContent();
}

boost::shared_ptr<boost::thread> NCSI::testAsync(const Completion& completion)
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->authProxy.reset();
        m_impl->completion = completion;
    }
    NetworkProber prober(m_impl);
    return boost::make_shared<boost::thread>([prober]() mutable {
        try {
            prober.requestContent();
        } catch (const boost::thread_interrupted&) {
            throw;
        } catch (const std::exception& e) {
            BV_LOG_ERROR(getLogger(), "NetworkProber: Test failed: " << e.what());
        }
    });
}

NCSI::Result NCSI::result() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->result;
}

ProxyPtr NCSI::proxy() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->authProxy;
}

void NCSI::setSettings(const NCSISettings& settings)
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    s_settings = settings;
}

NCSISettings NCSI::settings()
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    return s_settings;
}

bool NCSI::joinAbandonedFetches(int timeoutMs)
{
    return joinAbandonedFetchesUntil(boost::chrono::steady_clock::now() + boost::chrono::milliseconds(timeoutMs)) !=
           bvCOR::WorkLeft::Outlived;
}

}  // namespace bvNET
