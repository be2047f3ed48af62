// The built helper attacked by local users: processes of other uids, members of
// a socket group made for the test, run through setpriv. Each test reproduces
// one attack and checks the helper holds and keeps serving. Needs root.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccount.h"
#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPRateLimitedAppender.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestListenerAs.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace {

namespace fs = boost::filesystem;
using bvDMNTest::Client;

// The helper's log limits as it sets them: a user's budget of bytes, and the
// window it is counted in, which the floods below must each fit in.
const bvAPP::RateLimitedAppender::Limits kLogLimits;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvDMNTest::LocalUser;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const int kExitWaitMs = 20000;

std::string written(const bvACC::VPN::AccountsContainer& container)
{
    std::ostringstream out;
    bvAPP::save(bvAPP::SaveStateCommand(container), out);
    return out.str();
}

// The next message that is not a VPN notification of another kind than T.
template <typename T>
boost::shared_ptr<T> receiveAs(Client& client, int timeoutMs = 10000)
{
    for (int i = 0; i < 10; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive(timeoutMs);
        if (!command) return nullptr;
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command)) return wanted;
    }
    return nullptr;
}

// What a state request was answered with: "restored <n>", "restore failed",
// "saved", "not saved" or "none".
std::string stateAnswer(Client& client)
{
    const boost::shared_ptr<bvIPC::Command> answer = client.receive();
    if (const auto restored = boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(answer)) {
        if (restored->failed()) return restored->container().size() == 0 ? "restore failed" : "restore failed, not empty";
        return "restored " + std::to_string(restored->container().size());
    }
    if (const auto saved = boost::dynamic_pointer_cast<bvAPP::SavedStateNotification>(answer))
        return saved->saved() ? "saved" : "not saved";
    return "none";
}

// What lies beside `file` under the names a file moved aside gets.
std::vector<fs::path> keptAside(const fs::path& file)
{
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".unreadable-", 0) == 0)
            kept.push_back(entry.path());
    return kept;
}

std::string lettersOf(int number);

class HelperUnderAttack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users and to make a group";
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/setpriv";
        group = std::make_unique<bvDMNTest::TestGroup>();
        alice = LocalUser{61501, 61501, {group->gid()}};
        bob = LocalUser{61502, 61502, {group->gid()}};
        options.group = group->name();
    }

    Client connect(const LocalUser& who)
    {
        return Client(std::move(bvDMNTest::connectAs(who, tree.socket).front()));
    }

    // A helper whose Starts end at alice's cipher file, which the connect task
    // refuses on its worker; the Start to send.
    bvVPN::StartCommand prepareRefusedStarts()
    {
        const fs::path data = dir / "data";
        fs::create_directories(data);
        for (const char* script : {"client.up", "client.down"}) {
            bvTest::writeFile(data / script, "#!/bin/sh\nexit 0\n");
            ::chmod((data / script).c_str(), 0755);
        }
        options.dataFolder = data;
        options.openVPN = "/bin/false";  // never reached: the cipher file is refused first
        bvVPN::StartCommand start;
        start.addRemoteServer(
            bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP));
        start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw")));
        return start;
    }

    // Alice's cipher file, one long line of a shape of its own that is refused.
    void writeRefusedCipherLine(int number)
    {
        const fs::path cipherFile = tree.cache / "client" / std::to_string(alice.uid) / "cipher.ovpn";
        bvTest::writeFile(cipherFile, lettersOf(number) + " " + std::string(16000, 'z') + "\n");
        ASSERT_EQ(0, ::chown(cipherFile.c_str(), alice.uid, alice.gid));
    }

    bvTest::TempDir dir{"bvdmn-attack"};
    HelperTree tree{dir.path()};
    std::unique_ptr<bvDMNTest::TestGroup> group;
    LocalUser alice{};
    LocalUser bob{};
    HelperProcess::Options options;
};

