// A user's built client started on a system without its helper and without the
// install tool that would install it (no lab ran, nothing was installed): it
// asks pkexec for nothing, so pkexec's own words never reach the terminal, and
// its box says what is missing and what to do, in the user's language.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperPackage.h"
#include "tests/application/bvAPPPrivateSystem.h"
#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/support/bvUIApplicationStartupDisplay.h"
#include "tests/ui/support/bvUIBuiltClient.h"

#ifndef BV_TEST_CLIENT
#error "the build names the client program"
#endif

namespace {

namespace fs = boost::filesystem;

// A uid and gid of no account on the test machine.
const uid_t kMember = 61583;
const char* const kContext = "bvUI::Application::Impl";
const char* const kTitle = "Brevanto error";
const char* const kMissingText =
    "Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:\n\n"
    "%1\n\nIn Brevanto's source folder, start it with this command, which installs the helper service and then "
    "starts Brevanto:\n\n%2\n\nOr have an administrator install Brevanto by running this command as root in the "
    "source folder, then start the installed Brevanto:\n\n%3";

// The box's title and text as the language's catalogue gives them.
struct Expected
{
    QString title;
    QString text;
};

Expected expectedIn(const char* language)
{
    QTranslator translator;
    if (std::string(language) != "english") {
        EXPECT_TRUE(translator.load(QString(":/%1.qm").arg(language))) << language;
    }
    const auto translated = [&](const char* source) {
        const QString text = translator.translate(kContext, source);
        return text.isEmpty() ? QString(source) : text;
    };
    return {translated(kTitle),
            translated(kMissingText)
                .arg(QString::fromStdString(bvAPP::HelperPackage::installTool().string()), "./scripts/run.sh",
                     "cmake --install build --component client")};
}

class MissingHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("runs the client as another uid on a system of its own");
        BV_REQUIRE(fs::exists("/usr/bin/Xvfb") ? "" : "needs /usr/bin/Xvfb (scripts/install-deps.sh installs it)");
        BV_REQUIRE(fs::exists("/usr/bin/xdotool") ? "" : "needs /usr/bin/xdotool (scripts/install-deps.sh installs it)");
        BV_REQUIRE(::access("/usr/bin/setpriv", X_OK) == 0 ? "" : "needs /usr/bin/setpriv");
        m_display = std::make_unique<bvUITest::VirtualDisplay>();
        m_held = m_system.hold();
        ASSERT_FALSE(m_held.empty()) << "the private system did not come up";
        ::chmod(m_base.path().c_str(), 0711);
    }

    // The client as the member, in the private system, with nothing of the
    // test's environment but its own folders and `language`.
    pid_t start(const std::string& language, const fs::path& home)
    {
        for (const char* folder : {"", "cache", "config", "data", "lock"}) {
            fs::create_directories(home / folder);
            ::chown((home / folder).c_str(), kMember, kMember);
            ::chmod((home / folder).c_str(), 0700);
        }
        std::vector<std::string> arguments = m_held;
        // A checkout in a home folder (0700) is out of the member's reach otherwise.
        const std::vector<std::string> reachable = bvTest::checkoutReachableByAll();
        arguments.insert(arguments.end(), reachable.begin(), reachable.end());
        arguments.insert(arguments.end(), {"/usr/bin/setpriv", "--reuid", std::to_string(kMember), "--regid",
                                           std::to_string(kMember), "--clear-groups", "/usr/bin/env", "-i",
                                           "PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                           "DISPLAY=" + m_display->name(), "BV_LANGUAGE=" + language,
                                           "XDG_CACHE_HOME=" + (home / "cache").string(),
                                           "XDG_CONFIG_HOME=" + (home / "config").string(),
                                           "XDG_DATA_HOME=" + (home / "data").string(),
                                           "BREVANTO_CLIENT_LOCK_DIR=" + (home / "lock").string(), BV_TEST_CLIENT});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const fs::path errors = home.parent_path() / (home.filename().string() + ".errors");
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) ::dup2(out, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    bvTest::TempDir m_base{"bvui-missinghelper"};
    bvAPPTest::PrivateSystem m_system{bvAPP::HelperPackage::client().parent_path().parent_path()};
    std::vector<std::string> m_held;
    std::unique_ptr<bvUITest::VirtualDisplay> m_display;
};

TEST_F(MissingHelper, TheBoxSaysWhatIsMissingAndWhatToDoAndPkexecIsNotAsked)
{
    struct Row
    {
        const char* language;
        bool rightToLeft;
    };
    for (const Row& row : {Row{"english", false}, Row{"arabic", true}}) {
        SCOPED_TRACE(row.language);
        const Expected expected = expectedIn(row.language);
        if (row.rightToLeft) {
            EXPECT_NE(QString(kMissingText).left(40), expected.text.left(40));
        }
        const fs::path home = m_base / row.language;
        const pid_t client = start(row.language, home);
        ASSERT_GT(client, 0);
        const auto box = m_display->waitForWindow(client, expected.title.toStdString(), 30000);
        std::string copied;
        if (box) {
            // The text beside the icon: its first line, where the box's text begins.
            copied = m_display->copyText(*box, row.rightToLeft ? 120 : 280, 24);
            m_display->close(*box);
        }
        int status = 0;
        if (!bvTest::waitUntil([&] { return ::waitpid(client, &status, WNOHANG) == client; }, 10000)) {
            ::kill(client, SIGKILL);
            ::waitpid(client, &status, 0);
        }
        const std::string errors = bvTest::readFile(m_base / (std::string(row.language) + ".errors"));
        const std::string log = bvUITest::readClientLog(home / "cache");
        ASSERT_TRUE(box) << errors << log;
        EXPECT_EQ(expected.text.toStdString(), copied);
        // Nothing on the terminal: no pkexec, no line of Qt's.
        EXPECT_EQ("", errors);
        EXPECT_NE(std::string::npos, log.find(bvAPP::HelperPackage::installTool().string() + " is missing")) << log;
    }
}

}  // namespace
