// What a start of the built client leaves on the terminal it was started from:
// nothing that reads as a fault. Qt's messages, and the client's own lines
// written through Qt's debug output, go to the client's log; BV_QT_MESSAGES
// asks for them on the terminal as well.
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/support/bvUIApplicationStartupDisplay.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "tests/ui/support/bvUIBuiltClient.h"

namespace {

namespace fs = boost::filesystem;

const int kStartMs = 30000;

// The update check's first arming, written through qDebug once the start is
// through (the last step of the client's initialisation but one).
const char* const kLastQtLine = "interval: 1";

struct ClientStart
{
    bool started = false;
    std::string output;
    std::string errors;
    std::string log;
};

class BuiltClientTerminal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the client installs its helper and runs in a network namespace of its own");
        BV_REQUIRE(fs::exists("/usr/bin/Xvfb") ? "" : "needs /usr/bin/Xvfb (scripts/install-deps.sh installs it)");
        m_display = std::make_unique<bvUITest::VirtualDisplay>();
        m_helper = std::make_unique<bvUITest::HelperDouble>(m_environment.helperSocket());
    }

    // One start in a cache folder of its own, until the client has written its
    // last start-up line to its log, or to the terminal.
    ClientStart start(const std::string& name, bvUITest::ClientSettings settings = {})
    {
        const fs::path folder = m_environment.folder() / name;
        fs::create_directories(folder);
        settings.push_back({"XDG_CACHE_HOME", (folder / "cache").string()});
        settings.push_back({"BREVANTO_CLIENT_HELPER_GROUP", m_group.name()});
        const bvUITest::ClientTerminal terminal{folder / "output", folder / "errors"};
        const pid_t client = bvUITest::spawnClient(*m_display, settings, true, terminal);
        ClientStart run;
        run.started = bvTest::waitUntil(
            [&] {
                return bvUITest::readClientLog(folder / "cache").find(kLastQtLine) != std::string::npos ||
                       bvTest::readFile(terminal.errors).find(kLastQtLine) != std::string::npos;
            },
            kStartMs);
        ::kill(client, SIGKILL);
        ::waitpid(client, nullptr, 0);
        run.output = bvTest::readFile(terminal.output);
        run.errors = bvTest::readFile(terminal.errors);
        run.log = bvUITest::readClientLog(folder / "cache");
        return run;
    }

    bvUITest::ClientEnvironmentRig m_environment;
    bvAPPTest::TestGroup m_group;
    std::unique_ptr<bvUITest::VirtualDisplay> m_display;
    std::unique_ptr<bvUITest::HelperDouble> m_helper;
};

TEST_F(BuiltClientTerminal, AStartSaysNothingThereAndLogsQtsMessages)
{
    // The first start installs the helper, whose install step speaks for itself.
    ASSERT_TRUE(start("installing").started);

    const ClientStart ordinary = start("ordinary");
    ASSERT_TRUE(ordinary.started) << ordinary.errors << ordinary.log;
    EXPECT_EQ("", ordinary.output);
    EXPECT_EQ("", ordinary.errors);
    EXPECT_NE(std::string::npos, ordinary.log.find(std::string("DEBUG qt - ") + kLastQtLine)) << ordinary.log;

    const ClientStart asked = start("asked", {{"BV_QT_MESSAGES", "1"}});
    ASSERT_TRUE(asked.started) << asked.errors << asked.log;
    EXPECT_NE(std::string::npos, asked.errors.find(kLastQtLine)) << asked.errors;
    EXPECT_NE(std::string::npos, asked.log.find(std::string("DEBUG qt - ") + kLastQtLine)) << asked.log;
}

}  // namespace