TEST_F(HelperUnderAttack, EachMemberRestoresOnlyItsOwnAccountsAndCannotReplaceAnothers)
{
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);

    const bvACC::VPN::AccountsContainer alices = bvDMNTest::makeAccounts(2);
    a.send(bvAPP::SaveStateCommand(alices));
    ASSERT_EQ("saved", stateAnswer(a)) << helper.log();
    // Bob saves over "the" account file: only his own changes.
    b.send(bvAPP::SaveStateCommand(bvDMNTest::makeAccounts(1)));
    ASSERT_EQ("saved", stateAnswer(b));

    a.send(bvAPP::RestoreStateCommand());
    const auto restored = receiveAs<bvAPP::RestoredStateNotification>(a);
    ASSERT_TRUE(restored);
    EXPECT_EQ(written(alices), written(restored->container()));
    b.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 1", stateAnswer(b));

    for (const LocalUser& user : {alice, bob}) {
        struct stat st {};
        ASSERT_EQ(0, ::stat(tree.accountFile(user.uid).c_str(), &st)) << user.uid;
        EXPECT_EQ(0600u, st.st_mode & 07777);
        EXPECT_EQ(0u, st.st_uid);
        ASSERT_EQ(0, ::stat(tree.accountFile(user.uid).parent_path().c_str(), &st));
        EXPECT_EQ(0700u, st.st_mode & 07777);
    }
}

TEST_F(HelperUnderAttack, AnAccountFileThatCannotBeReadIsAnsweredWithAFailureAndKeptAside)
{
    struct Row
    {
        const char* name;
        void (*plant)(const fs::path& file);
    };
    const Row rows[] = {
        {"garbage", [](const fs::path& file) { bvTest::writeFile(file, "not an account file"); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    };
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    const fs::path file = tree.accountFile(alice.uid);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        ::chmod(file.parent_path().c_str(), 0700);  // as the helper makes it
        row.plant(file);
        a.send(bvAPP::RestoreStateCommand());
        // Marked failed: never an empty container the client would take for "no accounts".
        EXPECT_EQ("restore failed", stateAnswer(a)) << helper.log();
        const std::vector<fs::path> kept = keptAside(file);
        ASSERT_EQ(1u, kept.size()) << helper.log();

        // What the user then signs in with is kept, beside what could not be read.
        const bvACC::VPN::AccountsContainer fresh = bvDMNTest::makeAccounts(1);
        a.send(bvAPP::SaveStateCommand(fresh));
        EXPECT_EQ("saved", stateAnswer(a)) << helper.log();
        a.send(bvAPP::RestoreStateCommand());
        const auto restored = receiveAs<bvAPP::RestoredStateNotification>(a);
        ASSERT_TRUE(restored);
        EXPECT_FALSE(restored->failed());
        EXPECT_EQ(written(fresh), written(restored->container()));
        EXPECT_EQ(kept, keptAside(file));
        if (std::string(row.name) == "garbage") {
            EXPECT_EQ("not an account file", bvTest::readFile(kept.front()));
        }
    }
    EXPECT_TRUE(helper.waitForLog("The account file of uid " + std::to_string(alice.uid) + " cannot be read."));
}

TEST_F(HelperUnderAttack, AStateTooLargeToBeRestoredInOneFrameIsRefusedAtSave)
{
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    const bvACC::VPN::AccountsContainer kept = bvDMNTest::makeAccounts(2);
    a.send(bvAPP::SaveStateCommand(kept));
    ASSERT_EQ("saved", stateAnswer(a));

    // A save that fits in a frame whose restore reply, with its longer message
    // name, would not: one account's token is grown until the save is just under.
    bvACC::VPN::AccountsContainer tooMany;
    for (size_t padding = 0; padding < 8192; ++padding) {
        tooMany = bvDMNTest::makeAccounts(12);
        tooMany.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
            bvACC::APIToken(std::string(padding, 't')), bvACC::Device(bvACC::DeviceID("d"), bvACC::Password("p")),
            bvACC::SubscriberID("padded"), bvACC::RegionCountryCode("US")));
        if (written(tooMany).size() > 8192 - 8) break;
    }
    std::ostringstream reply;
    bvAPP::save(bvAPP::RestoredStateNotification(tooMany), reply);
    ASSERT_LE(written(tooMany).size(), 8192u);
    ASSERT_GT(reply.str().size(), 8192u);
    a.send(bvAPP::SaveStateCommand(tooMany));
    EXPECT_EQ("not saved", stateAnswer(a)) << helper.log();

    a.send(bvAPP::RestoreStateCommand());
    const auto restored = receiveAs<bvAPP::RestoredStateNotification>(a);
    ASSERT_TRUE(restored);
    EXPECT_EQ(written(kept), written(restored->container()));

    // Such a file, written before the limit was kept, is answered with a failure
    // rather than a reply that could never arrive, and kept for whoever can
    // still read it: the next save does not write over it.
    ASSERT_TRUE(bvACC::save(tooMany, tree.accountFile(alice.uid).string(), bvACC::StoreSettings()));
    const std::string tooLarge = bvTest::readFile(tree.accountFile(alice.uid));
    a.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restore failed", stateAnswer(a)) << helper.log();
    a.send(bvAPP::SaveStateCommand(kept));
    ASSERT_EQ("saved", stateAnswer(a));
    const std::vector<fs::path> aside = keptAside(tree.accountFile(alice.uid));
    ASSERT_EQ(1u, aside.size()) << helper.log();
    EXPECT_EQ(tooLarge, bvTest::readFile(aside.front()));
}

