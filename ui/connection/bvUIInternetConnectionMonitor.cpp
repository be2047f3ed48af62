/*
 * Finds out whether the internet and the web API can be reached and tells the owner by signal. A
 * probe task runs on a worker. After a pass, the same worker checks the API host's /version and
 * then the fallback address. The result is posted to the main thread, where classify() emits one
 * signal and, for a hotspot, arms a retry. Worker callbacks hold only weak pointers to Impl, so
 * outcomes that arrive after it is gone are dropped.
 */
#include "ui/connection/bvUIInternetConnectionMonitor.h"

#include <memory>
#include <mutex>

#include <QTimer>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <curl/curl.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/net/bvNETNCSITask.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "components/net/state/bvNETNetworkChangeNotifier.h"
#include "ui/platform/bvUILogging.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvUI {

namespace {

// The delay before probing again after a hotspot result; it is logged in whole seconds (5000 /
// 1000 = 5).
const int kHotspotRetryMs = 5000;

// Shared by every monitor and read from workers in findAPIHost(), hence the mutex.
std::mutex s_settingsMutex;
InternetConnectionMonitor::Settings s_settings;

// True when "https://<host>/version" answers over the API's certificates.
bool apiAnswers(const std::string& host)
{
    // An empty host, such as an unset fallback address, fails at once without a request.
    if (host.empty())
        return false;
    bvNET::HttpGetRequest request;
    request.setUrl("https://" + host + "/version");
    request.setSSLVersion(1);
    request.setCertificates(bvNET::CertificateManager::instance().certificates(bvAPI::rootCertificateName()));
    // For any other address the Host header still names the default host.
    if (host != bvAPI::defaultAPIHost())
        request.setHeader("Host", bvAPI::defaultAPIHost());
    const bvNET::HttpResponsePtr response = request.perform();
    // Only a response that exists and finished with CURLE_OK counts. A null response or any curl
    // error means the host did not answer.
    return response && response->errorCode() == CURLE_OK;
}

// Where the web API answers, when it does: the current host, else the fallback
// address (which then becomes the host). Runs on a worker.
bool findAPIHost()
{
    // An empty API host is set to the default first, so the first check always has a host to try.
    if (bvAPI::apiHost().empty())
        bvAPI::setAPIHost(bvAPI::defaultAPIHost());
    if (apiAnswers(bvAPI::apiHost()))
        return true;
    // Read through settings() under the mutex because this runs off the main thread.
    const std::string fallback = InternetConnectionMonitor::settings().fallbackAPIAddress;
    if (!apiAnswers(fallback))
        return false;
    // The fallback becomes the API host, so later checks try it first.
    bvAPI::setAPIHost(fallback);
    return true;
}

boost::shared_ptr<MainThreadDispatcher> makeDispatcher()
{
    // The deleter uses deleteLater() so the dispatcher is destroyed by its own thread's event
    // loop, not by whichever thread drops the last reference.
    return boost::shared_ptr<MainThreadDispatcher>(new MainThreadDispatcher,
                                                   [](MainThreadDispatcher* d) { d->deleteLater(); });
}

}  // namespace

// An empty fallback list leaves the address empty, which makes apiAnswers() fail for the fallback.
InternetConnectionMonitor::Settings::Settings()
    : fallbackAPIAddress(bvAPI::fallbackAPIAddresses().empty() ? std::string() : bvAPI::fallbackAPIAddresses().front())
{
}

// enable_shared_from_this lets Impl give callbacks weak pointers to itself, so Impl must be owned
// by a shared_ptr, as the monitor's make_shared does.
class InternetConnectionMonitor::Impl : public boost::enable_shared_from_this<InternetConnectionMonitor::Impl>
{
public:
    Impl(InternetConnectionMonitor* owner, const NetworkTestFactory& factory)
        : m_owner(owner), m_dispatcher(makeDispatcher()), m_factory(factory)
    {
    }

    ~Impl()
    {
        if (m_notifier)
            m_notifier->stop();
        // Nobody hears the probe's outcome any more: it ends with the monitor
        // rather than hold a worker up to its limit.
        if (m_task)
            m_task->interrupt();
    }

    void waitForOS()
    {
        m_notifier.reset(new bvNET::InternetConnectionNotifier);
        // post() runs each step on the main thread through the dispatcher and drops it once Impl
        // is gone.
        m_notifier->availableSignal().connect([this] { post(&Impl::startNetworkTest); });
        m_notifier->unavailableSignal().connect([this] { post(&Impl::reportUnavailable); });
        m_notifier->start();
    }

