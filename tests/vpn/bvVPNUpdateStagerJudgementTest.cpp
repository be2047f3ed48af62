// A member's update request is judged before it costs anything shared: a
// package that cannot be installed is refused, with the kind the client puts
// into words, before any of its listed files is opened for reading; a genuine
// one is read by the member's own child, never by the helper; and another
// member's request is staged and handed on while one member's copy is held in
// the middle. Needs root (other users' rights, fanotify's permission events).
#include <fcntl.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestPermissionGate.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNProcessIdentity.h"
#include "vpn/bvVPNUpdateStager.h"

// Named apart: the suite builds its test files as one.
namespace stagerJudgement {
namespace {

namespace fs = boost::filesystem;
using bvVPN::UpdateRefusal;
using bvVPN::UpdateStager;

const auto kWait = std::chrono::seconds(20);
const char* const kRunningVersion = "3.9.665";
const char* const kLarge = "payload.bin";  // listed before "zlast"

struct Report
{
    bool staged = false;
    UpdateRefusal refusal = UpdateRefusal::CouldNotStart;
    std::string reason;
};

class StagerJudgementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to read files as other users";
        for (bvIPC::PeerCredentials* who : {&alice, &bob}) who->pid = ::getpid();
        alice.uid = alice.gid = 61631;
        bob.uid = bob.gid = 61632;
        ::chmod(dir.path().c_str(), 0755);
        bvTest::writeFile(dir / "pub.pem", key.publicPem());
        package.files["installer/BVUpdInstaller"] = "#!/bin/sh\n";
        package.files["Commands"] = "restart|ui\n";
        package.files[kLarge] = std::string(1024 * 1024, 'x');
        package.files["zlast"] = "the last listed file\n";
    }

    fs::path packageOf(const bvIPC::PeerCredentials& who) const
    {
        return dir / std::to_string(who.uid) / "update";
    }

    // `p`, signed with `signer`, as `who`'s package, all theirs.
    void writeAs(const bvIPC::PeerCredentials& who, const bvPKGTest::SignedPackage& p,
                 const bvPKGTest::TestKey& signer)
    {
        const fs::path home = packageOf(who).parent_path();
        fs::remove_all(home);
        p.write(signer, home / "update");
        for (fs::recursive_directory_iterator it(home), end; it != end; ++it)
            ::lchown(it->path().c_str(), who.uid, who.gid);
        ::chown(home.c_str(), who.uid, who.gid);
        ::chmod(home.c_str(), 0700);
    }

    // The record of the version started last, as the installer leaves it.
    void writeRecord(const std::string& text)
    {
        fs::create_directories(dir / "staging");
        ::chmod((dir / "staging").c_str(), 0700);
        bvTest::writeFile(dir / "staging" / "installed-version", text);
        ::chmod((dir / "staging" / "installed-version").c_str(), 0600);
    }

    std::future<Report> ask(const bvIPC::PeerCredentials& who, UpdateStager::HandOff handOff = nullptr)
    {
        const auto reported = std::make_shared<std::promise<Report>>();
        std::future<Report> report = reported->get_future();
        const UpdateStager::Acceptance acceptance = stager.stageAsync(
            who, packageOf(who),
            [reported](bool staged, const UpdateStager::Staged& files, const std::string& reason) {
                reported->set_value({staged, files.refusal, reason});
            },
            std::move(handOff));
        EXPECT_EQ(UpdateStager::Acceptance::Accepted, acceptance) << "asked for " << who.uid;
        return report;
    }

    static Report reportOf(std::future<Report>& report)
    {
        if (report.wait_for(kWait) != std::future_status::ready) {
            ADD_FAILURE() << "no report";
            return Report{false, UpdateRefusal::CouldNotStart, "no report"};
        }
        return report.get();
    }

    // Whether anything of a package was staged, handed on or not.
    bool anythingStaged() const
    {
        if (fs::exists(dir / "staging" / "package")) return true;
        const fs::path incoming = dir / "staging" / "incoming";
        return fs::exists(incoming) && !fs::is_empty(incoming);
    }

    bvTest::TempDir dir{"bvstager-judgement"};
    bvIPC::PeerCredentials alice;
    bvIPC::PeerCredentials bob;
    bvPKGTest::TestKey key;
    bvPKGTest::SignedPackage package;
    UpdateStager stager{dir / "staging", dir / "pub.pem", kRunningVersion};
};