TEST_F(HelperUnderAttack, AMemberThatNeverReadsIsClosedAndTheHelperStaysSmall)
{
    HelperProcess helper(tree, options);
    Client other = connect(bob);
    other.send(bvAPP::RestoreStateCommand());
    ASSERT_EQ("restored 0", stateAnswer(other));
    const long before = bvDMNTest::residentKiB(helper.pid());

    // Requests, each answered, and never a byte read back.
    Client flooding = connect(alice);
    std::ostringstream body;
    bvAPP::save(bvAPP::RestoreStateCommand(), body);
    const std::string frame = bvIPCTest::frame(body.str());
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += frame;
    size_t sent = 0;
    for (int i = 0; i < 400; ++i) {
        const ssize_t n = ::send(flooding.fd(), burst.data(), burst.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    EXPECT_TRUE(helper.waitForLog("Closing a session whose peer leaves")) << "sent " << sent;
    const long after = bvDMNTest::residentKiB(helper.pid());
    EXPECT_LT(after - before, 16 * 1024) << before << " KiB before, " << after << " KiB after";

    other.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 0", stateAnswer(other));
}

TEST_F(HelperUnderAttack, AMemberHoldingHundredsOfConnectionsLeavesRoomForAnother)
{
    HelperProcess helper(tree, options);
    std::vector<bvIPCTest::RawSocket> held = bvDMNTest::connectAs(alice, tree.socket, 300);
    ASSERT_TRUE(helper.waitForLog("it already holds")) << helper.log();

    Client b = connect(bob);
    b.send(bvVPN::StartCommand());  // no servers: answered disconnected, then stopped
    const auto first = receiveAs<Notification>(b);
    ASSERT_TRUE(first) << helper.log();
    EXPECT_EQ(Notification::Disconnected, first->type());
    const auto second = receiveAs<Notification>(b);
    ASSERT_TRUE(second);
    EXPECT_EQ(Notification::Stopped, second->type());

    // Alice's extra connections were closed, not kept.
    size_t closed = 0;
    for (bvIPCTest::RawSocket& socket : held) {
        socket.setTimeout(50);
        if (socket.closedByPeer()) ++closed;
    }
    EXPECT_GE(closed, held.size() - 8);
    const size_t descriptors = std::distance(fs::directory_iterator("/proc/" + std::to_string(helper.pid()) + "/fd"),
                                             fs::directory_iterator());
    EXPECT_LT(descriptors, 100u);
}

TEST_F(HelperUnderAttack, ADirectoryPlantedAtTheOldSemaphorePathDoesNotStopTheHelper)
{
    // Where the lock of that name lived as a semaphore, any user could make a
    // folder; the helper then aborted on every start.
    fs::path planted;
    struct Remove
    {
        const fs::path& path;
        ~Remove() { fs::remove_all(path); }
    } remove{planted};
    options.beforeStart = [&planted](const std::string& mutexName) {
        planted = "/dev/shm/sem." + mutexName;
        fs::create_directories(planted);
        ::chown(planted.c_str(), 61501, 61501);
    };
    HelperProcess helper(tree, options);
    Client first = connect(alice);
    first.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 0", stateAnswer(first)) << helper.log();
    EXPECT_EQ(std::string::npos, helper.log().find("FATAL")) << helper.log();
}

TEST_F(HelperUnderAttack, AMemberRepeatingOneMistakeCannotFlushTheLog)
{
    HelperProcess helper(tree, options);
    Client flooding = connect(alice);
    const std::string garbage = bvIPCTest::frame("not a document");
    std::string burst;
    for (int i = 0; i < 5000; ++i) burst += garbage;
    ASSERT_EQ(static_cast<ssize_t>(burst.size()), ::send(flooding.fd(), burst.data(), burst.size(), MSG_NOSIGNAL));
    // Still served afterwards: every bad document was read.
    flooding.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 0", stateAnswer(flooding));

    const std::string log = helper.log();
    size_t repeats = 0;
    for (size_t at = log.find("Could not deserialize command."); at != std::string::npos;
         at = log.find("Could not deserialize command.", at + 1))
        ++repeats;
    EXPECT_GE(repeats, 1u);
    EXPECT_LE(repeats, 20u) << "each of 5000 was written";
    EXPECT_NE(std::string::npos, log.find("Starting 3.9.665")) << "the history before the flood is still there";
}

// Lines of a letters-only name: distinct shapes of log line, which the limit on
// repeated lines does not catch.
std::string lettersOf(int number)
{
    std::string letters;
    do {
        letters += static_cast<char>('a' + number % 26);
        number /= 26;
    } while (number != 0);
    return letters;
}

std::uintmax_t logBytes(const HelperTree& tree)
{
    std::uintmax_t total = 0;
    for (const std::string suffix : {"", ".1", ".2", ".3", ".4"}) {
        boost::system::error_code error;
        const std::uintmax_t size = fs::file_size(tree.logFile().native() + suffix, error);
        if (!error) total += size;
    }
    return total;
}

// A member starts over and over from two connections, each time with a
// different long line in their own cipher file, which the connect task refuses
// on its worker. All it makes the helper log, on any thread and through any
// connection, is charged to the member: the lines
// written stay within the member's budget, the helper's earlier history stays,
// and another member's lines are still written.
TEST_F(HelperUnderAttack, AMemberStartingWithEverNewRefusedLinesStaysWithinItsLogBudget)
{
    const int kStarts = 2000;            // their lines alone would be over 30 MB
    const std::uintmax_t kBudget = kLogLimits.sessionBytesPerWindow;
    const bvVPN::StartCommand start = prepareRefusedStarts();
    HelperProcess helper(tree, options);
    // Two connections of the member: a second one buys no more log.
    std::vector<bvIPCTest::RawSocket> sockets = bvDMNTest::connectAs(alice, tree.socket, 2);
    std::vector<Client> clients;
    for (bvIPCTest::RawSocket& socket : sockets) clients.emplace_back(std::move(socket));
    for (Client& client : clients) {
        client.send(bvAPP::RestoreStateCommand());
        ASSERT_EQ("restored 0", stateAnswer(client)) << helper.log();
    }
    const std::uintmax_t before = logBytes(tree);
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kStarts; ++i) {
        writeRefusedCipherLine(i);
        clients[i % 2].send(start);
        // Both connections hear that it stopped.
        for (Client& client : clients) {
            boost::shared_ptr<Notification> answer;
            do answer = receiveAs<Notification>(client);
            while (answer && answer->type() != Notification::Stopped);
            ASSERT_TRUE(answer) << "start " << i << "\n" << helper.log();
        }
    }
    const std::uintmax_t written = logBytes(tree) - before;
    const auto took = std::chrono::steady_clock::now() - began;
    ASSERT_LT(took, kLogLimits.window) << "one budget window: the bytes below are one window's";
    EXPECT_LE(written, kBudget);
    const std::string log = helper.log();
    EXPECT_NE(std::string::npos, log.find("Starting 3.9.665")) << "the history before the flood is still there";
    // The first 80 bytes of the first line, and its length.
    EXPECT_NE(std::string::npos, log.find("Refusing cipher configuration line: 'a " + std::string(78, 'z') +
                                          "... (16002 bytes)'\n"))
        << log.substr(0, 20000);

    Client b = connect(bob);
    b.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 0", stateAnswer(b));
    EXPECT_TRUE(bvTest::waitUntil(
        [&] { return helper.log().find("Performing restore state command", log.size()) != std::string::npos; }, 5000))
        << "another member's lines are still written";
}

// The bytes of the log lines that hold `text`, each with its line end.
std::size_t bytesOfLinesWith(const std::string& log, const std::string& text)
{
    std::size_t bytes = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) bytes += line.size() + 1;
    return bytes;
}

