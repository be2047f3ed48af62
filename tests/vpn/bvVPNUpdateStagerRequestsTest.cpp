// Requests to the update stager from several members at once: one member's
// package holds up no other member, a member has one request at a time, and
// the answer to a request comes once the stager is free again. Needs root
// (other users' rights, fanotify).
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/syscall.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestPermissionGate.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNMemberPackageReader.h"
#include "vpn/bvVPNMemberProcess.h"
#include "vpn/bvVPNProcessIdentity.h"
#include "vpn/bvVPNUpdateStager.h"

namespace {

namespace fs = boost::filesystem;

// The ids of this process's threads.
std::set<pid_t> threadsOfThisProcess()
{
    std::set<pid_t> threads;
    boost::system::error_code error;
    for (fs::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
        threads.insert(static_cast<pid_t>(std::stol(it->path().filename().string())));
    return threads;
}

// Whether thread `tid` of this process waits in the kernel to take a lock.
bool waitsToTakeALock(pid_t tid)
{
    const std::string call = bvTest::readFile("/proc/self/task/" + std::to_string(tid) + "/syscall");
    return call.compare(0, call.find(' '), std::to_string(SYS_futex)) == 0;
}
using bvVPN::UpdateStager;
using Acceptance = UpdateStager::Acceptance;

const auto kWait = std::chrono::seconds(20);

// How a request went, once `done` has told.
struct Report
{
    bool staged = false;
    std::string reason;
    bvVPN::UpdateRefusal refusal = bvVPN::UpdateRefusal::CouldNotStart;
};

class StagerRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to open files as other users";
        for (bvIPC::PeerCredentials* who : {&alice, &bob}) who->pid = ::getpid();
        alice.uid = alice.gid = 61611;
        bob.uid = bob.gid = 61612;
        ::chmod(dir.path().c_str(), 0755);
        bvTest::writeFile(dir / "pub.pem", key.publicPem());
        package.files["installer/BVUpdInstaller"] = "#!/bin/sh\n";
        package.files["Commands"] = "restart|ui\n";
        writeAs(alice, "Alice's\n");
        writeAs(bob, "Bob's\n");
    }

    fs::path packageOf(const bvIPC::PeerCredentials& who) const
    {
        return dir / std::to_string(who.uid) / "update";
    }

    // `who`'s signed package, its commands saying `commands`, all theirs.
    void writeAs(const bvIPC::PeerCredentials& who, const std::string& commands)
    {
        bvPKGTest::SignedPackage theirs = package;
        theirs.files["Commands"] = commands;
        const fs::path home = packageOf(who).parent_path();
        theirs.write(key, home / "update");
        for (fs::recursive_directory_iterator it(home), end; it != end; ++it)
            ::lchown(it->path().c_str(), who.uid, who.gid);
        ::chown(home.c_str(), who.uid, who.gid);
        ::chmod(home.c_str(), 0700);
    }

    // Asks for `who`'s package; its report comes through the returned future.
    std::future<Report> ask(const bvIPC::PeerCredentials& who, Acceptance expected = Acceptance::Accepted,
                            const fs::path& folder = fs::path(), UpdateStager::HandOff handOff = nullptr)
    {
        const auto reported = std::make_shared<std::promise<Report>>();
        std::future<Report> report = reported->get_future();
        const Acceptance acceptance = stager.stageAsync(
            who, folder.empty() ? packageOf(who) : folder,
            [reported](bool staged, const UpdateStager::Staged& files, const std::string& reason) {
                reported->set_value({staged, reason, files.refusal});
            },
            std::move(handOff));
        EXPECT_EQ(static_cast<int>(expected), static_cast<int>(acceptance)) << "asked for " << who.uid;
        return report;
    }

    static Report reportOf(std::future<Report>& report)
    {
        try {
            if (report.wait_for(kWait) == std::future_status::ready) return report.get();
        } catch (const std::future_error&) {
            // A request that was not taken: its report never comes.
        }
        ADD_FAILURE() << "no report";
        return Report{false, "no report", bvVPN::UpdateRefusal::CouldNotStart};
    }

    // Whether a request's package has been copied whole into its own folder
    // (the installer, listed last, is there in full).
    bool copiedWholeIntoIncoming() const
    {
        boost::system::error_code error;
        for (fs::directory_iterator it(dir / "staging" / "incoming", error), end; !error && it != end;
             it.increment(error)) {
            if (bvTest::readFile(it->path() / "installer" / "BVUpdInstaller") == "#!/bin/sh\n") return true;
        }
        return false;
    }

    bvTest::TempDir dir{"bvstager-requests"};
    bvIPC::PeerCredentials alice;
    bvIPC::PeerCredentials bob;
    bvPKGTest::TestKey key;
    bvPKGTest::SignedPackage package;
    UpdateStager stager{dir / "staging", dir / "pub.pem"};
};

