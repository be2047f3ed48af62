#pragma once

// What the tests of the update hand-over, of the torrent and Wi-Fi reactions and
// of sleep and wake share: an answer to the next modal box, and the application's road to a
// tunnel (discovery against the mock web API over TLS, the helper double's
// notifications performed on the application's service proxy, a process table
// of the test's own).
#include <string>
#include <vector>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include "account/bvACCTypes.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"

namespace bvUITest {

// Answers the next modal message box with `button` (or closes it when it has no
// such button) and keeps what the box said. Gives up after `timeoutMs`.
class ModalBoxAnswer : public QObject
{
public:
    explicit ModalBoxAnswer(QMessageBox::StandardButton button, int timeoutMs = 10000);

    bool seen() const { return m_seen; }
    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }

private:
    void poll();

    QMessageBox::StandardButton m_button;
    int m_ticksLeft;
    QTimer m_timer;
    bool m_seen = false;
    QString m_title;
    QString m_text;
};

// A process table below a folder of the test's own, for the torrent check.
class FakeProcessTable
{
public:
    FakeProcessTable();
    const boost::filesystem::path& root() const { return m_root.path(); }
    // A process known to the kernel by `name`.
    void run(const std::string& name);
    void endAll();

private:
    bvTest::TempDir m_root{"bvappproc"};
    int m_nextPid = 100;
};

// The application's tunnel in a test. The helper double plays the helper; its
// notifications are performed on the application's service proxy as the
// client's channel performs them. Discovery asks the mock web API, which
// offers one server (kServer) in whatever region the test says.
class TunnelRig
{
public:
    static const char* const kServer;
    static const char* const kDiscoverPath;

    TunnelRig(ApplicationRig& rig, HelperDouble& helper);
    ~TunnelRig();

    bvTest::MockWebApi& api() { return m_api; }
    FakeProcessTable& processes() { return m_processes; }
    const bvACC::Device& device() const { return m_device; }

    // Connects the application to the helper double; its notifications are
    // performed from then on.
    ::testing::AssertionResult connect();
    void offerServersIn(const std::string& countryCode);
    // The region list of the region controller, loaded from the mock.
    ::testing::AssertionResult loadRegions(const std::string& geosJson);
    // Starts the connection controller in `countryCode` and lets the helper
    // report it connected; the helper's Start is consumed.
    ::testing::AssertionResult bringUp(const std::string& countryCode);
    // The helper reports the tunnel down; waits for the controller to hear it.
    ::testing::AssertionResult reportDown();
    // The "requested_geo" of every discovery the mock received.
    std::vector<std::string> requestedRegions();

private:
    ApplicationRig& m_rig;
    HelperDouble& m_helper;
    bvTest::TempDir m_systemCache{"bvapp-syscache"};
    boost::filesystem::path m_oldSystemCache;
    bvTest::MockWebApi m_api;
    FakeProcessTable m_processes;
    bvACC::Device m_device;
};

}  // namespace bvUITest