// The same member, leaving between bursts: the helper ends with every departure
// and starts anew with the next connection, and the member's budget goes on
// where the last life left it. What all the lives wrote of the member's refused
// lines stays within one budget.
TEST_F(HelperUnderAttack, AMemberLeavingBetweenBurstsStaysWithinOneLogBudget)
{
    // About 190 bytes a refused line: each life's fit a fresh budget, all the
    // lives' together more than two budgets.
    const int kLives = 20;
    const int kStartsPerLife = 40;
    const std::size_t kBudget = kLogLimits.sessionBytesPerWindow;
    const bvVPN::StartCommand start = prepareRefusedStarts();
    const auto began = std::chrono::steady_clock::now();
    int line = 0;
    for (int life = 0; life < kLives; ++life) {
        HelperProcess helper(tree, options);
        {
            Client client = connect(alice);
            client.send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored 0", stateAnswer(client)) << helper.log();
            for (int i = 0; i < kStartsPerLife; ++i) {
                writeRefusedCipherLine(line++);
                client.send(start);
                boost::shared_ptr<Notification> answer;
                do answer = receiveAs<Notification>(client);
                while (answer && answer->type() != Notification::Stopped);
                ASSERT_TRUE(answer) << "life " << life << ", start " << i << "\n" << helper.log();
            }
        }
        ASSERT_EQ(0, helper.waitExit(kExitWaitMs)) << "life " << life;
    }
    ASSERT_LT(std::chrono::steady_clock::now() - began, kLogLimits.window)
        << "one budget window: the bytes below are one window's";
    const std::string log = bvTest::readFile(tree.logFile());
    const std::size_t refused = bytesOfLinesWith(log, "Refusing cipher configuration line: '");
    EXPECT_GT(refused, 0u);
    EXPECT_LE(refused, kBudget);
}

