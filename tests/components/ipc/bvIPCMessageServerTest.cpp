// The message server on real sockets: client ids, the client limit, listening
// paths, sending, stopping, the peer check and accept errors.
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCORLogSession.h"
#include "components/ipc/bvIPCSession.h"
#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestRequire.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

using MessageServerTest = bvIPCTest::ServerFixture;

// An answer addressed to a client that has gone must reach nobody else: the
// id of one that left, the largest in use or the last of all, is never given
// again.
TEST_F(MessageServerTest, IdsAreNeverHandedOutTwice)
{
    // Traces ids 1 to 4. Client 2, the largest in use, leaves and the next client gets 3, not 2.
    // Then 1 and 3 leave, so nobody is connected, and the next gets 4. Each earlier id is seen
    // connecting exactly once, and only the fourth client remains.
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    RawSocket second = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));
    second.close();
    ASSERT_TRUE(m_events.waitFor("disconnected 2"));
    RawSocket third = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 3")) << m_events.dump();
    first.close();
    third.close();
    ASSERT_TRUE(m_events.waitFor("disconnected 1"));
    ASSERT_TRUE(m_events.waitFor("disconnected 3"));
    RawSocket fourth = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 4")) << m_events.dump();
    EXPECT_EQ(1u, m_events.count("connected 1"));
    EXPECT_EQ(1u, m_events.count("connected 2"));
    EXPECT_EQ(1u, m_io.call([this] { return m_server->numClients(); }));
}

// Client 1 leaves while 2 stays, and the newcomer gets 3, one past the largest id in use, not the
// freed 1.
TEST_F(MessageServerTest, IdAfterLargestInUseWhenALowerOneLeft)
{
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    RawSocket second = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));
    first.close();
    ASSERT_TRUE(m_events.waitFor("disconnected 1"));
    RawSocket third = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 3")) << m_events.dump();
    EXPECT_EQ(2u, m_io.call([this] { return m_server->numClients(); }));
    EXPECT_TRUE(m_io.call([this] { return m_server->isConnected(2) && m_server->isConnected(3); }));
}

TEST_F(MessageServerTest, LimitHoldsBackNewClientsUntilOneLeaves)
{
    bvTest::LogCapture log;
    // The limit is set before listening starts, so the first client alone fills it and the server
    // stops accepting at once.
    m_io.call([this] { m_server->setMaxClients(1); });
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    EXPECT_TRUE(log.waitFor("ipc", "INFO", "Not accepting new connections since no more sessions available"));

    // The second waits in the listen queue: it can send, but is not served.
    RawSocket waiting = RawSocket::connectLocal(m_path);
    // The kernel completes this connection from its listen queue although the server never accepts
    // it, so the frame sent here waits unread in the socket.
    waiting.send(frame("queued"));
    // Gives a wrongful accept time to show up before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(1u, m_events.count("connected 1"));

    first.close();
    ASSERT_TRUE(m_events.waitFor("disconnected 1"));
    EXPECT_TRUE(log.waitFor("ipc", "INFO", "Detected sessions available again, accepting connections."));
    // Once the first client leaves, the queued connection is accepted and takes the next id, 2.
    // The frame it sent while waiting is read only then.
    ASSERT_TRUE(m_events.waitFor("connected 2")) << m_events.dump();
    EXPECT_TRUE(m_events.waitFor("message 2 queued")) << m_events.dump();
}

TEST_F(MessageServerTest, LoweringTheLimitCancelsThePendingAcceptAndKeepsClients)
{
    bvTest::LogCapture log;
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    // Lowering the limit to the one client already connected leaves an accept in flight. The
    // server closes the accepting socket, which cancels that accept, while the existing session
    // goes on being read.
    m_io.call([this] { m_server->setMaxClients(1); });
    EXPECT_TRUE(log.waitFor("ipc", "INFO", "No more sessions available, closing accepting socket."));
    EXPECT_TRUE(log.waitFor("ipc", "INFO", "Detected accept cancelled."));
    first.send(frame("still served"));
    EXPECT_TRUE(m_events.waitFor("message 1 still served")) << m_events.dump();
}

