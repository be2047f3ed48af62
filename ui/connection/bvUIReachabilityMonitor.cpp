#include "ui/connection/bvUIReachabilityMonitor.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QTimer>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "components/discovery/bvDISCUnblockTask.h"
#include "components/net/bvNETNCSITask.h"
#include "components/net/state/bvNETNetworkChangeNotifier.h"
#include "ui/platform/bvUILogging.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvUI {

namespace {

const int kRetryIntervalMs = 15000;
// How long a cancel or stop holds the GUI thread for an interrupted unblock
// test; an interrupt aborts its transfer at once, so this is rarely reached.
const int kUnblockEndWaitMs = 1500;

// Set once by the worker that ends a task; waited for with a bound.
class EndLatch
{
public:
    void set()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_set = true;
        }
        m_condition.notify_all();
    }
    bool waitFor(int milliseconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_condition.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_set = false;
};

// The dispatcher is a QObject of the GUI thread, but the task handlers that post
// to it may hold the last reference on a worker: its deletion is left to its thread.
boost::shared_ptr<MainThreadDispatcher> makeDispatcher()
{
    return boost::shared_ptr<MainThreadDispatcher>(new MainThreadDispatcher,
                                                   [](MainThreadDispatcher* d) { d->deleteLater(); });
}

}  // namespace

// Task references, the retry timer and the stopped mark are touched on the GUI
// thread only: worker handlers log and post, nothing more. A posted step looks
// the Impl up by a weak reference there, so the Impl is only ever released on
// the GUI thread, and acts only when its task is still the current one, so a
// task that was cancelled or replaced has no say any more.
class ReachabilityMonitor::Impl : public boost::enable_shared_from_this<ReachabilityMonitor::Impl>
{
public:
    Impl(ReachabilityMonitor* owner, const TaskFactory& factory)
        : m_owner(owner), m_dispatcher(makeDispatcher()), m_factory(factory)
    {
    }

    ~Impl() { stopMonitoring(); }

    void startMonitoring()
    {
        m_stopped = false;
        m_notifier.reset(new bvNET::InternetConnectionNotifier);
        m_notifier->availableSignal().connect([this] { onOSDetectedNetworkConnectionAvailable(); });
        m_notifier->unavailableSignal().connect([this] { onOSDetectedNetworkConnectionUnavailable(); });
        m_notifier->start();
    }

    void stopMonitoring()
    {
        m_stopped = true;
        if (m_notifier) {
            m_notifier->stop();
            m_notifier.reset();
        }
        m_available = true;
        // The probe in flight ends with the monitoring (its outcome is no longer
        // current and goes unheard): left running, it would hold a worker up to
        // its limit and could still be running when the program ends.
        if (m_networkTask) {
            m_networkTask->interrupt();
            m_networkTask.reset();
        }
        endUnblockTest();
        // A pending retry stays with the monitor, which deletes it.
        m_retryTimer = nullptr;
    }

    bool isConnectionAvailable() const { return m_available; }

    void startNetworkTest()
    {
        if (m_networkTask) {
            BV_LOG_INFO(getLogger(), "Network test already started...");
            return;
        }
        BV_LOG_INFO(getLogger(), "Connection Monitor: Initiating NCSI Test");
        m_networkTask = m_factory.networkTest ? m_factory.networkTest() : boost::make_shared<bvNET::NCSITask>();
        const boost::weak_ptr<Impl> weak = weak_from_this();
        const boost::shared_ptr<MainThreadDispatcher> dispatcher = m_dispatcher;
        const bvNET::NCSITask* id = m_networkTask.get();

        m_networkTask->sigFinished.connect([weak, dispatcher, id](bvCOR::AsyncTaskWeakPtr task) {
            BV_LOG_INFO(getLogger(), "Network Testing Complete.");
            const boost::shared_ptr<bvCOR::AsyncTask> running = task.lock();
            const bvNET::NCSI::Result result =
                running ? static_cast<bvNET::NCSITask*>(running.get())->ncsi().result() : bvNET::NCSI::NotTested;
            dispatcher->post([weak, id, result] {
                if (const boost::shared_ptr<Impl> self = weak.lock())
                    self->onNetworkTestEnded(id, result);
            });
        });
        m_networkTask->sigInterrupted.connect([weak, dispatcher, id](bvCOR::AsyncTaskWeakPtr) {
            BV_LOG_INFO(getLogger(), "Network Testing Interrupted.");
            dispatcher->post([weak, id] {
                if (const boost::shared_ptr<Impl> self = weak.lock())
                    self->onNetworkTestInterrupted(id);
            });
        });
        m_networkTask->submit();
    }