// A member who only connects and leaves, over and over: each time the helper
// starts, logs its banner, serves them and ends. Those lines are the member's
// to pay for: once their budget is spent, their coming and going adds nothing
// to the log, while another member's life is still logged.
TEST_F(HelperUnderAttack, AMemberComingAndGoingPaysForTheHelpersLives)
{
    const int kRefusedStarts = 400;  // about 190 bytes each: more than the budget
    const int kLives = 30;           // each over 800 bytes of banner and ending lines
    const bvVPN::StartCommand start = prepareRefusedStarts();
    const auto began = std::chrono::steady_clock::now();
    {
        HelperProcess helper(tree, options);
        {
            Client client = connect(alice);
            client.send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored 0", stateAnswer(client)) << helper.log();
            for (int i = 0; i < kRefusedStarts; ++i) {
                writeRefusedCipherLine(i);
                client.send(start);
                boost::shared_ptr<Notification> answer;
                do answer = receiveAs<Notification>(client);
                while (answer && answer->type() != Notification::Stopped);
                ASSERT_TRUE(answer) << "start " << i << "\n" << helper.log();
            }
        }
        ASSERT_EQ(0, helper.waitExit(kExitWaitMs));
    }
    const std::uintmax_t spent = logBytes(tree);
    for (int life = 0; life < kLives; ++life) {
        HelperProcess helper(tree, options);
        {
            Client client = connect(alice);
            client.send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored 0", stateAnswer(client)) << helper.log();
        }
        ASSERT_EQ(0, helper.waitExit(kExitWaitMs)) << "life " << life;
    }
    ASSERT_LT(std::chrono::steady_clock::now() - began, kLogLimits.window)
        << "one budget window: her budget was spent in it";
    EXPECT_EQ(spent, logBytes(tree)) << bvTest::readFile(tree.logFile()).substr(spent > 4000 ? spent - 4000 : 0);

    const auto banners = [&] {
        const std::string log = bvTest::readFile(tree.logFile());
        std::size_t count = 0;
        for (std::size_t at = log.find("Starting 3.9.665"); at != std::string::npos;
             at = log.find("Starting 3.9.665", at + 1))
            ++count;
        return count;
    };
    const std::size_t before = banners();
    {
        HelperProcess helper(tree, options);
        {
            Client client = connect(bob);
            client.send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored 0", stateAnswer(client)) << helper.log();
        }
        ASSERT_EQ(0, helper.waitExit(kExitWaitMs));
    }
    EXPECT_EQ(before + 1, banners()) << "bob's life is logged, banner and all";
}

