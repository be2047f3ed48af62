/*
 * Runs the internet connection monitor against a local test page, a mock web API and a proxy that
 * asks for credentials, with one table row per outcome. Each row sets the global API host and the
 * fallback address, then builds a monitor whose probe tasks use the shortest NCSI timeout and,
 * when probeProxy is set, that proxy. After the first signal arrives, the test checks that exactly
 * one signal came, which one it was, any warning logged, the API host left behind and whether a
 * retry timer is pending.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QTest>
#include <QTimer>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETProxy.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/connection/bvUIReachabilityTestSupport.h"
#include "ui/connection/bvUIInternetConnectionMonitor.h"

namespace {

using namespace bvUITest;

const int kWaitMs = 20000;
// Port 1 on loopback refuses connections, so a host set to this address fails at once.
const char* const kRefusingAddress = "127.0.0.1:1";  // nothing listens there

// Swaps in settings whose only field set is the fallback address and restores the saved ones on
// destruction, so one row's fallback never reaches the next.
class ScopedMonitorSettings
{
public:
    explicit ScopedMonitorSettings(const std::string& fallback) : m_saved(bvUI::InternetConnectionMonitor::settings())
    {
        bvUI::InternetConnectionMonitor::Settings settings;
        settings.fallbackAPIAddress = fallback;
        bvUI::InternetConnectionMonitor::setSettings(settings);
    }
    ~ScopedMonitorSettings() { bvUI::InternetConnectionMonitor::setSettings(m_saved); }

private:
    bvUI::InternetConnectionMonitor::Settings m_saved;
};

TEST(InternetConnectionMonitor, ClassifiesTheProbeAndChecksTheWebApiItself)
{
    TestPageServer page;
    bvTest::MockWebApi api{&apiAuthority()};
    bvTest::AuthProxy authProxy;
    authProxy.configure({"Basic realm=\"lab\""}, "probe", "right");
    const bvNET::Proxy proxy("127.0.0.1", authProxy.port());
    // Rows change the global API host, so it is saved here and restored after the loop.
    const std::string savedHost = bvAPI::apiHost();

    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        std::string apiHost;   // before the probe
        std::string fallback;  // the fallback address setting
        const char* signal;
        const char* warning;   // "" for none
        std::string apiHostAfter;
        bool retry;
    };
    // Both the proxy row's arrange step and the task factory read this by reference, and it is
    // reset at the top of each row, so only that row probes through the proxy.
    bvNET::ProxyConfigPtr probeProxy;
    // For example, in "only the fallback answers" the API host refuses and the fallback is the
    // mock API, so the signal is connectionAvailable and the API host ends as the mock's host.
    // When neither answers, the host stays at the refusing address and the signal is
    // connectionUnavailable.
    const Row rows[] = {
        {"passed, the API host answers", [] {}, api.host(), kRefusingAddress, "connectionAvailable", "", api.host(),
         false},
        {"passed, only the fallback answers", [] {}, kRefusingAddress, api.host(), "connectionAvailable", "",
         api.host(), false},
        {"passed, the API answers nowhere", [] {}, kRefusingAddress, "127.0.0.1:2", "connectionUnavailable", "",
         kRefusingAddress, false},
        {"timed out", [&] { page.stall(); }, api.host(), kRefusingAddress, "connectionUnavailable", "", api.host(),
         false},
        {"hotspot", [&] { page.answer(200, "<html>portal</html>"); }, api.host(), kRefusingAddress,
         "connectionHotspotDetected", "InternetConnectionMonitor: WiFi hotspot detected.  Trying again in 5 seconds.",
         api.host(), true},
        {"proxy wants credentials", [&] { probeProxy.reset(new bvNET::FixedProxyConfig(proxy)); }, api.host(),
         kRefusingAddress, "connectionHTTPProxyDetected", "InternetConnectionMonitor: Encountered HTTP Proxy.",
         api.host(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts with the page giving its normal body; arrange may then stall it or
        // replace the body with a portal page.
        page.answer(200, kTestPageBody);
        probeProxy.reset();
        proxy.clearCredentials();
        row.arrange();
        bvAPI::setAPIHost(row.apiHost);
        ScopedMonitorSettings settings(row.fallback);
        bvTest::LogCapture log;

        bvUI::InternetConnectionMonitor monitor(false, [&probeProxy] {
            auto task = boost::make_shared<bvNET::NCSITask>();
            task->ncsi().setTimeout(bvNET::NCSI::kMinimumTimeoutMs);
            if (probeProxy)
                task->ncsi().setProxyConfig(probeProxy);
            return task;
        });
        SignalLog signalLog(&monitor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog.total() > 0; }, kWaitMs)) << log.dump();
        // The extra 50 ms gives a second signal time to arrive, so the count checks can catch it.
        QTest::qWait(50);

        EXPECT_EQ(1, signalLog.count(row.signal)) << log.dump();
        EXPECT_EQ(1, signalLog.total());
        if (*row.warning) {
            EXPECT_EQ(1u, log.count("ui", "WARN", row.warning)) << log.dump();
        }
        EXPECT_EQ(row.apiHostAfter, bvAPI::apiHost());
        const QList<QTimer*> timers = monitor.findChildren<QTimer*>();
        // Only the hotspot row leaves a timer pending: single-shot and active at 5000 ms, which
        // matches the "5 seconds" in its warning.
        ASSERT_EQ(row.retry ? 1 : 0, timers.size());
        if (row.retry) {
            EXPECT_TRUE(timers[0]->isSingleShot());
            EXPECT_TRUE(timers[0]->isActive());
            EXPECT_EQ(5000, timers[0]->interval());
        }
        // Rows whose names begin with "passed" are the ones that must log the NCSI success line.
        const bool passed = std::string(row.name).compare(0, 6, "passed") == 0;
        EXPECT_EQ(passed, log.contains("ui", "INFO", "NCSI test passed OK.")) << log.dump();
    }
    proxy.clearCredentials();
    bvAPI::setAPIHost(savedHost);
    // Ends the fetches the "timed out" row left stalled; the call must report success.
    EXPECT_TRUE(page.endStalledFetches());
}

}  // namespace