    void startUnblockNetworkTest()
    {
        m_available = false;
        BV_LOG_INFO(getLogger(), "Set network to unavailable");
        if (m_unblockTask) {
            BV_LOG_INFO(getLogger(), "Unblock test already started...");
            return;
        }
        BV_LOG_INFO(getLogger(), "Connection Monitor: Initiating Unblock API Test");
        m_unblockTask = m_factory.unblockTest ? m_factory.unblockTest() : boost::make_shared<bvDISC::UnblockTask>();
        m_unblockEnded = std::make_shared<EndLatch>();
        const boost::weak_ptr<Impl> weak = weak_from_this();
        const boost::shared_ptr<MainThreadDispatcher> dispatcher = m_dispatcher;
        const std::shared_ptr<EndLatch> ended = m_unblockEnded;
        const bvDISC::UnblockTask* id = m_unblockTask.get();
        // Runs `step` on the GUI thread while `id` is still the current unblock test.
        const auto postIfCurrent = [weak, dispatcher, id](void (Impl::*step)()) {
            dispatcher->post([weak, id, step] {
                const boost::shared_ptr<Impl> self = weak.lock();
                if (self && self->m_unblockTask.get() == id)
                    (self.get()->*step)();
            });
        };

        m_unblockTask->sigFinished.connect([postIfCurrent, ended](bvCOR::AsyncTaskWeakPtr) {
            BV_LOG_INFO(getLogger(), "Unblock API testing complete.");
            ended->set();
            postIfCurrent(&Impl::onUnblockTestFinished);
        });
        m_unblockTask->sigUnblockingStarted().connect(
            [postIfCurrent] { postIfCurrent(&Impl::onUnblockingStarted); });
        m_unblockTask->sigUnblockingFinished().connect(
            [postIfCurrent] { postIfCurrent(&Impl::onUnblockingFinished); });
        m_unblockTask->sigInterrupted.connect([postIfCurrent, ended](bvCOR::AsyncTaskWeakPtr) {
            BV_LOG_INFO(getLogger(), "Unblock API testing interrupted.");
            ended->set();
            postIfCurrent(&Impl::onUnblockTestInterrupted);
        });
        m_unblockTask->submit();
    }

    void cancelUnblockNetworkTest()
    {
        BV_LOG_INFO(getLogger(), "Unblock API testing cancelled.");
        endUnblockTest();
        m_available = true;
        emit m_owner->connectionAvailable();
    }

    void setupInterfaceWatcher()
    {
        const bvNET::NetworkInterface primary = bvNET::route(bvNET::IPv4Address::Zero).interface();
        BV_LOG_INFO(getLogger(), "Watching network interface " << primary.name() << " for changes");
        m_interfaceWatcher.reset(new bvNET::NetworkInterfaceChangeNotifier(primary));
        m_interfaceWatcher->signal().connect([this] { onUnderlyingInterfaceChanged(); });
    }

private:
    void onOSDetectedNetworkConnectionAvailable()
    {
        BV_LOG_DEBUG(getLogger(), "OS detected network connection available.");
        postToSelf(&Impl::handleOSDetectedNetworkConnection);
    }

    void onOSDetectedNetworkConnectionUnavailable()
    {
        BV_LOG_DEBUG(getLogger(), "OS detected network connection unavailable.");
        postToSelf(&Impl::handleOSDetectedNetworkLoss);
    }

    void handleOSDetectedNetworkConnection()
    {
        if (m_stopped)
            return;
        BV_LOG_DEBUG(getLogger(), "Starting NCSI loop");
        startNetworkTest();
    }

    void handleOSDetectedNetworkLoss()
    {
        if (m_stopped)
            return;
        m_available = false;
        emit m_owner->connectionUnavailable();
    }

    void onUnderlyingInterfaceChanged()
    {
        BV_LOG_INFO(getLogger(), "Underlying interface changed... dispatching handler.");
        postToSelf(&Impl::handleUnderlyingInterfaceChange);
    }

    void handleUnderlyingInterfaceChange()
    {
        BV_LOG_INFO(getLogger(), "Interface changed. Doing network + unblock test.");
        startNetworkTest();
        startUnblockNetworkTest();
    }

    void onNetworkTestEnded(const bvNET::NCSITask* id, bvNET::NCSI::Result result)
    {
        // A probe forgotten by a stop has no say any more.
        if (m_networkTask.get() != id)
            return;
        m_networkTask.reset();
        if (m_stopped)
            return;
        determineNetworkStatus(result);
    }

    void onNetworkTestInterrupted(const bvNET::NCSITask* id)
    {
        if (m_networkTask.get() != id)
            return;
        m_networkTask.reset();
        if (!m_stopped)
            startNetworkTest();
    }