// Updates as a member asks for them: packages signed with a key made here, in
// folders of the member's own.
class UpdateUnderAttack : public HelperUnderAttack
{
protected:
    void SetUp() override
    {
        HelperUnderAttack::SetUp();
        if (IsSkipped()) return;
        data = dir / "data";
        fs::create_directories(data);
        bvTest::writeFile(data / "update-key.pem", key.publicPem());
        options.dataFolder = data;
        home = dir / "alice";
        fs::create_directories(home);
        ASSERT_EQ(0, ::chown(home.c_str(), alice.uid, alice.gid));
        ::chmod(dir.path().c_str(), 0755);
    }

    // A signed package in `folder` whose installer notes where it ran, with
    // what argument and as whom; owned by `owner`. Gives the installer's path.
    // The installer notes how it ran in `marker`; with `hold`, it then runs on
    // until that file exists (30 s at most, should the test fail first).
    fs::path package(const fs::path& folder, const std::string& version, const fs::path& marker,
                     const LocalUser* owner, const fs::path& hold = fs::path())
    {
        bvPKGTest::SignedPackage p;
        p.version = version;
        p.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho \"$(pwd)|$1|$(id -u)\" > " + marker.native() + "\n";
        if (!hold.empty())
            p.files["installer/BVUpdInstaller"] +=
                "for i in $(seq 600); do [ -e " + hold.native() + " ] && break; sleep 0.05; done\n";
        p.files["Commands"] = "restart|ui\n";
        p.write(key, folder);
        const fs::path installer = folder / "installer/BVUpdInstaller";
        ::chmod(installer.c_str(), 0755);
        if (owner) {
            ::lchown(folder.c_str(), owner->uid, owner->gid);
            for (fs::recursive_directory_iterator it(folder), end; it != end; ++it)
                ::lchown(it->path().c_str(), owner->uid, owner->gid);
        }
        return installer;
    }

    static bvVPN::PerformUpdateCommand update(const fs::path& installer, const fs::path& config, int port = 0)
    {
        bvVPN::PerformUpdateCommand command;
        command.setInstallerBinaryPath(installer);
        command.setInstallerConfigFilePath(config);
        command.setMonitorPort(port);
        return command;
    }

    bvPKGTest::TestKey key;
    fs::path data;
    fs::path home;
};

