#pragma once

// The application object with what its screens need around it: the status icon
// placed (pop-ups are shown), the region menu built, the web API played by the
// mock over TLS (region list, discovery, location lookups), and the helper's
// end of the channel played by the test, so that a start reaches it as a Start.
#include <string>
#include <vector>

#include <QString>

#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"

class QState;

namespace bvUITest {

class ScreensRig
{
public:
    ScreensRig();
    ~ScreensRig();

    bvUI::Application::Impl& app() { return m_rig.app(); }
    ApplicationRig& rig() { return m_rig; }
    bvTest::MockWebApi& api() { return m_api; }
    HelperDouble& helper() { return *m_helper; }

    // Puts both machines in these states (stopping them first when they run).
    void enterStates(QState* login, QState* connection);
    // Loads the region list from the mock; true once the list arrived.
    bool loadRegions(const std::string& geoListJson);
    // Discovery answers only after `ms`.
    void slowDiscovery(int ms);
    // The client's channel to the test's helper; true once connected.
    bool connectToHelper();

    // Whether a Start reaches the helper within `timeoutMs` (other commands
    // on the way are passed over); the Starts received within `quietMs`; the
    // region each discovery asked for ("" for the optimized choice).
    bool awaitStart(int timeoutMs = 15000);
    int startsWithin(int quietMs);
    std::vector<std::string> requestedRegions();
    int locationLookups();

    // What the main window shows.
    QString bannerTitle();
    QString bannerText();
    bool connectControlsEnabled();
    // Whether `regions`, `region_arrow` and the region menu are all enabled;
    // "mixed" cases read as false.
    bool regionControlsEnabled();
    // Whether the region controller offers its entries for choosing.
    bool regionChoiceOffered();
    // "grey", "red" or "other": the switch text, the pin, the four bubble
    // corners and the connection text of a not-connected look, all of them;
    // followed by ", switched on" when the switch's picture and word say on.
    std::string look();
    void clearLook();
    std::string currentPage();
    void setPage(const char* objectName);

    std::vector<SeenCard> cards();
    void dropCards();

private:
    ApplicationRig m_rig;
    bvTest::TempDir m_systemCache{"bvscreens-cache"};
    bvTest::MockWebApi m_api;
    std::unique_ptr<HelperDouble> m_helper;
    int m_startsSeen = 0;
};

}  // namespace bvUITest
