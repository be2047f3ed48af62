// The built helper against each road by which one member, Alice, could keep
// another's update out or pile up processes that cannot be killed: she asks for
// an update again at once after every answer, naming a package that cannot be
// installed or storage of hers that never answers, ending the helper and
// starting it again. Bob's genuine update starts on his first ask, Alice never
// has more than one of the helper's processes alive (whichever life started
// it), and once her server ends nothing of hers remains. Needs root (other
// users, a group, mounts, a loop device).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNMembersTest.h"
#include "tests/support/bvTestImageServer.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace {

namespace fs = boost::filesystem;
using namespace bvDMNTest;

// How long Alice asks in each life of the helper. A row is four lives: one
// ends when Bob's installer starts, Alice ends the other three by leaving.
const int kLifeMs = 8000;
const int kLives = 4;
// A thread of the helper's seen in uninterruptible sleep for this long waits
// on storage, not on a moment's disk write of root's own.
const auto kStuckInD = std::chrono::seconds(3);
const std::size_t kLargeBytes = 32u << 20;

// A process told apart from any later one with its identifier.
struct Process
{
    pid_t pid;
    unsigned long long startTime;
    bool operator<(const Process& other) const
    {
        return pid != other.pid ? pid < other.pid : startTime < other.startTime;
    }
    bool alive() const
    {
        unsigned long long now = 0;
        char state = '?';
        return bvVPN::processStartTime(pid, now, &state) && now == startTime && state != 'Z' && state != 'X';
    }
};

// The real uid of `pid`, -1 when it is gone.
uid_t uidOf(pid_t pid)
{
    const std::string status = bvTest::readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t line = status.find("\nUid:");
    std::istringstream fields(line == std::string::npos ? std::string() : status.substr(line + 5));
    long long uid = -1;
    return fields >> uid ? static_cast<uid_t>(uid) : static_cast<uid_t>(-1);
}

// The state letter of each thread of `pid`, by thread id.
std::map<pid_t, char> threadStates(pid_t pid)
{
    std::map<pid_t, char> states;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    boost::system::error_code error;
    for (fs::directory_iterator it(tasks, error), end; !error && it != end; it.increment(error)) {
        const std::string stat = bvTest::readFile(it->path() / "stat");
        const std::size_t nameEnd = stat.rfind(") ");
        if (nameEnd != std::string::npos && nameEnd + 2 < stat.size())
            states[std::stoi(it->path().filename().string())] = stat[nameEnd + 2];
    }
    return states;
}