    void startNetworkTest()
    {
        // Only one probe runs at a time. m_task is cleared only when the probe finishes or is
        // interrupted.
        if (m_task)
            return;
        m_task = m_factory ? m_factory() : boost::make_shared<bvNET::NCSITask>();
        const boost::weak_ptr<Impl> weak = weak_from_this();
        // The dispatcher is captured by value so the callbacks can still post after Impl is
        // destroyed.
        const boost::shared_ptr<MainThreadDispatcher> dispatcher = m_dispatcher;
        // The web API is checked on the worker that ran the probe.
        m_task->sigFinished.connect([weak, dispatcher](bvCOR::AsyncTaskWeakPtr task) {
            const boost::shared_ptr<bvCOR::AsyncTask> running = task.lock();
            // A task that no longer exists counts as NotTested.
            const bvNET::NCSI::Result result =
                running ? static_cast<bvNET::NCSITask*>(running.get())->ncsi().result() : bvNET::NCSI::NotTested;
            // The API lookup runs only after a passed probe, and it runs here because perform()
            // waits for the response.
            const bool apiAnswered = result == bvNET::NCSI::Passed && findAPIHost();
            dispatcher->post([weak, result, apiAnswered] {
                if (const boost::shared_ptr<Impl> self = weak.lock())
                    self->classify(result, apiAnswered);
            });
        });
        // An interrupted probe only clears m_task so that a new one can start; no signal is
        // emitted.
        m_task->sigInterrupted.connect([weak, dispatcher](bvCOR::AsyncTaskWeakPtr) {
            dispatcher->post([weak] {
                if (const boost::shared_ptr<Impl> self = weak.lock())
                    self->m_task.reset();
            });
        });
        m_task->submit();
    }

private:
    void classify(bvNET::NCSI::Result result, bool apiAnswered)
    {
        // Cleared first so that a retry or an OS notification can start the next probe.
        m_task.reset();
        switch (result) {
        case bvNET::NCSI::TimedOut:
            emit m_owner->connectionUnavailable();
            break;
        case bvNET::NCSI::ProxyAuthenticationRequired:
            BV_LOG_WARN(getLogger(), "InternetConnectionMonitor: Encountered HTTP Proxy.");
            emit m_owner->connectionHTTPProxyDetected();
            break;
        case bvNET::NCSI::Passed:
            BV_LOG_INFO(getLogger(), "NCSI test passed OK.");
            // A passed probe whose API check failed is still reported as unavailable.
            if (apiAnswered)
                emit m_owner->connectionAvailable();
            else
                emit m_owner->connectionUnavailable();
            break;
        case bvNET::NCSI::Hotspot:
            BV_LOG_WARN(getLogger(), "InternetConnectionMonitor: WiFi hotspot detected.  Trying again in "
                                         << kHotspotRetryMs / 1000 << " seconds.");
            emit m_owner->connectionHotspotDetected();
            armRetry();
            break;
        // Any other result, NotTested included, emits nothing.
        default:
            break;
        }
    }

    void armRetry()
    {
        // Any earlier retry timer is deleted first, so repeated hotspot results leave only one
        // retry pending.
        delete m_retryTimer;
        // As a child of the monitor, the timer calls the monitor's startNetworkTest() slot and is
        // deleted with the monitor.
        m_retryTimer = new QTimer(m_owner);
        QObject::connect(m_retryTimer, SIGNAL(timeout()), m_owner, SLOT(startNetworkTest()));
        m_retryTimer->setSingleShot(true);
        m_retryTimer->start(kHotspotRetryMs);
    }

    void reportUnavailable() { emit m_owner->connectionUnavailable(); }

    // Takes a member pointer such as &Impl::startNetworkTest and runs it later on the main thread,
    // but only if Impl still exists.
    void post(void (Impl::*step)())
    {
        const boost::weak_ptr<Impl> weak = weak_from_this();
        m_dispatcher->post([weak, step] {
            if (const boost::shared_ptr<Impl> self = weak.lock())
                (self.get()->*step)();
        });
    }

    InternetConnectionMonitor* const m_owner;
    const boost::shared_ptr<MainThreadDispatcher> m_dispatcher;
    const NetworkTestFactory m_factory;
    std::unique_ptr<bvNET::InternetConnectionNotifier> m_notifier;
    boost::shared_ptr<bvNET::NCSITask> m_task;
    QTimer* m_retryTimer = nullptr;
};

InternetConnectionMonitor::InternetConnectionMonitor(bool waitForOS, const NetworkTestFactory& factory)
    : m_impl(boost::make_shared<Impl>(this, factory))
{
    // Results are posted back through the dispatcher, so signals are emitted from the event loop
    // after the constructor returns.
    if (waitForOS)
        m_impl->waitForOS();
    else
        m_impl->startNetworkTest();
}

InternetConnectionMonitor::~InternetConnectionMonitor()
{
    m_impl.reset();
}

void InternetConnectionMonitor::setSettings(const Settings& settings)
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    s_settings = settings;
}

InternetConnectionMonitor::Settings InternetConnectionMonitor::settings()
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    return s_settings;
}

// The retry timer's slot; Impl ignores it while a probe is running.
void InternetConnectionMonitor::startNetworkTest() { m_impl->startNetworkTest(); }

}  // namespace bvUI