// One path to listen on: ListeningPath pads a path inside the fixture's directory to `length`
// bytes and may first put a plain file there.
struct PathCase
{
    const char* name;
    size_t length;     // bytes of the whole path
    bool existingFile;
    int expectedError; // 0: listens
};

// Lets gtest print the case by its name instead of its fields.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}


class ListeningPath : public bvIPCTest::ServerFixture, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(ListeningPath, IsTakenOrRefused)
{
    const PathCase& c = GetParam();
    // Pads a path in the test directory with 'p' until it is exactly c.length bytes. The assertion
    // keeps the unsigned padding count from wrapping round when the prefix is already too long.
    std::string path = (m_dir / "s").string();
    ASSERT_LT(path.size(), c.length);
    path += std::string(c.length - path.size(), 'p');
    if (c.existingFile)
        bvTest::writeFile(path, "");
    int error = 0;
    // A system_error thrown by startLocal is caught inside the lambda, and only its errno value is
    // carried out through the captured `error`.
    m_io.call([&] {
        try {
            m_server->startLocal(path);
        } catch (const boost::system::system_error& e) {
            error = e.code().value();
        }
    });
    ASSERT_EQ(c.expectedError, error);
    if (error == 0) {
        RawSocket client = RawSocket::connectLocal(path);
        EXPECT_TRUE(m_events.waitFor("connected 1"));
    }
}

// On Linux sun_path holds 108 bytes including the terminating zero, so 107 bytes is the longest
// path that fits and 108 is refused with ENAMETOOLONG. Binding where a file already exists fails
// with EADDRINUSE.
INSTANTIATE_TEST_SUITE_P(MessageServer, ListeningPath,
                         ::testing::Values(PathCase{"LongestPathListens", 107, false, 0},
                                           PathCase{"OneByteLongerIsRefused", 108, false, ENAMETOOLONG},
                                           PathCase{"ExistingFileIsRefused", 60, true, EADDRINUSE}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(MessageServerTest, StopDisconnectsEveryClientAndClosesTheirSockets)
{
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    RawSocket second = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));
    // The counts are read straight after stop returns, without waiting, so both disconnect events
    // must be raised inside stop itself.
    m_io.call([this] { m_server->stop(); });
    EXPECT_EQ(1u, m_events.count("disconnected 1"));
    EXPECT_EQ(1u, m_events.count("disconnected 2"));
    EXPECT_EQ(0u, m_io.call([this] { return m_server->numClients(); }));
    EXPECT_TRUE(first.closedByPeer());
    EXPECT_TRUE(second.closedByPeer());
}

TEST_F(MessageServerTest, StopFromADisconnectSubscriberIsSafe)
{
    startLocal();
    m_io.call([this] {
        // The subscriber stops the server from inside the disconnect signal for client 1, so stop
        // tears down client 2 while that emission is still running.
        m_server->sigClientDisconnected().connect([this](bvIPC::MessageServer::ClientID) { m_server->stop(); });
    });
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    RawSocket second = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));
    first.close();
    // Client 1 leaving triggers the stop. Client 2 must then be disconnected and its socket
    // closed, with no client left.
    ASSERT_TRUE(m_events.waitFor("disconnected 2")) << m_events.dump();
    EXPECT_TRUE(second.closedByPeer());
    EXPECT_EQ(0u, m_io.call([this] { return m_server->numClients(); }));
}