// Watches, while it lives, the helper's children that act as `member`, whichever
// life started them (each is remembered, so one an earlier life left running
// still counts), and how long each thread of the life now running has been in
// uninterruptible sleep.
class Watch
{
public:
    explicit Watch(uid_t member) : m_member(member), m_thread([this] { run(); }) {}
    ~Watch()
    {
        m_stop = true;
        m_thread.join();
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void follow(pid_t helper) { m_helper = helper; }
    std::size_t mostAlive() const { return m_mostAlive; }
    // "" or which thread of the helper stayed in uninterruptible sleep.
    std::string stuckThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stuckThread;
    }
    std::set<Process> seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    void run()
    {
        while (!m_stop) {
            look();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void look()
    {
        const pid_t helper = m_helper;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (helper > 0) {
            for (const pid_t child : childrenOf(helper)) {
                Process process{child, 0};
                if (uidOf(child) == m_member && bvVPN::processStartTime(child, process.startTime))
                    m_seen.insert(process);
            }
            const auto now = std::chrono::steady_clock::now();
            for (const auto& thread : threadStates(helper)) {
                if (thread.second != 'D') {
                    m_inDSince.erase(thread.first);
                } else if (!m_inDSince.count(thread.first)) {
                    m_inDSince[thread.first] = now;
                } else if (now - m_inDSince[thread.first] >= kStuckInD && m_stuckThread.empty()) {
                    m_stuckThread = "thread " + std::to_string(thread.first) + " of helper " + std::to_string(helper);
                }
            }
        }
        std::size_t alive = 0;
        for (const Process& process : m_seen) alive += process.alive() ? 1 : 0;
        if (alive > m_mostAlive) m_mostAlive = alive;
    }

    const uid_t m_member;
    std::atomic<pid_t> m_helper{0};
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_mostAlive{0};
    mutable std::mutex m_mutex;
    std::set<Process> m_seen;
    std::map<pid_t, std::chrono::steady_clock::time_point> m_inDSince;
    std::string m_stuckThread;
    std::thread m_thread;  // last: starts once the rest is made
};

// Where Alice's package lies, and the storage of hers that holds it.
struct AlicesStorage
{
    fs::path package;
    std::string namespaceFile;  // the helper runs in it; "" = the test's own
    std::unique_ptr<bvTest::NeverAnsweringMount> neverAnswering;
    std::unique_ptr<bvTest::ImageServer> server;
    std::unique_ptr<bvTest::AttachedImage> image;

    // Ends Alice's server: whatever waits on her storage fails from now on.
    void endServer()
    {
        if (neverAnswering) neverAnswering->abort();
        if (server) server->end();
    }
    ~AlicesStorage()
    {
        endServer();
        image.reset();
    }
};

class AlicesRoads : public MembersTest
{
protected:
    AlicesRoads() : MembersTest("bvdmn-member-roads", 61591, 61592) {}

    void SetUp() override
    {
        BV_REQUIRE_ROOT("acts as other users, makes a group, mounts and attaches a loop device");
        for (const char* program : {"/usr/bin/setpriv", "/usr/bin/nsenter", "/usr/sbin/losetup", "/usr/sbin/mkfs.ext4",
                                    "/usr/sbin/blockdev"})
            BV_REQUIRE(::access(program, X_OK) == 0 ? "" : std::string("needs ") + program);
        makeMembers();
        useUpdateKey(key);
        options.mutexName = lock.name();  // every life of the helper takes the same lock
        makeAlicesHome({"fz", "disk"});
    }

    // A package signed with the helper's key, of `version`, with `payload`
    // bytes besides its installer, written to `folder` and given to `who`.
    void writePackage(const fs::path& folder, const std::string& version, std::size_t payload,
                      const std::string& installer, const LocalUser& who) const
    {
        bvPKGTest::SignedPackage package;
        package.version = version;
        package.files["installer/BVUpdInstaller"] = installer;
        package.files["Commands"] = "restart|ui\n";
        if (payload) package.files["payload.bin"] = std::string(payload, 'p');
        package.files["zz-last.bin"] = "the last file the manifest lists\n";
        package.write(key, folder);
        ::chmod((folder / "installer/BVUpdInstaller").c_str(), 0755);
        giveTo(who, folder);
    }

    // Where Alice's installers note that one ran.
    fs::path alicesRan() const { return dir / "alice-ran"; }
    std::string alicesInstaller() const { return "#!/bin/sh\necho ran > " + alicesRan().native() + "\n"; }

    // Bob's newer genuine package, whose installer notes in `marker` that it ran.
    bvVPN::PerformUpdateCommand bobsUpdate(const fs::path& marker) const
    {
        const fs::path folder = dir / "bobs";
        writePackage(folder, "3.10.0", 0, "#!/bin/sh\necho ran > " + marker.native() + "\n", bob);
        return updateFrom(folder);
    }

    // An ext4 image whose "package" folder holds Alice's genuine newest package.
    fs::path imageWithAPackage() const
    {
        const fs::path source = dir / "image-source";
        writePackage(source / "package", "3.10.0", 0, alicesInstaller(), alice);
        giveTo(alice, source);
        const fs::path image = dir / "image.ext4";
        std::string output;
        const int status = bvTest::runProgram(
            {"/usr/sbin/mkfs.ext4", "-q", "-F", "-O", "^has_journal", "-d", source.string(), image.string(), "16M"},
            output);
        return status == 0 ? image : fs::path();
    }

    // Alice's own FUSE file system holding the image, attached and mounted
    // below her home by root on her behalf; `warm`: she looks up the package
    // folder first, so that it opens. Then her server stops answering reads and
    // the loop device's cache is dropped: whatever looks up or reads anything
    // else there waits on her server, past any signal.
    void attachImageThatStopsAnswering(AlicesStorage& storage, bool warm)
    {
        const fs::path image = imageWithAPackage();
        ASSERT_FALSE(image.empty()) << "mkfs.ext4 failed";
        storage.server = std::make_unique<bvTest::ImageServer>(home / "fz", image, alice.uid, alice.gid);
        BV_REQUIRE(storage.server->failure().empty() ? std::string() : "needs FUSE: " + storage.server->failure());
        storage.image = std::make_unique<bvTest::AttachedImage>(storage.server->namespaceFile(), home / "fz" / "image",
                                                                home / "disk");
        BV_REQUIRE(storage.image->failure().empty() ? std::string()
                                                    : "needs a loop device: " + storage.image->failure());
        storage.namespaceFile = storage.image->namespaceFile();
        storage.package = home / "disk" / "package";
        if (warm) {
            std::string output;
            const std::string uid = std::to_string(alice.uid);
            ASSERT_EQ(0, bvTest::runProgram({"/usr/bin/nsenter", "--mount=" + storage.namespaceFile, "--",
                                             "/usr/bin/setpriv", "--reuid=" + uid, "--regid=" + uid, "--clear-groups",
                                             "--", "/usr/bin/stat", "-c", "%U %n", storage.package.string()},
                                            output))
                << output;
        }
        storage.server->stopAnsweringReads();
        ASSERT_TRUE(storage.image->dropCache());
    }

    TestMutexName lock;
    bvPKGTest::TestKey key;
};

// Alice's opener is held in her storage past its limit, where not even SIGKILL
// ends it (her image's lookups wait on her server, which no longer answers
// reads). It stays charged to her: her next ask is refused at once as an
// earlier request held, in this life and in the next one, started after she
// left, while it lives. Once her server ends, it ends, and she is charged no
// more.
TEST_F(AlicesRoads, AnOpenerGivenUpPastItsLimitStaysChargedToItsMemberInEveryLife)
{
    AlicesStorage storage;
    ASSERT_NO_FATAL_FAILURE(attachImageThatStopsAnswering(storage, /*warm=*/false));
    if (IsSkipped()) return;
    options.prefix = {"/usr/bin/nsenter", "--mount=" + storage.namespaceFile, "--"};
    const auto askOnce = [&](Client& a) {
        a.send(updateFrom(storage.package));
        return boost::dynamic_pointer_cast<Notification>(a.receive(kWaitMs));
    };
    Process opener{0, 0};
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE("life " + std::to_string(life + 1));
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        a.send(bvAPP::RestoreStateCommand());
        ASSERT_EQ("restored", a.receiveKind(kWaitMs)) << helper.log();
        if (life == 0) {
            a.send(updateFrom(storage.package));
            ASSERT_TRUE(storage.server->waitForUnansweredRead(kWaitMs)) << "the opener never reached the image\n"
                                                                        << helper.log();
            for (const pid_t child : childrenOf(helper.pid()))
                if (uidOf(child) == alice.uid) opener.pid = child;
            ASSERT_LT(0, opener.pid) << "Alice's opener is not the helper's child";
            ASSERT_TRUE(bvVPN::processStartTime(opener.pid, opener.startTime));
            const auto givenUp = boost::dynamic_pointer_cast<Notification>(a.receive(kWaitMs));
            ASSERT_TRUE(givenUp) << "no answer once the opener's limit passed\n" << helper.log();
            EXPECT_EQ(Notification::UpdateError, givenUp->type());
        }
        ASSERT_TRUE(opener.alive()) << "the held opener ended";
        const auto refused = askOnce(a);
        ASSERT_TRUE(refused) << helper.log();
        EXPECT_EQ(Notification::UpdateError, refused->type());
        EXPECT_EQ(bvVPN::UpdateRefusal::EarlierRequestHeld, refused->refusal()) << helper.log();
        a.close();
        EXPECT_EQ(0, helper.waitExit(kWaitMs)) << helper.log();
    }
    storage.endServer();
    EXPECT_TRUE(bvTest::waitUntil([&] { return !opener.alive(); })) << "the opener outlived Alice's server";
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    a.send(bvAPP::RestoreStateCommand());
    ASSERT_EQ("restored", a.receiveKind(kWaitMs)) << helper.log();
    const auto answer = askOnce(a);
    ASSERT_TRUE(answer) << helper.log();
    EXPECT_NE(bvVPN::UpdateRefusal::EarlierRequestHeld, answer->refusal()) << helper.log();
}

enum class Road
{
    OlderPackage,
    ListedFileMissing,
    NeverAnsweredLookups,
    NeverAnsweredReadsBelowAnAdmittedMount,
};

struct Row
{
    const char* name;
    Road road;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

class AlicesRoadsTable : public AlicesRoads, public ::testing::WithParamInterface<Row>
{
protected:
    void prepare(const Row& row, AlicesStorage& storage)
    {
        switch (row.road) {
        case Road::OlderPackage:
            storage.package = home / "package";
            writePackage(storage.package, "3.9.600", kLargeBytes, alicesInstaller(), alice);
            break;
        case Road::ListedFileMissing:
            storage.package = home / "package";
            writePackage(storage.package, "3.10.0", kLargeBytes, alicesInstaller(), alice);
            fs::remove(storage.package / "zz-last.bin");
            break;
        case Road::NeverAnsweredLookups:
            storage.neverAnswering = std::make_unique<bvTest::NeverAnsweringMount>(
                home / "fz", S_IFDIR | 0755, alice.uid, alice.gid,
                bvTest::NeverAnsweringMount::Server{/*allowOther=*/false, /*readsRequests=*/true});
            BV_REQUIRE(storage.neverAnswering->failure().empty()
                           ? std::string()
                           : "needs FUSE: " + storage.neverAnswering->failure());
            storage.namespaceFile = storage.neverAnswering->namespaceFile();
            storage.package = home / "fz" / "package";
            break;
        case Road::NeverAnsweredReadsBelowAnAdmittedMount:
            attachImageThatStopsAnswering(storage, /*warm=*/true);
            break;
        }
        if (!storage.namespaceFile.empty())
            options.prefix = {"/usr/bin/nsenter", "--mount=" + storage.namespaceFile, "--"};
    }
};

// In each of four lives of the helper, three of which Alice ends by leaving,
// she asks again at once after every answer; Bob asks once, at a moment
// chosen at random, and his update starts. At no moment is more than one of the
// helper's processes of hers alive, none of the helper's threads waits on her
// storage, and once her server ends nothing of hers remains.
TEST_P(AlicesRoadsTable, NoMemberKeepsAnotherOut)
{
    const Row& row = GetParam();
    SCOPED_TRACE(row.name);
    AlicesStorage storage;
    ASSERT_NO_FATAL_FAILURE(prepare(row, storage));
    if (IsSkipped()) return;
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand bobs = bobsUpdate(ran);
    std::random_device seed;
    std::mt19937 random(seed());
    const int bobsLife = std::uniform_int_distribution<int>(0, kLives - 1)(random);
    const int bobsMoment = std::uniform_int_distribution<int>(500, kLifeMs - 1000)(random);
    SCOPED_TRACE("Bob asks in life " + std::to_string(bobsLife + 1) + " after " + std::to_string(bobsMoment) + " ms");

    // Written here once: her asks go out from a thread of their own.
    std::ostringstream alicesAskBody;
    ASSERT_TRUE(bvAPP::save(updateFrom(storage.package), alicesAskBody));
    const std::string alicesAsk = alicesAskBody.str();
    Watch watch(alice.uid);
    for (int life = 0; life < kLives; ++life) {
        SCOPED_TRACE("life " + std::to_string(life + 1));
        HelperProcess helper(tree, options);
        watch.follow(helper.pid());
        Client a = connect(alice);
        a.send(bvAPP::RestoreStateCommand());
        ASSERT_EQ("restored", a.receiveKind(kWaitMs)) << helper.log();
        std::atomic<int> answers{0};
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLifeMs);
        // Joined however the life ends, even when a check below gives up on it.
        struct Asking
        {
            std::thread thread;
            ~Asking()
            {
                if (thread.joinable()) thread.join();
            }
        } asking{std::thread([&] {
            try {
                while (std::chrono::steady_clock::now() < until) {
                    a.sendBody(alicesAsk);
                    // None: the helper ended (Bob's installer runs), or never answered.
                    if (a.receiveBody(kWaitMs).empty()) return;
                    ++answers;
                }
            } catch (const std::exception&) {
                // The helper ended between two of her asks.
            }
        })};
        if (life == bobsLife) {
            std::this_thread::sleep_for(std::chrono::milliseconds(bobsMoment));
            Client b = connect(bob);
            b.send(bvAPP::RestoreStateCommand());
            EXPECT_EQ("restored", b.receiveKind(kWaitMs)) << helper.log();
            b.send(bobs);
            const auto started = boost::dynamic_pointer_cast<Notification>(b.receive(kWaitMs));
            EXPECT_TRUE(started) << "Bob was not answered\n" << helper.log();
            if (started) {
                EXPECT_EQ(Notification::UpdateStarted, started->type()) << helper.log();
            }
        }
        asking.thread.join();
        EXPECT_LT(0, answers.load()) << "Alice was never answered\n" << helper.log();
        a.close();
        const int exit = helper.waitExit(kWaitMs);
        EXPECT_EQ(0, exit) << helper.log();
        if (exit != 0) {
            // Held in her storage it cannot even be killed: her server goes first.
            storage.endServer();
            break;
        }
        watch.follow(0);
    }
    EXPECT_FALSE(fs::exists(alicesRan())) << "Alice's installer ran";
    EXPECT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(ran) == "ran\n"; }, kWaitMs))
        << "Bob's installer never ran";
    EXPECT_GE(1u, watch.mostAlive()) << "processes of the helper's of Alice's alive at once";
    if (row.road == Road::NeverAnsweredReadsBelowAnAdmittedMount) {
        EXPECT_TRUE(storage.server->waitForUnansweredRead(0)) << "nothing of the helper's reached Alice's image";
        EXPECT_EQ("", watch.stuckThread()) << "a thread of the helper's waited on Alice's storage";
    }
    storage.endServer();
    for (const Process& process : watch.seen()) {
        SCOPED_TRACE("Alice's process " + std::to_string(process.pid));
        EXPECT_TRUE(bvTest::waitUntil([&] { return !process.alive(); }));
    }
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    static const char* const names[] = {"OlderPackage", "ListedFileMissing", "NeverAnsweredLookups",
                                        "NeverAnsweredReadsBelowAnAdmittedMount"};
    return names[static_cast<int>(info.param.road)];
}

const Row kRows[] = {
    {"a genuine older package of tens of MiB", Road::OlderPackage},
    {"the newest genuine package with a listed file removed", Road::ListedFileMissing},
    {"her own FUSE that never answers lookups", Road::NeverAnsweredLookups},
    {"her own FUSE that never answers reads below an admitted mount", Road::NeverAnsweredReadsBelowAnAdmittedMount},
};

INSTANTIATE_TEST_SUITE_P(Roads, AlicesRoadsTable, ::testing::ValuesIn(kRows), rowName);

}  // namespace