// Each package that cannot be installed is refused with its kind before any
// listed file is read: the gate on the large file never holds an open, and
// nothing is staged. Had anything been copied first, the gate would hold the
// copy and no refusal would come.
TEST_F(StagerJudgementTest, APackageThatCannotBeInstalledIsRefusedBeforeAnyFileIsRead)
{
    bvVPN::ProcessIdentity ended;
    ended.boot = bvVPN::bootId();
    ended.pid = 999999999;
    ended.startTime = 1;
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    struct Row
    {
        const char* name;
        std::function<void(bvPKGTest::SignedPackage&)> change;  // of the genuine package
        std::string record;  // the installer's record of the version started last
        bool otherSigner;
        std::function<void(const fs::path&)> afterWriting;  // to the written package
        UpdateRefusal refusal;
        const char* reason;
    };
    const Row rows[] = {
        {"older than the running helper", [](bvPKGTest::SignedPackage& p) { p.version = "3.9.600"; }, "", false,
         nullptr, UpdateRefusal::AlreadyTried, "is not newer than 3.9.665"},
        {"as old as the running helper", [](bvPKGTest::SignedPackage& p) { p.version = kRunningVersion; }, "", false,
         nullptr, UpdateRefusal::AlreadyTried, "is not newer than 3.9.665"},
        {"older than the version started last", nullptr, "3.9.701\n", false, nullptr, UpdateRefusal::AlreadyTried,
         "was started before"},
        {"tried in this boot", nullptr, "3.9.700\n" + ended.text() + "\n", false, nullptr,
         UpdateRefusal::TriedThisBoot, "already ran since this computer started"},
        {"another installer runs", nullptr, "3.9.699\n" + running.text() + "\n", false, nullptr,
         UpdateRefusal::AnotherUpdateInstalling, "still runs"},
        {"signed with another key", nullptr, "", true, nullptr, UpdateRefusal::NotSigned,
         "signature does not verify"},
        {"the last listed file missing", nullptr, "", false,
         [](const fs::path& folder) { fs::remove(folder / "zlast"); }, UpdateRefusal::CouldNotStart,
         "zlast cannot be used: it does not exist"},
        {"the last listed file one byte short", nullptr, "", false,
         [](const fs::path& folder) { bvTest::writeFile(folder / "zlast", "the last listed file"); },
         UpdateRefusal::CouldNotStart, "zlast is not the size the manifest lists"},
        {"the last listed file one byte long", nullptr, "", false,
         [](const fs::path& folder) { bvTest::writeFile(folder / "zlast", "the last listed file\n\n"); },
         UpdateRefusal::CouldNotStart, "zlast is not the size the manifest lists"},
    };
    const bvPKGTest::TestKey otherKey;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir / "staging");
        if (!row.record.empty()) writeRecord(row.record);
        bvPKGTest::SignedPackage p = package;
        if (row.change) row.change(p);
        writeAs(alice, p, row.otherSigner ? otherKey : key);
        if (row.afterWriting) row.afterWriting(packageOf(alice));
        bvTest::PermissionGate gate(packageOf(alice) / kLarge, FAN_OPEN_PERM);
        if (!gate.failure().empty()) GTEST_SKIP() << gate.failure();

        std::future<Report> asked = ask(alice);
        const Report report = reportOf(asked);

        EXPECT_FALSE(report.staged);
        EXPECT_EQ(static_cast<int>(row.refusal), static_cast<int>(report.refusal)) << report.reason;
        EXPECT_NE(std::string::npos, report.reason.find(row.reason)) << report.reason;
        EXPECT_FALSE(gate.waitForHold(0)) << "the large file was opened";
        EXPECT_FALSE(anythingStaged());
    }
}