TEST_F(MessageServerTest, SendsToOneClientOrToAllOverUnixAndTCP)
{
    startLocal();
    const unsigned short port = m_io.call([this] {
        // Port 0 lets the system choose a free port, and tcpPort reports the one bound.
        m_server->startTCP(0);
        return m_server->tcpPort();
    });
    ASSERT_NE(0, port);

    RawSocket local = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket tcp(io);
    tcp.connect({boost::asio::ip::make_address_v4("127.0.0.1"), port});
    // release hands the connected descriptor from the asio socket to RawSocket. The Unix client
    // took id 1, so this one is 2.
    RawSocket tcpPeer(tcp.release());
    ASSERT_TRUE(m_events.waitFor("connected 2"));

    m_io.call([this] {
        // Id 7 was never given out: if its frame reached either peer, the bytes read below would
        // begin with it instead.
        m_server->sendMessage(7, "nobody");  // not connected: ignored
        m_server->sendMessage(2, "only tcp");
        m_server->sendMessage("all");
    });
    EXPECT_EQ(frame("only tcp") + frame("all"), tcpPeer.read(frame("only tcp").size() + frame("all").size()));
    EXPECT_EQ(frame("all"), local.read(frame("all").size()));

    // Traffic flows the other way too: a frame from the TCP peer is reported as a message from
    // client 2.
    tcpPeer.send(frame("from tcp"));
    EXPECT_TRUE(m_events.waitFor("message 2 from tcp")) << m_events.dump();
}

// What sending to a peer logs is charged to that peer, whoever sends: a
// notification for everyone as much as an answer to one.
TEST_F(MessageServerTest, WhatSendingToAPeerLogsIsChargedToThatPeer)
{
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    // The peer runs as this process's effective user, so its log session is the one ofUser gives
    // for that uid.
    const std::string peers = bvCOR::LogSession::ofUser(::geteuid());
    // One byte over kMaxMessageSize makes sendMessage refuse the body and log it, which is the
    // line under test.
    const std::string oversized(bvIPC::kMaxMessageSize + 1, 'x');
    struct Row
    {
        const char* name;
        std::function<void()> send;
    };
    const Row rows[] = {
        {"to that peer", [&] { m_server->sendMessage(1, oversized); }},
        {"to every peer", [&] { m_server->sendMessage(oversized); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh capture for each row, so each row must log exactly one refusal of its own.
        bvTest::LogCapture log;
        m_io.call([&] {
            // The sender's own session is active on the thread that sends, yet the refusal must be
            // filed under the peer's session, not this one.
            const bvCOR::LogSession sender("the sender's own");
            row.send();
        });
        const std::vector<bvTest::LogLine> refused = log.find("sendMessage refused a body of", "ipc", "ERROR");
        ASSERT_EQ(1u, refused.size()) << log.dump();
        EXPECT_EQ(peers, refused.front().session);
    }
}

// Accepting must not spin when the process is out of descriptors.
TEST_F(MessageServerTest, AcceptErrorBacksOffAndRecovers)
{
    bvTest::LogCapture log;
    startLocal();
    // The client socket is made before the limit is tightened, so only the server's accept is left
    // without a descriptor.
    RawSocket client(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_GE(client.fd(), 0);

    rlimit original{};
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &original));
    // Restores the original limit on every way out of the test, including an ASSERT that returns
    // early.
    struct Restore
    {
        rlimit limit;
        ~Restore() { setrlimit(RLIMIT_NOFILE, &limit); }
    } restore{original};
    // Every descriptor below the lowest free one is in use: with the limit
    // there, the next accept has none left.
    const int lowestFree = ::dup(client.fd());
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit tight = original;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &tight));

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies one byte fewer than sun_path holds, so the zeroed last byte stays a terminator.
    m_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // The kernel completes the connection from the listen queue. Only the server's accept fails,
    // with EMFILE, whose text is "Too many open files".
    ASSERT_EQ(0, ::connect(client.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_TRUE(log.waitFor("ipc", "WARN", "Server<Protocol>::onAccept: Too many open files")) << log.dump();
    // Over half a second a backed-off accept logs a handful of warnings, while retrying at once
    // would log far more than ten.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const size_t failures = log.count("ipc", "WARN", "Server<Protocol>::onAccept");
    EXPECT_LE(failures, 10u) << "accept retried without pause";

    // With descriptors available again, the queued connection is accepted and becomes client 1.
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &original));
    EXPECT_TRUE(m_events.waitFor("connected 1")) << m_events.dump();
}

