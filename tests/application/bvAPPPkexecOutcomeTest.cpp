// How a run through pkexec ended: by pkexec's status and words, and the real
// pkexec run by a member with nobody to ask.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/bvAPPPkexecOutcome.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvAPP::PkexecOutcome;

const char* describe(PkexecOutcome outcome)
{
    switch (outcome) {
    case PkexecOutcome::Ran: return "ran";
    case PkexecOutcome::Dismissed: return "dismissed";
    case PkexecOutcome::NotAuthorised: return "not authorised";
    case PkexecOutcome::NoAdministratorAsked: return "no administrator asked";
    case PkexecOutcome::ToolMissing: return "tool missing";
    }
    return "?";
}

// pkexec's lines as it writes them (polkit 122).
const char* const kNoTerminal =
    "Error creating textual authentication agent: Error opening current controlling terminal for the process "
    "(`/dev/tty'): No such device or address\n";
const char* const kNoPolkit =
    "Error getting authority: Error initializing authority: Could not connect: No such file or directory\n";

TEST(PkexecOutcome, TellsNobodyToAskFromARefusalByPkexecsOwnStatusAndLine)
{
    struct Row
    {
        const char* name;
        int status;
        std::string said;
        PkexecOutcome expected;
        const char* reason;  // the line noAdministratorReason finds
    };
    const Row rows[] = {
        {"the tool ran", 0, "", PkexecOutcome::Ran, ""},
        {"the tool failed", 1, "brevanto-helper-install: refused\n", PkexecOutcome::Ran, ""},
        {"dismissed", 126, "Error executing command as another user: Request dismissed\n", PkexecOutcome::Dismissed,
         ""},
        {"not authorised", 127,
         "Error executing command as another user: Not authorized\n\nThis incident has been reported.\n",
         PkexecOutcome::NotAuthorised, ""},
        {"no agent, no terminal", 127, kNoTerminal, PkexecOutcome::NoAdministratorAsked,
         "Error creating textual authentication agent: Error opening current controlling terminal for the process "
         "(`/dev/tty'): No such device or address"},
        {"its own agent refused", 127, "Error registering local authentication agent: GDBus.Error: denied\n",
         PkexecOutcome::NoAdministratorAsked, "Error registering local authentication agent: GDBus.Error: denied"},
        {"no agent, its own one turned off", 127,
         "Error executing command as another user: No authentication agent found.\n",
         PkexecOutcome::NoAdministratorAsked, "Error executing command as another user: No authentication agent found."},
        {"no polkit", 127, kNoPolkit, PkexecOutcome::NoAdministratorAsked,
         "Error getting authority: Error initializing authority: Could not connect: No such file or directory"},
        {"pkexec's line after others", 127, std::string("a line before\n") + kNoPolkit,
         PkexecOutcome::NoAdministratorAsked,
         "Error getting authority: Error initializing authority: Could not connect: No such file or directory"},
        // The words alone, with the tool's own status, are the tool's.
        {"the tool's status with those words", 1, kNoTerminal, PkexecOutcome::Ran,
         "Error creating textual authentication agent: Error opening current controlling terminal for the process "
         "(`/dev/tty'): No such device or address"},
        {"the words inside another line", 127, std::string("quoted: ") + kNoPolkit, PkexecOutcome::NotAuthorised,
         ""},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(describe(row.expected), describe(bvAPP::pkexecOutcome(row.status, row.said))) << row.name;
        EXPECT_EQ(row.reason, bvAPP::noAdministratorReason(row.said)) << row.name;
    }
}

// Starts `argv` as a child; its pid, or -1.
pid_t startDaemon(std::vector<std::string> argv)
{
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    return pid;
}