    void determineNetworkStatus(bvNET::NCSI::Result result)
    {
        switch (result) {
        case bvNET::NCSI::TimedOut:
            armRetryTimer();
            break;
        case bvNET::NCSI::ProxyAuthenticationRequired:
            BV_LOG_WARN(getLogger(), "ReachabilityMonitor: Encountered HTTP Proxy.");
            emit m_owner->connectionHTTPProxyDetected();
            armRetryTimer();
            break;
        case bvNET::NCSI::Passed:
            BV_LOG_INFO(getLogger(), "NCSI test passed OK.");
            startUnblockNetworkTest();
            break;
        case bvNET::NCSI::Hotspot:
            BV_LOG_WARN(getLogger(), "ReachabilityMonitor: WiFi hotspot detected.  Trying again in "
                                         << kRetryIntervalMs / 1000 << " seconds.");
            emit m_owner->connectionHotspotDetected();
            armRetryTimer();
            break;
        default:
            break;
        }
    }

    // At most one retry is pending: a new one replaces it with a fresh interval.
    void armRetryTimer()
    {
        delete m_retryTimer;
        m_retryTimer = new QTimer(m_owner);
        QObject::connect(m_retryTimer, SIGNAL(timeout()), m_owner, SLOT(startNetworkTest()));
        m_retryTimer->setSingleShot(true);
        m_retryTimer->start(kRetryIntervalMs);
    }

    void onUnblockTestFinished()
    {
        m_unblockTask.reset();
        m_unblockEnded.reset();
        // Set before the signal, so that its receivers already read it.
        m_available = true;
        emit m_owner->connectionAvailable();
    }

    void onUnblockTestInterrupted()
    {
        m_unblockTask.reset();
        m_unblockEnded.reset();
        if (!m_stopped)
            startUnblockNetworkTest();
    }

    void onUnblockingStarted() { emit m_owner->connectionUnblockingStarted(); }
    void onUnblockingFinished() { emit m_owner->connectionUnblockingFinished(); }

    // Interrupts the current unblock test and forgets it, so that nothing it
    // still reports has an effect. Waits a bounded time for it to end; a task
    // that takes longer ends on its worker, which holds it until then.
    void endUnblockTest()
    {
        if (!m_unblockTask)
            return;
        const boost::shared_ptr<bvDISC::UnblockTask> task = m_unblockTask;
        const std::shared_ptr<EndLatch> ended = m_unblockEnded;
        m_unblockTask.reset();
        m_unblockEnded.reset();
        task->interrupt();
        if (ended && ended->waitFor(kUnblockEndWaitMs))
            task->join();
        else
            BV_LOG_INFO(getLogger(), "Unblock API test still ending; leaving it to its worker.");
    }

    void postToSelf(void (Impl::*step)())
    {
        const boost::weak_ptr<Impl> weak = weak_from_this();
        m_dispatcher->post([weak, step] {
            if (const boost::shared_ptr<Impl> self = weak.lock())
                (self.get()->*step)();
        });
    }

    ReachabilityMonitor* const m_owner;
    std::atomic<bool> m_available{false};
    const boost::shared_ptr<MainThreadDispatcher> m_dispatcher;
    std::unique_ptr<bvNET::InternetConnectionNotifier> m_notifier;
    boost::shared_ptr<bvNET::NCSITask> m_networkTask;
    boost::shared_ptr<bvDISC::UnblockTask> m_unblockTask;
    std::shared_ptr<EndLatch> m_unblockEnded;
    QTimer* m_retryTimer = nullptr;
    bool m_stopped = false;
    std::unique_ptr<bvNET::NetworkInterfaceChangeNotifier> m_interfaceWatcher;
    const TaskFactory m_factory;
};

ReachabilityMonitor::ReachabilityMonitor(bool waitForStart, const TaskFactory& factory)
    : m_impl(boost::make_shared<Impl>(this, factory))
{
    if (!waitForStart)
        m_impl->startNetworkTest();
}

ReachabilityMonitor::~ReachabilityMonitor()
{
    // Before QObject deletes the children (the retry timer).
    m_impl.reset();
}

void ReachabilityMonitor::startMonitoring() { m_impl->startMonitoring(); }
void ReachabilityMonitor::stopMonitoring() { m_impl->stopMonitoring(); }
void ReachabilityMonitor::restartNetworkTest() { m_impl->startNetworkTest(); }
bool ReachabilityMonitor::isConnectionAvailable() const { return m_impl->isConnectionAvailable(); }
void ReachabilityMonitor::startNetworkTest() { m_impl->startNetworkTest(); }
void ReachabilityMonitor::startUnblockNetworkTest() { m_impl->startUnblockNetworkTest(); }
void ReachabilityMonitor::cancelUnblockNetworkTest() { m_impl->cancelUnblockNetworkTest(); }

}  // namespace bvUI