// Who may connect: checked with the peer's credentials before a byte is read.
struct PeerCase
{
    // authorisedGroup is the group name given to setAuthorisedGroup. gid and supplementary are the
    // primary and extra groups the connecting child takes on, and served is the expected verdict.
    const char* name;
    const char* authorisedGroup;
    gid_t gid;
    std::vector<gid_t> supplementary;
    bool served;
};

void PrintTo(const PeerCase& c, std::ostream* os)
{
    *os << c.name;
}


// Looks a group up by name; a missing group yields (gid_t)-1.
gid_t groupId(const char* name)
{
    const group* g = getgrnam(name);
    return g ? g->gr_gid : static_cast<gid_t>(-1);
}

class PeerCheck : public bvIPCTest::ServerFixture
{
protected:
    // Connects as "nobody" with the case's groups and checks the server's verdict.
    void expectVerdict(const PeerCase& c);
};

class PeerCredentials : public PeerCheck, public ::testing::WithParamInterface<PeerCase>
{
};

TEST_P(PeerCredentials, DecideWhetherAClientIsServed)
{
    // Only root can switch the child to another user and set its groups.
    BV_REQUIRE_ROOT("connecting as another user");
    expectVerdict(GetParam());
}

void PeerCheck::expectVerdict(const PeerCase& c)
{
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nullptr, nobody);
    bvTest::LogCapture log;
    m_io.call([&] { m_server->setAuthorisedGroup(c.authorisedGroup); });
    startLocal();
    // The socket file must be reachable for the unprivileged child.
    ASSERT_EQ(0, ::chmod(m_dir.path().c_str(), 0755));
    ASSERT_EQ(0, ::chmod(m_path.c_str(), 0777));

    const uid_t uid = nobody->pw_uid;
    const std::string hello = frame("hello");  // prepared here: the child must not allocate
    // The address is built before the fork as well. After fork in a threaded process the child
    // should make only async-signal-safe calls, and allocating could block on a lock held by a
    // thread the child does not have.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    m_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // Groups are set before the gid, and the gid before the uid, because once setuid leaves root
    // neither can be changed. Exit codes: 2 for setup, 3 for connect, 4 for another send failure,
    // 1 when the server kept the connection, 0 when it closed it.
    if (pid == 0) {
        // Child: only system calls from here on.
        if (::setgroups(c.supplementary.size(), c.supplementary.data()) != 0 || ::setgid(c.gid) != 0 ||
            ::setuid(uid) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(3);
        // A refused peer may find the connection closed already.
        if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size()))
            ::_exit(errno == EPIPE || errno == ECONNRESET ? 0 : 4);
        char byte;
        // After five seconds without data, read fails with EAGAIN, so a connection the server
        // keeps open ends the child with 1 instead of hanging.
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        // 0: the server closed the connection (unread data makes that a reset); 1: it kept it open.
        const ssize_t got = ::read(fd, &byte, 1);
        ::_exit(got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 1);
    }
    bvIPCTest::ChildGuard child(pid);

    // A served child's hello arrives as a message from client 1. The child's exit status is
    // checked only in the refused cases.
    if (c.served) {
        EXPECT_TRUE(m_events.waitFor("message 1 hello")) << m_events.dump() << log.dump();
    } else {
        // A refused child must have exited 0, meaning it saw its connection closed, and the
        // warning must name the child's uid and pid.
        const int status = child.wait(8000);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(0, WEXITSTATUS(status)) << "the refused peer must see its connection closed";
        EXPECT_TRUE(log.contains("ipc", "WARN",
                                 "Refused a connection from uid " + std::to_string(uid) + " pid " +
                                     std::to_string(pid)))
            << log.dump();
        // A refused peer must raise no event at all, neither a connection nor a message.
        EXPECT_TRUE(m_events.all().empty()) << m_events.dump();
    }
}