// In mount and process namespaces of its own: a system bus of its own (or
// none), with polkitd on it or not; then the runner as nobody, in a session
// with no terminal and no authentication agent. The bus and polkitd end with
// the namespace's first process, however the test ends.
int runAsMemberOnPrivateSystem(bool withPolkit, uid_t nobody, gid_t nogroup)
{
    if (::unshare(CLONE_NEWNS | CLONE_NEWPID) != 0) return 89;
    const pid_t first = ::fork();
    if (first != 0) {
        int status = 0;
        if (first < 0 || ::waitpid(first, &status, 0) != first) return 88;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        ::_exit(90);
    // The system bus's folder, which a machine's boot makes where the bus runs
    // (a fresh /run without it is given it, as the bus's own start would).
    if (::mkdir("/run/dbus", 0755) != 0 && errno != EEXIST) ::_exit(91);
    if (::mount("tmpfs", "/run/dbus", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755")) ::_exit(91);
    if (withPolkit) {
        if (startDaemon({"/usr/bin/dbus-daemon", "--system", "--nofork", "--nopidfile"}) < 0) ::_exit(93);
        if (!bvTest::waitUntil([] { return fs::exists("/run/dbus/system_bus_socket"); }, 10000)) ::_exit(94);
        if (startDaemon({"/usr/lib/polkit-1/polkitd", "--no-debug"}) < 0) ::_exit(95);
        const auto polkitOnBus = [] {
            return std::system("/usr/bin/dbus-send --system --print-reply --dest=org.freedesktop.DBus "
                               "/org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner "
                               "string:org.freedesktop.PolicyKit1 >/dev/null 2>&1") == 0;
        };
        if (!bvTest::waitUntil(polkitOnBus, 20000)) ::_exit(96);
    }
    const pid_t member = ::fork();
    if (member == 0) {
        const gid_t groups[] = {nogroup};
        if (::setsid() < 0 || ::setgroups(1, groups) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
            ::_exit(92);
        int outcomes = 0;
        PkexecOutcome heard = PkexecOutcome::Ran;
        const bvAPP::InstallToolRunner runner = bvAPP::rootInstallToolRunner([&](PkexecOutcome outcome) {
            ++outcomes;
            heard = outcome;
        });
        std::string failure;
        const bool ran = runner("/bin/true", {}, failure);
        std::cout << "\nran " << ran << ", heard " << outcomes << " " << describe(heard) << ": " << failure
                  << std::endl;
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(member, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// A member's client where pkexec finds nobody to ask, for real: no polkit on
// the system bus, or polkit with no authentication agent in the session (a
// plain X session, a remote login). The runner hears so and says it, and
// pkexec's words still reach the client's own error output.
TEST(PkexecOutcome, TheRunnerHearsThatPkexecFoundNobodyToAsk)
{
    BV_REQUIRE_ROOT("makes a system bus of its own in a mount namespace and runs pkexec as another uid");
    BV_REQUIRE(::access("/usr/bin/pkexec", X_OK) == 0 ? "" : "needs /usr/bin/pkexec");
    const passwd* account = ::getpwnam("nobody");
    ASSERT_TRUE(account);
    const uid_t nobody = account->pw_uid;
    const gid_t nogroup = account->pw_gid;
    struct Row
    {
        const char* name;
        bool withPolkit;
        const char* pkexecSaid;
    };
    const Row rows[] = {
        {"no polkit", false, "Error getting authority: "},
        {"polkit, no agent", true, "Error creating textual authentication agent: "},
    };
    for (const Row& row : rows) {
        if (row.withPolkit && (::access("/usr/bin/dbus-daemon", X_OK) != 0 ||
                               ::access("/usr/lib/polkit-1/polkitd", X_OK) != 0)) {
            std::cout << "skipped " << row.name << ": needs dbus-daemon and polkitd" << std::endl;
            continue;
        }
        bvTest::TempDir scratch("bvapp-pkexec");
        const fs::path output = scratch / "child.out";
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::_exit(runAsMemberOnPrivateSystem(row.withPolkit, nobody, nogroup));
        }
        const bvAPPTest::Outcome outcome = bvAPPTest::awaitCaptured(pid, output, 60000);
        ASSERT_EQ(0, outcome.status) << row.name << "\n" << outcome.output;
        EXPECT_NE(std::string::npos,
                  outcome.output.find(std::string("\nran 0, heard 1 no administrator asked: no administrator could be "
                                                  "asked for the rights (pkexec: ") +
                                      row.pkexecSaid))
            << row.name << "\n" << outcome.output;
        // Passed on to the client's error output as before, ahead of the runner's own words.
        EXPECT_LT(outcome.output.find(row.pkexecSaid), outcome.output.find("\nran ")) << row.name << "\n"
                                                                                       << outcome.output;
    }
}

}  // namespace
