// Whom the helper charges for what a connection makes it log: the built helper,
// a member whose connection started its life, and other local users whose
// connections come and go meanwhile. Needs root.
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace bvDMNPeerChargeTest {

namespace fs = boost::filesystem;
using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvDMNTest::LocalUser;

const int kExitWaitMs = 20000;

// The bytes a user's budget note says were spent in its window; 0 without a note.
std::uintmax_t spentBy(const HelperTree& tree, const LocalUser& user)
{
    std::ifstream in((tree.cache / "LogBudgets" / ("uid-" + std::to_string(user.uid))).native());
    long long windowStart = 0;
    std::uintmax_t bytes = 0;
    return in >> windowStart >> bytes ? bytes : 0;
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class HelperChargingPeers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users and to make a group";
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/setpriv";
        group = std::make_unique<bvDMNTest::TestGroup>();
        alice = LocalUser{61531, 61531, {group->gid()}};
        bob = LocalUser{61532, 61532, {group->gid()}};
        carol = LocalUser{61533, 61533, {}};  // not a member: refused at the door
        options.group = group->name();
    }

    std::vector<Client> connect(const LocalUser& who, int count = 1)
    {
        std::vector<Client> clients;
        for (bvIPCTest::RawSocket& socket : bvDMNTest::connectAs(who, tree.socket, count))
            clients.emplace_back(std::move(socket));
        return clients;
    }

    bvTest::TempDir dir{"bvdmn-charge"};
    HelperTree tree{dir.path()};
    std::unique_ptr<bvDMNTest::TestGroup> group;
    LocalUser alice{};
    LocalUser bob{};
    LocalUser carol{};
    HelperProcess::Options options;
};

// Alice's connection starts the helper's life and then stays silent. Bob's
// connections end every way a connection ends (closed, reset with an answer
// unread, cut off for an oversized frame, refused past his eight), and carol,
// no member, is refused. Every line they make the helper log, in the IPC layer
// as in the daemon, is charged to whoever made it: alice pays nothing, and
// bob's and carol's notes account for every byte written meanwhile.
TEST_F(HelperChargingPeers, EachConnectionsLinesAreChargedToItsOwnPeer)
{
    HelperProcess helper(tree, options);
    Client first = std::move(connect(alice).front());
    first.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(first.receive()) << helper.log();
    ASSERT_TRUE(bvTest::waitUntil([&] { return spentBy(tree, alice) != 0; }, 10000))
        << "the life's banner is charged to alice\n" << helper.log();
    const std::uintmax_t alicesBefore = spentBy(tree, alice);
    const std::size_t logBefore = helper.log().size();
    ASSERT_EQ(0u, spentBy(tree, bob));

    const int kEach = 3;
    int accepted = 0;
    for (int i = 0; i < kEach; ++i) {
        connect(bob).front().close();  // "cleanly shut down"
        Client reset = std::move(connect(bob).front());
        reset.send(bvAPP::RestoreStateCommand());
        // The answer waits unread when the connection goes: the helper sees a reset.
        pollfd answered{reset.fd(), POLLIN, 0};
        ASSERT_EQ(1, ::poll(&answered, 1, 10000)) << helper.log();
        reset.close();
        Client oversized = std::move(connect(bob).front());
        oversized.sendBody(std::string(9000, 'x'));
        accepted += 3;
    }
    const auto phase = [&] { return helper.log().substr(logBefore); };
    const auto allGone = [&] {
        return bvTest::waitUntil(
            [&] { return occurrences(phase(), "INFO daemon - Client disconnected.") == static_cast<std::size_t>(accepted); },
            10000);
    };
    // None of his earlier connections counts against his eight.
    ASSERT_TRUE(allGone()) << phase();
    {
        std::vector<Client> held = connect(bob, 9);  // the ninth is refused
        accepted += 8;
        ASSERT_TRUE(helper.waitForLog("it already holds 8 connections.")) << helper.log();
    }
    connect(carol);

    ASSERT_TRUE(allGone()) << phase();
    ASSERT_TRUE(helper.waitForLog("neither root nor in group")) << phase();
    const std::string written = phase();
    // The IPC layer's own lines are among them.
    for (const char* line : {"INFO ipc - Session: Connection cleanly shutdown.", "INFO ipc - Session: Connection reset by peer.",
                             "DEBUG ipc - SessionBase::onReadHeaderCompleted bodySize is too large",
                             "WARN ipc - Refused a connection from uid 61532", "WARN ipc - Refused a connection from uid 61533"})
        EXPECT_NE(std::string::npos, written.find(line)) << line << "\n" << written;

    EXPECT_EQ(alicesBefore, spentBy(tree, alice)) << written;
    EXPECT_NE(0u, spentBy(tree, carol)) << written;
    EXPECT_EQ(written.size(), spentBy(tree, bob) + spentBy(tree, carol)) << written;

    first.close();
    EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
}

}  // namespace bvDMNPeerChargeTest