// Set to the group's id in the process that sees the large group (see below).
const char* const kLargeGroupSetting = "BV_TEST_LARGE_GROUP_ID";
const char* const kLargeGroupName = "bvlargegroup";

// Runs only in the process started by the test below.
TEST_F(PeerCheck, AMemberOfTheLargeGroupIsServed)
{
    // The variable is set only by the LargeGroup test that runs this binary again; anywhere else
    // the test skips.
    const char* gid = std::getenv(kLargeGroupSetting);
    if (!gid) GTEST_SKIP() << "runs inside LargeGroup.AMemberOfAGroupWithThousandsOfMembersIsServed";
    const gid_t large = static_cast<gid_t>(std::stoul(gid));
    // The child keeps primary gid 65534 and is in the large group only as a supplementary group,
    // so being served depends on the server resolving kLargeGroupName, whose entry is huge.
    expectVerdict(PeerCase{"LargeGroup", kLargeGroupName, 65534, {large}, true});
}

// The group's entry (its member names) is far larger than a lookup buffer of a
// fixed size. The test program runs again, in a mount namespace of its own where
// /etc/group is the system's with that group added.
TEST(LargeGroup, AMemberOfAGroupWithThousandsOfMembersIsServed)
{
    BV_REQUIRE_ROOT("mounts over /etc/group in a namespace of its own");
    bvTest::TempDir dir("bvipc-group");
    const gid_t gid = 61990;
    std::string members;
    // Joins 20000 names as member0,member1,... The new line is appended after the system's own
    // entries.
    for (int i = 0; i < 20000; ++i) members += (i ? ",member" : "member") + std::to_string(i);
    bvTest::writeFile(dir / "group", bvTest::readFile("/etc/group") + kLargeGroupName + ":x:" + std::to_string(gid) +
                                         ":" + members + "\n");
    ASSERT_GT(members.size(), 128u * 1024);

    // readlink does not terminate what it writes. The zeroed buffer, read into with one byte to
    // spare, keeps a terminating zero.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string output = (dir / "output").string();
    // env passes the group id, and unshare gives the command a private mount namespace so the bind
    // mount stays out of the rest of the system. sh -c takes the group file as $0, binds it over
    // /etc/group, then execs the remaining arguments: this binary, filtered to the one inner test.
    const bool passed = bvTest::runCommand(
        {"env", std::string(kLargeGroupSetting) + "=" + std::to_string(gid), "/usr/bin/unshare", "--mount",
         "--propagation", "private", "/bin/sh", "-c", "mount --bind \"$0\" /etc/group && exec \"$@\"",
         (dir / "group").string(), self, "--gtest_filter=PeerCheck.AMemberOfTheLargeGroupIsServed"},
        30000, output);
    const std::string report = bvTest::readFile(output);
    EXPECT_TRUE(passed) << report;
    // The inner run must report one passed test and no skip. That shows the variable reached it
    // and the test really ran.
    EXPECT_NE(std::string::npos, report.find("[  PASSED  ] 1 test")) << report;
    EXPECT_EQ(std::string::npos, report.find("SKIPPED")) << report;
}

// The first case is in no group the server authorises. The last is in a group, just not the
// authorised one. groupId runs when these cases are built.
INSTANTIATE_TEST_SUITE_P(
    MessageServer, PeerCredentials,
    ::testing::Values(PeerCase{"NobodyIsRefused", "brevanto", 65534, {}, false},
                      PeerCase{"PrimaryGroupIsServed", "nogroup", groupId("nogroup"), {}, true},
                      PeerCase{"SupplementaryGroupIsServed", "users", 65534, {groupId("users")}, true},
                      PeerCase{"OtherGroupIsRefused", "users", 65534, {groupId("nogroup")}, false}),
    [](const ::testing::TestParamInfo<PeerCase>& info) { return info.param.name; });

}  // namespace