TEST_F(UpdateUnderAttack, RefusedPackagesNeverRunAndTheLogNamesNoneOfTheirPaths)
{
    const fs::path ran = dir / "ran";
    const fs::path config = home / "update.config";
    bvTest::writeFile(config, "channel=stable\n");
    const fs::path rootOnly = dir / "root-only";
    fs::create_directories(rootOnly);
    ::chmod(rootOnly.c_str(), 0700);
    const fs::path newer = package(home / "newer-package", "4.0.0", ran, &alice);
    fs::create_symlink(home / "newer-package", home / "link-package");
    ::lchown((home / "link-package").c_str(), alice.uid, alice.gid);
    const fs::path changed = package(home / "changed-package", "4.0.0", ran, &alice);
    bvTest::writeFile(changed, "#!/bin/sh\necho changed > /dev/null\n");

    struct Row
    {
        const char* name;
        fs::path installer;
    };
    const Row rows[] = {
        {"an older signed package", package(home / "older-package", "3.9.600", ran, &alice)},
        {"the running version", package(home / "same-package", "3.9.665", ran, &alice)},
        {"a package changed after signing", changed},
        {"a package the caller cannot read", package(rootOnly / "hidden-package", "4.0.0", ran, nullptr)},
        {"a package of root's files", package(dir / "root-package", "4.0.0", ran, nullptr)},
        {"a package reached through a link", home / "link-package/installer/BVUpdInstaller"},
        {"not a package's installer", home / "newer-package/Commands"},
        {"a relative path", "newer-package/installer/BVUpdInstaller"},
    };

    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    b.send(bvAPP::RestoreStateCommand());
    ASSERT_EQ("restored 0", stateAnswer(b)) << helper.log();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        a.send(update(row.installer, config));
        const auto answer = receiveAs<Notification>(a);
        ASSERT_TRUE(answer) << helper.log();
        EXPECT_EQ(Notification::UpdateError, answer->type());
        EXPECT_FALSE(fs::exists(ran));
    }
    // Another member hears nothing of them: anything meant for Bob was queued
    // before Alice's last answer, so it would come before this one.
    b.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored 0", stateAnswer(b)) << "Bob heard of Alice's updates\n" << helper.log();
    const std::string log = helper.log();
    for (const char* name : {"older-package", "same-package", "changed-package", "hidden-package", "root-package",
                             "link-package", "newer-package", "update.config", "root-only"})
        EXPECT_EQ(std::string::npos, log.find(name)) << name << "\n" << log;
    EXPECT_EQ(-1, helper.waitExit(0));
}

TEST_F(UpdateUnderAttack, ANewerSignedPackageRunsStagedWithTheHelpersParametersNeverTwiceAtOnce)
{
    const fs::path ran = dir / "ran";
    const fs::path release = dir / "release";
    const fs::path newer = package(home / "update", "3.10.0", ran, &alice, release);
    // What the member would like root to hand the installer is never read.
    const fs::path config = home / "update.config";
    bvTest::writeFile(config, "kInstallParameterUpdatePackage|/home/alice/evil\n");
    ::lchown(config.c_str(), alice.uid, alice.gid);

    // The monitor the member's client started listens on loopback.
    const bvTest::ListenerAs monitor(alice.uid, alice.gid, "127.0.0.1");
    {
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        Client b = connect(bob);
        // Both are served before the update is asked for.
        for (Client* client : {&a, &b}) {
            client->send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored 0", stateAnswer(*client));
        }
        a.send(update(newer, config, monitor.port()));
        for (Client* client : {&a, &b}) {
            const auto started = receiveAs<Notification>(*client);
            ASSERT_TRUE(started) << helper.log();
            EXPECT_EQ(Notification::UpdateStarted, started->type());
            EXPECT_EQ("", client->receiveBody(10000)) << "the connection ends after the notification";
        }
        EXPECT_EQ(0, helper.waitExit(kExitWaitMs));
    }
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(ran).empty(); }, 10000));
    const fs::path staging = tree.cache / "update";
    const fs::path parameters = staging / "installer.config";
    EXPECT_EQ((staging / "package/installer").native() + "|" + parameters.native() + "|0\n", bvTest::readFile(ran));
    const std::string text = bvPKGTest::gunzip(parameters);
    EXPECT_NE(std::string::npos, text.find("kInstallParameterUpdatePackage|" + (staging / "package").native() + "\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("kInstallParameterPortList|" + std::to_string(monitor.port()) + ",\n"))
        << text;
    EXPECT_EQ(std::string::npos, text.find("evil")) << text;

    // The same package asked for again while its installer runs is refused, and
    // what that installer runs from is left as it is.
    fs::remove(ran);
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    a.send(update(newer, config));
    const auto answer = receiveAs<Notification>(a);
    ASSERT_TRUE(answer) << helper.log();
    EXPECT_EQ(Notification::UpdateError, answer->type());
    EXPECT_NE(std::string::npos, helper.log().find("the installer of an earlier update still runs")) << helper.log();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(ran));
    EXPECT_TRUE(fs::is_regular_file(staging / "package/installer/BVUpdInstaller"));
    EXPECT_EQ(text, bvPKGTest::gunzip(parameters));

    bvTest::writeFile(release, "");  // (a retry once it has ended: UpdateEndToEnd)
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(staging); }, 10000));
}

