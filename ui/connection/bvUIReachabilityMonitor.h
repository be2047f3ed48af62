#pragma once

#include <QObject>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace bvDISC {
class UnblockTask;
}
namespace bvNET {
class NCSITask;
}

namespace bvUI {

// Tells whether the internet and the web API can be reached: the system's
// reachability reports start a connectivity probe; a passed probe starts a
// search for a way to the web API that ends in connectionAvailable(); a probe
// that timed out, met a captive portal or a proxy asking for credentials is
// repeated 15 seconds later. Lives on the GUI thread; isConnectionAvailable may
// be read from any thread.
class ReachabilityMonitor : public QObject
{
    Q_OBJECT
public:
    // Where the probe and unblock tasks come from; tests point them at their own
    // servers. Empty functions make the default tasks.
    struct TaskFactory
    {
        boost::function<boost::shared_ptr<bvNET::NCSITask>()> networkTest;
        boost::function<boost::shared_ptr<bvDISC::UnblockTask>()> unblockTest;
    };

    // waitForStart false starts a probe at once; true waits for startMonitoring.
    explicit ReachabilityMonitor(bool waitForStart, const TaskFactory& factory = TaskFactory());
    ~ReachabilityMonitor() override;

    // Starts following the system's reachability; the current state is reported
    // at once. Needs the main loop (bvNET::MainLoop::instance()) installed.
    void startMonitoring();
    // Stops the reports and any unblock test for good; the connection counts as
    // available from then on. Never holds the caller for a network time-out.
    void stopMonitoring();
    void restartNetworkTest();
    bool isConnectionAvailable() const;

signals:
    void connectionUnblockingStarted();
    void connectionUnblockingFinished();
    // Never emitted: kept for the string connections that name it.
    void connectionBlocked();
    void connectionAvailable();
    void connectionHotspotDetected();
    void connectionHTTPProxyDetected();
    void connectionUnavailable();

public slots:
    void startNetworkTest();
    void startUnblockNetworkTest();
    // Ends a running unblock test for good and declares the connection available.
    void cancelUnblockNetworkTest();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
