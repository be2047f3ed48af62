// A user the helper's group does not hold yet, as every user is on a machine
// where the first install just made the group: the built client, started as
// that user on a virtual display, finds the helper installed, is turned away by
// its socket (root's, for the group alone), and tells the person which group to
// join, with the command, and that a new login follows. Seen on the screen, read
// off it by OCR. The client runs in a network namespace of the test's that
// leads nowhere, where its connectivity page is served.
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/lab/bvLabProbePage.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

namespace fs = boost::filesystem;

// Names of this test alone; plain words OCR reads back as they are.
const char* const kNamespace = "bvgroupwant";
const char* const kGroupName = "vpnmembers";
const char* const kUserName = "newcomer";
const char* const kIp = "/usr/sbin/ip";
const char* const kLink = "bvgroupw0";
const char* const kDeadEnd = "bvgroupw1";
const char* const kAddress = "198.18.88.2/30";
const char* const kGateway = "198.18.88.1";
const int kBoxMs = 90000;  // a bound only: the box is waited for

// A namespace with a default route over a veth pair (its other end in the
// namespace too), so that the client sees a network, and every address but
// loopback's prohibited: whatever the client sends beyond loopback (its name
// lookups, its search for the web API) fails at once, and its search ends
// quickly; it reaches for the helper when the search ends.
class LoopbackNamespace
{
public:
    LoopbackNamespace()
    {
        remove();
        ok = true;
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{kIp, "netns", "add", kNamespace},
              {kIp, "-n", kNamespace, "link", "set", "lo", "up"},
              {kIp, "-n", kNamespace, "link", "add", kLink, "type", "veth", "peer", "name", kDeadEnd},
              {kIp, "-n", kNamespace, "addr", "add", kAddress, "dev", kLink},
              {kIp, "-n", kNamespace, "link", "set", kLink, "up"},
              {kIp, "-n", kNamespace, "link", "set", kDeadEnd, "up"},
              {kIp, "-n", kNamespace, "neigh", "add", kGateway, "lladdr", "02:00:00:00:88:01", "dev", kLink,
               "nud", "permanent"},
              {kIp, "-n", kNamespace, "route", "add", "default", "via", kGateway},
              {kIp, "-n", kNamespace, "route", "add", "prohibit", "0.0.0.0/1"},
              {kIp, "-n", kNamespace, "route", "add", "prohibit", "128.0.0.0/1"}})
            ok = ok && bvVPNRoad::run(command) == 0;
    }
    ~LoopbackNamespace() { remove(); }
    LoopbackNamespace(const LoopbackNamespace&) = delete;
    LoopbackNamespace& operator=(const LoopbackNamespace&) = delete;

    bool ok = false;

private:
    static void remove() { bvVPNRoad::run({kIp, "netns", "del", kNamespace}, 10000); }
};

// The helper's socket as socket activation holds it: root's, 0660 for the group.
class HelperSocket
{
public:
    HelperSocket(const fs::path& path, gid_t group)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(m_fd, 4) == 0 && ::chown(path.c_str(), 0, group) == 0 && ::chmod(path.c_str(), 0660) == 0;
    }
    ~HelperSocket() { ::close(m_fd); }
    HelperSocket(const HelperSocket&) = delete;
    HelperSocket& operator=(const HelperSocket&) = delete;

    bool ok = false;

private:
    int m_fd = -1;
};

std::string clientLog(const fs::path& home)
{
    std::string text;
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(home / "cache", error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".log") text += bvTest::readFile(it->path());
    return text;
}

// OCR's words, lower case, with what it makes of quotes and line ends left out.
std::string plainWords(const std::string& text)
{
    std::string words;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return words;
}