// A request made on hearing the answer to the last one, refused or staged,
// finds the stager free: it is staged, not told another update is being staged,
// nor, when the same member asks again, that their earlier request is held.
TEST_F(StagerRequestsTest, ARequestMadeOnHearingTheAnswerFindsTheStagerFree)
{
    struct Row
    {
        const char* name;
        fs::path folder;
        bool staged;
        const bvIPC::PeerCredentials* next;  // who asks on hearing it
        const char* nextCommands;
    };
    const Row rows[] = {
        {"another member after a refusal", dir / "none" / "update", false, &bob, "Bob's\n"},
        {"another member after a staged package", fs::path(), true, &bob, "Bob's\n"},
        {"the same member after a refusal", dir / "none" / "update", false, &alice, "Alice's\n"},
        {"the same member after a staged package", fs::path(), true, &alice, "Alice's\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::promise<Report> next;
        const Acceptance acceptance = stager.stageAsync(
            alice, row.folder.empty() ? packageOf(alice) : row.folder,
            [&](bool staged, const UpdateStager::Staged&, const std::string& reason) {
                EXPECT_EQ(row.staged, staged) << reason;
                std::future<Report> theirs = ask(*row.next);
                next.set_value(reportOf(theirs));
            });
        ASSERT_EQ(Acceptance::Accepted, acceptance);
        std::future<Report> heard = next.get_future();
        const Report theirs = reportOf(heard);
        EXPECT_TRUE(theirs.staged) << theirs.reason;
        EXPECT_EQ(row.nextCommands, bvTest::readFile(dir / "staging" / "package" / "Commands"));
    }
}

// Until a staged package is handed on, nothing is staged over it: a request
// staged meanwhile is copied into a folder of its own and handed on after, not
// refused, and the package handed on stays whole.
TEST_F(StagerRequestsTest, NothingIsStagedOverAPackageBeforeItIsHandedOn)
{
    std::future<Report> bobs;
    std::string handedOn;
    std::future<Report> alices = ask(alice, Acceptance::Accepted, fs::path(), [&](const UpdateStager::Staged& files) {
        bobs = ask(bob);
        // Bob's package is copied whole while Alice's is being handed on.
        EXPECT_TRUE(bvTest::waitUntil([&] {
            boost::system::error_code error;
            for (fs::directory_iterator it(dir / "staging" / "incoming", error), end; !error && it != end;
                 it.increment(error)) {
                if (bvTest::readFile(it->path() / "installer" / "BVUpdInstaller") == "#!/bin/sh\n") return true;
            }
            return false;
        })) << "Bob's package was not copied";
        handedOn = bvTest::readFile(files.package / "Commands");
    });
    const Report report = reportOf(alices);
    EXPECT_TRUE(report.staged) << report.reason;
    EXPECT_EQ("Alice's\n", handedOn);
    const Report bobsReport = reportOf(bobs);
    EXPECT_TRUE(bobsReport.staged) << bobsReport.reason;
    EXPECT_EQ("Bob's\n", bvTest::readFile(dir / "staging" / "package" / "Commands"));
}

// While one of a member's openers lives (still waited for, or given up and not
// yet collected), that member's next request is refused at once and takes
// nothing; another member's request is staged meanwhile, and once the opener
// has ended the member is served again.
TEST_F(StagerRequestsTest, OneOpenerPerMemberAtATimeAndNoOneElseWaitsForIt)
{
    const auto refusedAtOnce = [&] {
        EXPECT_EQ(Acceptance::EarlierRequestHeld,
                  stager.stageAsync(alice, packageOf(alice),
                                    [](bool, const UpdateStager::Staged&, const std::string&) {
                                        ADD_FAILURE() << "a held member's request was taken";
                                    }));
    };
    const auto othersServed = [&] {
        std::future<Report> bobs = ask(bob);
        const Report report = reportOf(bobs);
        EXPECT_TRUE(report.staged) << report.reason;
    };
    {
        SCOPED_TRACE("an opener given up on, still alive");
        int pipe[2];
        ASSERT_EQ(0, ::pipe2(pipe, O_CLOEXEC));
        const int end = pipe[0];
        {
            bvVPN::MemberProcess opener(end, [end] {
                char byte;
                while (::read(end, &byte, 1) != 0) {
                }
                ::_exit(0);
            });
            ASSERT_TRUE(opener.started());
            opener.chargeTo(alice.uid);
            opener.leave();
        }
        ::close(pipe[0]);
        refusedAtOnce();
        othersServed();
        ::close(pipe[1]);  // it ends now
        ASSERT_TRUE(bvTest::waitUntil([&] { return !bvVPN::MemberProcess::abandonedOf(alice.uid); }));
        std::future<Report> alices = ask(alice);
        EXPECT_TRUE(reportOf(alices).staged);
    }
    {
        SCOPED_TRACE("an opener still waited for");
        auto gate = std::make_unique<bvTest::PermissionGate>(packageOf(alice), FAN_OPEN_PERM | FAN_ONDIR);
        if (!gate->failure().empty()) GTEST_SKIP() << gate->failure();
        std::future<Report> held = ask(alice);
        ASSERT_TRUE(gate->waitForHold(20000)) << "the opener never opened the package";
        refusedAtOnce();
        othersServed();
        gate.reset();  // lets it go on, and holds no later open
        const Report report = reportOf(held);
        EXPECT_TRUE(report.staged) << report.reason;
        EXPECT_EQ("Alice's\n", bvTest::readFile(dir / "staging" / "package" / "Commands"));
        std::future<Report> again = ask(alice);
        EXPECT_TRUE(reportOf(again).staged);
    }
    EXPECT_TRUE(stager.finish(std::chrono::milliseconds(20000)));
}

// Two requests reach the hand-off at once: the first is handed on (its
// installer starts), and the other, held off meanwhile, is refused as another
// update being installed; nothing is staged over the package handed on. Were
// the hand-off not taken in turn, the second would be handed on while the
// first still is.
TEST_F(StagerRequestsTest, OfTwoRequestsReachingTheHandOffAtOnceOnlyOneIsHandedOn)
{
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    std::mutex mutex;
    int inside = 0;
    int handedOn = 0;
    bool overlapped = false;
    std::atomic<pid_t> threads[2] = {{0}, {0}};  // Alice's request's, Bob's
    const auto handOff = [&](const UpdateStager::Staged&) {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            first = ++handedOn == 1;
            overlapped = overlapped || ++inside > 1;
        }
        if (first) {
            ASSERT_TRUE(bvTest::waitUntil([&] { return threads[0] != 0 && threads[1] != 0; }));
            const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
            const pid_t other = self == threads[0] ? threads[1] : threads[0];
            // Until the other has been copied whole and waits for the hand-off
            // (or is handed on too).
            EXPECT_TRUE(bvTest::waitUntil([&] {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (handedOn > 1) return true;
                }
                return copiedWholeIntoIncoming() && waitsToTakeALock(other);
            })) << "the other request never reached the hand-off";
            // The installer it starts runs on: this process, as the record names it.
            bvTest::writeFile(dir / "staging" / "installed-version", "3.9.700\n" + running.text() + "\n");
            ::chmod((dir / "staging" / "installed-version").c_str(), 0600);
        }
        std::lock_guard<std::mutex> lock(mutex);
        --inside;
    };
    const std::set<pid_t> before = threadsOfThisProcess();
    std::future<Report> alices = ask(alice, Acceptance::Accepted, fs::path(), handOff);
    const std::set<pid_t> withAlices = threadsOfThisProcess();
    std::future<Report> bobs = ask(bob, Acceptance::Accepted, fs::path(), handOff);
    const std::set<pid_t> withBobs = threadsOfThisProcess();
    int started = 0;
    for (const pid_t thread : withAlices)
        if (before.count(thread) == 0) threads[0] = (++started, thread);
    for (const pid_t thread : withBobs)
        if (withAlices.count(thread) == 0) threads[1] = (++started, thread);
    EXPECT_EQ(2, started) << "threads other than the requests' started";

    const Report reports[] = {reportOf(alices), reportOf(bobs)};
    EXPECT_EQ(1, handedOn);
    EXPECT_FALSE(overlapped) << "two requests were handed on at once";
    EXPECT_NE(reports[0].staged, reports[1].staged) << reports[0].reason << " / " << reports[1].reason;
    for (const Report& report : reports) {
        if (report.staged) continue;
        EXPECT_EQ(static_cast<int>(bvVPN::UpdateRefusal::AnotherUpdateInstalling), static_cast<int>(report.refusal));
        EXPECT_NE(std::string::npos, report.reason.find("the installer of an earlier update still runs"))
            << report.reason;
    }
    EXPECT_EQ(reports[0].staged ? "Alice's\n" : "Bob's\n",
              bvTest::readFile(dir / "staging" / "package" / "Commands"));
    EXPECT_TRUE(fs::is_empty(dir / "staging" / "incoming"));
}

// The helper's stop reaches a request whose member's child is held (here in
// the kernel, opening a listed file): the request ends at once as the helper
// ending, long before the child would be given up for not answering.
TEST_F(StagerRequestsTest, TheHelpersStopEndsARequestWhoseChildIsHeld)
{
    auto gate = std::make_unique<bvTest::PermissionGate>(packageOf(alice) / "Commands", FAN_OPEN_PERM);
    if (!gate->failure().empty()) GTEST_SKIP() << gate->failure();
    std::future<Report> held = ask(alice);
    ASSERT_TRUE(gate->waitForHold(20000)) << "the member's child never opened the listed file";
    EXPECT_TRUE(stager.finish(bvVPN::MemberPackageReader::kAnswerLimit - std::chrono::seconds(1)))
        << "the stop waited for the member's child";
    const Report report = reportOf(held);
    EXPECT_FALSE(report.staged);
    EXPECT_NE(std::string::npos, report.reason.find("the helper is ending")) << report.reason;
    EXPECT_FALSE(fs::exists(dir / "staging" / "package"));
    gate.reset();  // the child given up on may end now
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::MemberProcess::abandonedOf(alice.uid); }));
}

}  // namespace
