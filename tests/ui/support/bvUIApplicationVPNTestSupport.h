#pragma once

// The application object with its helper played by the test and the web API by
// a mock on loopback: a start goes through discovery and reaches the helper as
// a Start, as in the program.
#include <string>
#include <vector>

#include <QPoint>
#include <QString>
#include <boost/filesystem/path.hpp>

#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"

namespace bvUITest {

class VPNActionRig
{
public:
    static const char* const kDiscoverPath;
    static const bvNET::Endpoint kServer;

    VPNActionRig();
    ~VPNActionRig();

    bvUI::Application::Impl& app() { return m_rig.app(); }
    ApplicationRig& rig() { return m_rig; }
    HelperDouble& helper() { return m_helper; }
    bvTest::MockWebApi& api() { return m_api; }
    // Connected to the helper, and no process of the machine counts as a torrent client.
    bool connectedToHelper() const { return m_connected && m_torrentListTaken; }

    // The next command at the helper, events processed meanwhile (the
    // controller's steps run on the GUI thread); "none" within the time-out.
    std::string nextCommand(int timeoutMs = 10000);
    // The controller asked the helper for a tunnel, which has not answered yet.
    bool bringControllerToConnecting();
    // The helper reported the tunnel up, as its started notification does.
    bool bringControllerToConnected();
    // The torrent clients the checker looks for become this one program, as the
    // web API's list would make them; true once taken over. The rig starts with a
    // program that never runs, so that no process of a parallel test counts.
    bool useTorrentClientList(const std::string& identifier);
    // Loads the region menu's list from the web API's answer; true once loaded.
    bool loadRegions(const std::string& geoList);
    // The discovery calls the web API received so far.
    std::vector<bvTest::MockWebApi::Call> discoveryCalls();

private:
    ApplicationRig m_rig;
    HelperDouble m_helper;
    bvTest::TempDir m_systemCache{"bvapp-syscache"};
    boost::filesystem::path m_oldSystemCache;
    bvTest::MockWebApi m_api;
    bool m_connected = false;
    bool m_torrentListTaken = false;
};

// The pop-up cards alive now: where their frames stand and how wide they are.
struct Card
{
    QString title;
    QPoint topLeft;
    int width;
    bool visible;
};
std::vector<Card> aliveCards();

}  // namespace bvUITest
