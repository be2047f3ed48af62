#pragma once

#include <string>

#include <QObject>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace bvNET {
class NCSITask;
}

namespace bvUI {

// The reachability monitor that came before ReachabilityMonitor; the client does
// not create it. A passed probe is followed by its own check of the web API:
// "/version" on the API host, then on a fallback address, the first that answers
// becoming the API host. A timed-out probe counts as no connection; a captive
// portal is probed again after 5 seconds.
class InternetConnectionMonitor : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        // An API address ("address[:port]") tried when the API host does not answer.
        std::string fallbackAPIAddress;
        Settings();
    };
    typedef boost::function<boost::shared_ptr<bvNET::NCSITask>()> NetworkTestFactory;

    // waitForOS true: probe when the system reports a connection (needs the main
    // loop); false: probe at once. An empty factory makes the default probe.
    explicit InternetConnectionMonitor(bool waitForOS, const NetworkTestFactory& factory = NetworkTestFactory());
    ~InternetConnectionMonitor() override;

    static void setSettings(const Settings& settings);
    static Settings settings();

signals:
    void connectionAvailable();
    void connectionHotspotDetected();
    void connectionHTTPProxyDetected();
    void connectionUnavailable();

private slots:
    void startNetworkTest();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