// Root's installer connects to the monitor port and restarts the client it is
// told of: a member's port is told only when their own program listens on it
// at a loopback address, and the recorded client only while no one but root can
// change it. One helper life per row, each with a newer package.
TEST_F(UpdateUnderAttack, TheInstallerIsToldOnlyTheMembersOwnLoopbackPortAndARootOnlyClient)
{
    const bvTest::RootOnlyDir clients("bvdmn-clients");
    const std::vector<bvTest::ClientPath> paths = bvTest::clientPaths(clients, alice.uid, alice.gid);
    std::vector<std::unique_ptr<bvTest::ListenerAs>> held;
    const auto listen = [&](const LocalUser& who, const char* address) {
        held.push_back(std::make_unique<bvTest::ListenerAs>(who.uid, who.gid, address));
        return held.back()->port();
    };
    const int unheard = listen(alice, "127.0.0.1");
    held.clear();
    struct Row
    {
        const char* port;
        int number;
        bool told;
    };
    // In the order of the client paths, whose last is the proper one.
    const Row ports[] = {{"a port no one listens on", unheard, false},
                         {"another member's loopback port", listen(bob, "127.0.0.1"), false},
                         {"the member's port on every address", listen(alice, "0.0.0.0"), false},
                         {"the member's own loopback port", listen(alice, "127.0.0.1"), true}};
    ASSERT_EQ(paths.size(), std::size(ports));
    const fs::path ran = dir / "ran";
    const fs::path config = home / "update.config";
    bvTest::writeFile(config, "channel=stable\n");
    const fs::path parameters = tree.cache / "update" / "installer.config";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(std::string(paths[i].name) + ", " + ports[i].port);
        bvTest::writeFile(data / "installed-client", paths[i].program.native() + "\n");
        fs::remove(ran);
        const std::string version = "3." + std::to_string(10 + i) + ".0";
        const fs::path installer = package(home / ("package-" + version), version, ran, &alice);
        std::string log;
        {
            HelperProcess helper(tree, options);
            Client a = connect(alice);
            a.send(update(installer, config, ports[i].number));
            const auto started = receiveAs<Notification>(a);
            ASSERT_TRUE(started) << helper.log();
            EXPECT_EQ(Notification::UpdateStarted, started->type()) << helper.log();
            EXPECT_EQ(0, helper.waitExit(kExitWaitMs));
            log = helper.log();
        }
        ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(ran).empty(); }, 10000));
        const std::string text = bvPKGTest::gunzip(parameters);
        EXPECT_NE(std::string::npos,
                  text.find("kInstallParameterRestartUIBinary|" +
                            (paths[i].rootOnly ? paths[i].program.native() : std::string()) + "\n"))
            << text;
        EXPECT_EQ(ports[i].told, text.find("kInstallParameterPortList|" + std::to_string(ports[i].number) + ",\n") !=
                                     std::string::npos)
            << text;
        EXPECT_EQ(!ports[i].told, text.find("kInstallParameterPortList") == std::string::npos) << text;
        // The installer tells the port only while the member's program listens on it.
        EXPECT_EQ(ports[i].told, text.find("kInstallParameterPortOwner|" + std::to_string(alice.uid) + "\n") !=
                                     std::string::npos)
            << text;
        EXPECT_EQ(!paths[i].rootOnly, log.find("The installer is told no client: the recorded client " +
                                               paths[i].program.native()) != std::string::npos)
            << log;
        EXPECT_EQ(!ports[i].told, log.find("The installer is told no monitor port: " +
                                           std::to_string(ports[i].number) + " is refused") != std::string::npos)
            << log;
    }
}

}  // namespace
