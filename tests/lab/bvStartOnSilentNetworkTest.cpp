// The built client's first start, as scripts/run.sh starts it, on a network
// where only the lab answers: a namespace of the test's own whose default route
// leads to a gateway that takes every packet and answers none, whose name
// server lies beyond that gateway, and whose one other link goes to the lab.
// The client is pointed at the lab by address, as run.sh points it, so nothing
// it needs waits on a name: the main window (which comes once the helper has
// answered) shows within seconds, as on a network that answers.
#include <chrono>
#include <cstdio>

#include "tests/lab/bvFirstRunFixture.h"
#include "tests/lab/bvLabSilentNetwork.h"

namespace {

using namespace bvFirstRun;

// Names and addresses of this test alone.
const char* const kNamespace = "bvsilentst";
const char* const kOctet = "88";
const char* const kNameServer = "198.18.89.53";  // beyond the gateway: never answered

// The account site's sign-up pages cannot load here: the client gives them up
// after the onboarding dialog's five-second limit (held by the dialog's own
// tests) and then shows its own welcome page, 6 to 7.5 s after the launch on a
// quiet machine and up to about 9.5 s on one running twice as many busy jobs
// as it has cores; the test prints the figure. A client that waited on lookups
// nobody answers took a minute and more. The bound is far above any start
// that waits for no such lookup, however busy the machine, and far below that.
const int kStartBoundMs = 20000;

class StartOnSilentNetwork : public FirstRun
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FirstRun::SetUp());
        if (IsSkipped()) return;
        shotPrefix = "silent-network";
        network = std::make_unique<bvLabClient::SilentNetwork>(kNamespace, kOctet);
        ASSERT_EQ("", network->failed());
        ASSERT_EQ("", network->joinLab(*lab));
        setup.networkNamespace = kNamespace;
        setup.nameServer = kNameServer;
    }

    void TearDown() override
    {
        FirstRun::TearDown();
        network.reset();
    }

    std::unique_ptr<bvLabClient::SilentNetwork> network;
};

TEST_F(StartOnSilentNetwork, FirstWindowAndHelperComeWithinSeconds)
{
    const auto launched = std::chrono::steady_clock::now();
    startClient();
    const std::string window = mainWindow(kStartBoundMs);
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched).count();
    std::printf("the first window %s %.1f s after the launch\n", window.empty() ? "was not there" : "came",
                tookMs / 1000.0);
    ASSERT_NE("", window) << "no window titled \"" << kTitle << "\" within " << kStartBoundMs << " ms\n"
                          << why() << "--- its log:\n" << bvLabClient::clientLog(setup.home);
    ASSERT_NO_FATAL_FAILURE(expectWelcomePage(shot("welcome"), *desktop->geometry(window)));
    // The window comes once the helper has answered on the channel the client
    // opened to it; its log says when that channel opened.
    EXPECT_NE(std::string::npos, bvLabClient::clientLog(setup.home).find("Connected to service."))
        << bvLabClient::clientLog(setup.home);
}

}  // namespace