// What the judgement saw may change before the copy reaches it: while the
// member's child is held opening the large file (after every listed file was
// judged), the last one is replaced. Another user's file of the right size
// and the signed bytes, linked or renamed in, is refused where the child reads
// it; a file grown since is refused too. Either way the copy fails partway, and
// nothing of it is left in the staging folder.
TEST_F(StagerJudgementTest, AFileReplacedAfterTheJudgementIsRefusedAndLeavesNothing)
{
    const fs::path bobsFile = dir / "bobs-zlast";
    struct Row
    {
        const char* name;
        std::function<void(const fs::path&)> replace;  // the last listed file
        const char* reason;
    };
    const Row rows[] = {
        {"another user's file renamed in", [&](const fs::path& last) { fs::rename(bobsFile, last); },
         "zlast cannot be used: it is no longer the file that was looked at"},
        {"another user's file linked in",
         [&](const fs::path& last) {
             fs::remove(last);
             fs::create_hard_link(bobsFile, last);
         },
         "zlast cannot be used: it is no longer the file that was looked at"},
        {"the member's file grown by a byte",
         [&](const fs::path& last) { bvTest::writeFile(last, package.files["zlast"] + "\n"); },
         "zlast cannot be used: it is larger than the manifest lists"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir / "staging");
        writeAs(alice, package, key);
        bvTest::writeFile(bobsFile, package.files["zlast"]);
        ::chown(bobsFile.c_str(), bob.uid, bob.gid);
        ::chmod(bobsFile.c_str(), 0644);
        auto gate = std::make_unique<bvTest::PermissionGate>(packageOf(alice) / kLarge, FAN_OPEN_PERM);
        if (!gate->failure().empty()) GTEST_SKIP() << gate->failure();
        std::future<Report> asked = ask(alice);
        ASSERT_TRUE(gate->waitForHold(20000)) << "the copy never reached the large file";
        row.replace(packageOf(alice) / "zlast");
        gate.reset();

        const Report report = reportOf(asked);
        EXPECT_FALSE(report.staged);
        EXPECT_NE(std::string::npos, report.reason.find(row.reason)) << report.reason;
        EXPECT_FALSE(anythingStaged());
    }
}

// A genuine package is read by a process of the member's, never by the helper
// (whose threads are this test's process), and staged whole.
TEST_F(StagerJudgementTest, AGenuinePackageIsReadByTheMembersOwnProcess)
{
    writeAs(alice, package, key);
    auto gate = std::make_unique<bvTest::PermissionGate>(packageOf(alice) / kLarge, FAN_OPEN_PERM);
    if (!gate->failure().empty()) GTEST_SKIP() << gate->failure();
    std::future<Report> asked = ask(alice);
    ASSERT_TRUE(gate->waitForHold(20000)) << "the large file was never read";
    EXPECT_NE(::getpid(), gate->holder()) << "the helper read the member's file itself";
    const std::string status = bvTest::readFile("/proc/" + std::to_string(gate->holder()) + "/status");
    const std::string uid = std::to_string(alice.uid);
    EXPECT_NE(std::string::npos, status.find("\nUid:\t" + uid + "\t" + uid + "\t" + uid + "\t")) << status;
    gate.reset();
    const Report report = reportOf(asked);
    ASSERT_TRUE(report.staged) << report.reason;
    EXPECT_EQ(package.files[kLarge], bvTest::readFile(dir / "staging" / "package" / kLarge));
    EXPECT_FALSE(fs::exists(dir / "staging" / "incoming") && !fs::is_empty(dir / "staging" / "incoming"));
}

// While one member's copy is held in the middle (the member's child waits in
// the kernel to open her large file), another member's request is staged and
// handed on at once; hers is staged after, when her file lets go.
TEST_F(StagerJudgementTest, AnotherMembersRequestIsStagedWhileOnesCopyIsHeld)
{
    bvPKGTest::SignedPackage alices = package;
    alices.files["Commands"] = "Alice's\n";
    writeAs(alice, alices, key);
    bvPKGTest::SignedPackage bobs = package;
    bobs.files["Commands"] = "Bob's\n";
    writeAs(bob, bobs, key);
    auto gate = std::make_unique<bvTest::PermissionGate>(packageOf(alice) / kLarge, FAN_OPEN_PERM);
    if (!gate->failure().empty()) GTEST_SKIP() << gate->failure();
    std::string aliceHandedOn;
    std::future<Report> alicesReport = ask(alice, [&](const UpdateStager::Staged& files) {
        aliceHandedOn = bvTest::readFile(files.package / "Commands");
    });
    ASSERT_TRUE(gate->waitForHold(20000)) << "Alice's copy never reached her large file";

    std::string bobHandedOn;
    std::future<Report> bobsReport =
        ask(bob, [&](const UpdateStager::Staged& files) { bobHandedOn = bvTest::readFile(files.package / "Commands"); });
    const Report bobsOutcome = reportOf(bobsReport);
    EXPECT_TRUE(bobsOutcome.staged) << bobsOutcome.reason;
    EXPECT_EQ("Bob's\n", bobHandedOn);
    EXPECT_TRUE(aliceHandedOn.empty());

    gate.reset();
    const Report alicesOutcome = reportOf(alicesReport);
    EXPECT_TRUE(alicesOutcome.staged) << alicesOutcome.reason;
    EXPECT_EQ("Alice's\n", aliceHandedOn);
    EXPECT_EQ("Alice's\n", bvTest::readFile(dir / "staging" / "package" / "Commands"));
}

}  // namespace
}  // namespace stagerJudgement
