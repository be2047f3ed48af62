// Why a member's client cannot reach the helper: a real socket of root's for a
// group of the test's, and the message client in a process of another uid
// whose session carries that group or not.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPSocketGroupRefusal.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

gid_t gidOf(const std::string& group)
{
    const struct group* entry = ::getgrnam(group.c_str());
    return entry ? entry->gr_gid : static_cast<gid_t>(-1);
}

// A Unix socket at `path`, of `owner`'s and `group`'s with `mode`; listening or not.
int boundSocket(const fs::path& path, uid_t owner, gid_t group, mode_t mode, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0) || ::chown(path.c_str(), owner, group) != 0 ||
        ::chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("no socket at " + path.string());
    return fd;
}

// The message client in a child that runs as `uid`/`gid` with the supplementary
// groups `session`; what came of its connect, and the reason read from it.
std::string connectAs(const fs::path& socket, const std::string& helperGroup, uid_t uid, gid_t gid,
                      const std::vector<gid_t>& session, const fs::path& scratch)
{
    const fs::path output = scratch / "child.out";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        if (::setgroups(session.size(), session.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        boost::asio::io_context io;
        bvIPC::MessageClient client(io);
        client.sigConnected().connect([&] {
            std::cout << "connected" << std::endl;
            io.stop();
        });
        client.sigConnectFailed().connect([&](const std::string&, const boost::system::error_code& error) {
            const auto refusal = bvAPP::socketGroupRefusal(socket, helperGroup, error);
            std::cout << "failed " << error.value();
            if (refusal)
                std::cout << ", for want of " << refusal->group << ": " << refusal->user
                          << (refusal->listed ? " listed" : " not listed");
            std::cout << std::endl;
            io.stop();
        });
        client.connectLocal(socket.string());
        io.run_for(std::chrono::seconds(10));
        ::_exit(0);
    }
    const bvAPPTest::Outcome outcome = bvAPPTest::awaitCaptured(pid, output, 20000);
    return outcome.status == 0 ? outcome.output : "child status " + std::to_string(outcome.status);
}

// Only a refusal that joining the helper's group (and logging in again) ends is
// told as one: not a socket of another group, not one the group may not write,
// not a helper that is not listening.
TEST(SocketGroupRefusal, IsToldOnlyWhereTheHelpersGroupWouldLetTheAccountIn)
{
    BV_REQUIRE_ROOT("makes groups and runs the client's connect as another uid");
    const passwd* account = ::getpwnam("nobody");
    ASSERT_TRUE(account);
    const uid_t nobody = account->pw_uid;
    const gid_t nogroup = account->pw_gid;
    bvTest::TempDir scratch("bvapp-grouprefusal");
    ::chmod(scratch.path().c_str(), 0755);
    bvAPPTest::TestGroup helpers;
    bvAPPTest::TestGroup others;
    bvAPPTest::TestGroup joined;  // lists nobody
    for (const auto& [group, members] : {std::pair<const bvAPPTest::TestGroup*, const char*>{&helpers, nullptr},
                                         {&others, nullptr},
                                         {&joined, "nobody"}}) {
        std::vector<std::string> groupadd{"/usr/sbin/groupadd", group->name()};
        if (members) groupadd.insert(groupadd.end(), {"--users", members});
        const bvAPPTest::Outcome made = bvAPPTest::runCaptured(groupadd, scratch.path());
        ASSERT_EQ(0, made.status) << made.output;
    }
    const std::string refusedIn = std::to_string(EACCES);
    const std::string nogroupName = ::getgrgid(nogroup) ? ::getgrgid(nogroup)->gr_name : "";
    ASSERT_NE("", nogroupName);
    struct Row
    {
        const char* name;
        std::string socketGroup;
        uid_t socketOwner;
        mode_t mode;
        bool listening;
        std::string helperGroup;
        gid_t sessionGid;             // the child's own (effective) group
        bool sessionCarries;          // its supplementary groups hold the socket's group
        std::string expected;
    };
    const Row rows[] = {
        {"not a member", helpers.name(), 0, 0660, true, helpers.name(), nogroup, false,
         "failed " + refusedIn + ", for want of " + helpers.name() + ": nobody not listed"},
        {"a member since the login", joined.name(), 0, 0660, true, joined.name(), nogroup, false,
         "failed " + refusedIn + ", for want of " + joined.name() + ": nobody listed"},
        // The account's primary group makes it a member as much as the group's list does.
        {"the primary group, not in this session", nogroupName, 0, 0660, true, nogroupName, gidOf(others.name()),
         false, "failed " + refusedIn + ", for want of " + nogroupName + ": nobody listed"},
        {"a member in the session", helpers.name(), 0, 0660, true, helpers.name(), nogroup, true, "connected"},
        // Turned away by the owner's bits, which come before the group's: the
        // session carries the group already, so joining it is not the answer.
        {"a member in the session the owner's bits refuse", helpers.name(), nobody, 0060, true, helpers.name(),
         nogroup, true, "failed " + refusedIn},
        {"the group as the session's own, the owner's bits refusing", helpers.name(), nobody, 0060, true,
         helpers.name(), gidOf(helpers.name()), false, "failed " + refusedIn},
        {"a socket the group may only read", helpers.name(), 0, 0640, true, helpers.name(), nogroup, false,
         "failed " + refusedIn},
        {"a socket of another group", others.name(), 0, 0660, true, helpers.name(), nogroup, false,
         "failed " + refusedIn},
        {"a socket nobody listens on", helpers.name(), 0, 0666, false, helpers.name(), nogroup, false,
         "failed " + std::to_string(ECONNREFUSED)},
    };
    int index = 0;
    for (const Row& row : rows) {
        const fs::path socket = scratch / ("helper" + std::to_string(index++) + ".sock");
        const gid_t socketGroup = gidOf(row.socketGroup);
        const int fd = boundSocket(socket, row.socketOwner, socketGroup, row.mode, row.listening);
        std::vector<gid_t> session{row.sessionGid};
        if (row.sessionCarries) session.push_back(socketGroup);
        const std::string said = connectAs(socket, row.helperGroup, nobody, row.sessionGid, session, scratch.path());
        ::close(fd);
        EXPECT_EQ(row.expected + "\n", said) << row.name;
    }
}

}  // namespace