TEST(HelperGroupRefusal, AUserOutsideTheGroupIsToldWhichGroupToJoinAndToLogInAgain)
{
    BV_REQUIRE_ROOT("makes a network namespace, a group and a user, and installs the helper");
    BV_REQUIRE(bvLabClient::whyUnavailable());
    BV_REQUIRE(bvFirstRun::whyUnavailable());
    bvTest::TempDir dir("bvgroupwant");
    ::chmod(dir.path().c_str(), 0755);
    const LoopbackNamespace network;
    ASSERT_TRUE(network.ok);
    // As the first install leaves it: made, with nobody in it.
    const bvLabClient::ThrowawayGroup helpers(kGroupName);
    ASSERT_NE(static_cast<gid_t>(-1), helpers.gid()) << "groupadd " << kGroupName;
    std::string installed;
    ASSERT_EQ(0, bvVPNRoad::run({BV_INSTALL_TOOL, "--helper", BV_HELPER, "--data", BV_HELPER_DATA, "--root",
                                 (dir / "root").string(), "--group", kGroupName},
                                30000, &installed))
        << installed;
    const HelperSocket socket(dir / "helper.sock", helpers.gid());
    ASSERT_TRUE(socket.ok);
    const bvLabClient::ProbePage page(kNamespace);
    // Its own group is nogroup: the helper's group does not hold it.
    const bvLabClient::ThrowawayUser user(kUserName, ::getgrnam("nogroup")->gr_gid);
    const bvLabClient::VirtualDisplay display(user, dir.path());
    ASSERT_NE("", display.display()) << display.log();
    const bvFirstRun::Desktop desktop(display.display());

    const fs::path home = dir / "home";
    const bvLabClient::ClientSetup setup{nullptr, &user, display.display(), home};
    bvLabClient::makeUserFolders(setup);
    std::map<std::string, std::string> environment = bvLabClient::sessionEnvironment(setup);
    environment.insert({
        {"BV_PROBE_HOST", "127.0.0.1:" + std::to_string(page.port())},
        {"BREVANTO_CLIENT_HELPER_SOCKET", (dir / "helper.sock").string()},
        {"BREVANTO_CLIENT_HELPER_GROUP", kGroupName},
        {"BREVANTO_CLIENT_INSTALL_ROOT", (dir / "root").string()},
    });
    std::vector<std::string> argv{kIp, "netns", "exec", kNamespace};
    const std::vector<std::string> asUser = user.asUser(environment);
    argv.insert(argv.end(), asUser.begin(), asUser.end());
    argv.push_back(BV_CLIENT);
    bvVPNRoad::Child client(argv, dir / "client.out");
    const auto why = [&] {
        return "--- the client's output:\n" + bvTest::readFile(dir / "client.out") + "--- its log:\n" + clientLog(home);
    };

    std::string box;
    ASSERT_TRUE(bvTest::waitUntil(
        [&] {
            const std::vector<std::string> boxes = desktop.windowsNamed(client.pid(), "Brevanto error");
            if (!boxes.empty()) box = boxes.front();
            return !boxes.empty();
        },
        kBoxMs))
        << "no box titled \"Brevanto error\"\n" << why();
    const std::optional<QRect> area = desktop.geometry(box);
    ASSERT_TRUE(area);
    // The box is drawn a moment after it is mapped: read until the words are there.
    std::string shown;
    bvTest::waitUntil(
        [&] {
            const QImage screen = desktop.capture(dir / "box.png");
            shown = plainWords(bvFirstRun::readText(screen, *area, dir.path()));
            return shown.find("log in again") != std::string::npos;
        },
        20000);
    fs::create_directories(fs::path(BV_BUILD_DIR) / "screenshots");
    const QImage screen = desktop.capture(fs::path(BV_BUILD_DIR) / "screenshots" / "helper-group-refusal.png");
    EXPECT_FALSE(screen.isNull());
    for (const std::string& words :
         {std::string("not a member of the group ") + kGroupName, std::string("administrator can add it"),
          std::string("usermod -ag ") + kGroupName + " " + kUserName, std::string("log in again")})
        EXPECT_NE(std::string::npos, shown.find(words)) << "\"" << words << "\" is not in the box: " << shown;
    EXPECT_EQ(std::string::npos, shown.find("restart")) << shown;

    // OK (the box's default button) ends the client.
    desktop.click(area->center());
    desktop.key("Return");
    EXPECT_EQ(0, client.finish(20000)) << why();
    EXPECT_NE(std::string::npos, clientLog(home).find(std::string("The helper's socket admits members of ") +
                                                      kGroupName + ", and this session of " + kUserName +
                                                      " is not one."))
        << why();
}

}  // namespace
