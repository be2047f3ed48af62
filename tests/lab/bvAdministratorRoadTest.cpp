// The administrator's road of the README, on a system of the test's own (a
// mount namespace whose /etc, /var and /usr are overlays over the machine's,
// with none of this product's files of the machine in sight and a /run of its
// own): a build configured with the prefix /usr and the lab's service files,
// its client installed with the install step, the install tool run as pkexec
// runs it for a member, the member added to the socket group, and the member's
// installed client signed in to a lab of the test's own until the tunnel
// carries traffic. No file is copied by hand. Needs root, /dev/net/tun,
// namespaces, Xvfb, trayer, xdotool, ImageMagick and tesseract.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "tests/application/bvAPPPrivateSystem.h"
#include "tests/lab/bvFirstRunFixture.h"
#include "tests/support/bvTestCopyFile.h"

namespace {

using namespace bvFirstRun;
using bvAPPTest::Outcome;

const char* const kMemberName = "bvadminroad";
const char* const kPrefix = "/usr";
const char* const kGroup = "brevanto";
// Configuring and building the client, the helper and the tool anew (mostly from
// the compiler cache) takes minutes on a busy machine.
const int kConfigureMs = 600000;
const int kBuildMs = 1800000;

// The build tree of the road: beside the suite's, at the same depth in the
// source tree, so that the compiler cache serves it. Removed with the object.
class RoadBuild
{
public:
    RoadBuild() : m_folder(fs::path(BV_SOURCE_DIR) / "build-admin-road") {}
    ~RoadBuild()
    {
        boost::system::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    const fs::path& folder() const { return m_folder; }

private:
    fs::path m_folder;
};

// The value of `key=` in the text of a unit file.
std::string unitValue(const std::string& unit, const std::string& key)
{
    std::istringstream lines(unit);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// cmake wraps its messages' lines: the words of `text` joined by single spaces.
std::string words(const std::string& text)
{
    std::string joined;
    std::istringstream in(text);
    for (std::string word; in >> word;) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

class AdministratorRoad : public FirstRun
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("installs on / of a system of its own and runs a lab");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
        ASSERT_TRUE(lock.locked()) << "another client test held the lock too long";
        shotPrefix = "admin-road";
        ASSERT_NO_FATAL_FAILURE(startLab());
        // A member of no group of the helper's: on a new system the group is
        // made by the first install.
        const group* nobody = ::getgrnam("nogroup");
        ASSERT_NE(nullptr, nobody);
        ASSERT_NO_FATAL_FAILURE(newUser(kMemberName, std::nullopt, nobody->gr_gid));
    }

    void TearDown() override
    {
        stopClient();
        if (supervisor) {
            bvTest::writeFile(dir / "supervisor-stop", "");
            supervisor->finish(10000);
            supervisor.reset();
        }
        system.reset();
        FirstRun::TearDown();
    }

    // Runs `command` in the held private system, as root.
    Outcome inside(const std::vector<std::string>& command,
                   const std::vector<std::pair<std::string, std::string>>& environment = {}, int timeoutMs = 60000)
    {
        std::vector<std::string> full = held;
        full.insert(full.end(), command.begin(), command.end());
        return bvAPPTest::runCaptured(full, dir.path(), environment, timeoutMs);
    }

    // The member's installed client, started by the member's session in the
    // private system with the lab's settings: only what a user could set.
    void startInstalledClient()
    {
        std::map<std::string, std::string> environment = bvLabClient::sessionEnvironment(setup);
        for (const char* key : {"BV_API_HOST=", "BV_API_CA=", "BV_PROBE_HOST=", "BV_UPDATE_KEY="}) {
            const std::string name(key, std::string(key).size() - 1);
            environment[name] = lab->statusValue(key);
        }
        std::vector<std::string> command = held;
        const std::vector<std::string> asMember = user->asUser(environment);
        command.insert(command.end(), asMember.begin(), asMember.end());
        command.push_back(std::string(kPrefix) + "/bin/BrevantoVPN");
        ++runs;
        output = dir / ("client" + std::to_string(runs) + ".out");
        client = std::make_unique<bvVPNRoad::Child>(command, output);
    }

    std::string clientLog() const
    {
        boost::system::error_code error;
        for (fs::recursive_directory_iterator it(setup.home / "cache", error), end; !error && it != end;
             it.increment(error))
            if (it->path().filename() == "Brevanto VPN.log") return bvTest::readFile(it->path());
        return "";
    }

    std::string roadWhy()
    {
        return why() + "--- the road's helper log:\n" +
               system->contents("/var/cache/com.brevanto.bv0212/com.brevanto.TarrokService.log") +
               "--- its supervisor:\n" + bvTest::readFile(dir / "supervisor.out") + "--- the client's log:\n" +
               clientLog();
    }

    RoadBuild build;
    std::unique_ptr<bvAPPTest::PrivateSystem> system;
    std::vector<std::string> held;
    std::unique_ptr<bvVPNRoad::Child> supervisor;
};

TEST_F(AdministratorRoad, TheInstalledClientOfAMemberAddedToTheGroupConnectsWithNoFileCopiedByHand)
{
    const fs::path serviceFiles = lab->statusValue("BV_SERVICE_FILES=");
    ASSERT_TRUE(fs::is_directory(serviceFiles)) << serviceFiles;

    // 1. Configure for /usr with the lab's service files, build and install the client.
    std::string said;
    ASSERT_EQ(0, bvVPNRoad::run({BV_CMAKE_COMMAND, "-S", BV_SOURCE_DIR, "-B", build.folder().string(), "-G", "Ninja",
                                 "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DBUILD_TESTING=OFF",
                                 std::string("-DCMAKE_INSTALL_PREFIX=") + kPrefix,
                                 "-DBV_SERVICE_FILES=" + serviceFiles.string()},
                                kConfigureMs, &said))
        << said;
    EXPECT_EQ(std::string::npos, words(said).find("BV_SERVICE_FILES names no folder")) << said;
    EXPECT_EQ(std::string::npos, words(said).find("The package's install data has no")) << said;
    ASSERT_EQ(0, bvVPNRoad::run({BV_CMAKE_COMMAND, "--build", build.folder().string(), "-j", "4", "--target",
                                 "BrevantoVPN", "bvwebview", "bv_client_resources", "brevanto-helper-install",
                                 "com.brevanto.TarrokService"},
                                kBuildMs, &said))
        << said.substr(said.size() > 20000 ? said.size() - 20000 : 0);

    system = std::make_unique<bvAPPTest::PrivateSystem>(kPrefix);
    const Outcome installed =
        system->run({BV_CMAKE_COMMAND, "--install", build.folder().string(), "--component", "client"}, {}, 300000);
    if (installed.status >= 90 && installed.status < 100) GTEST_SKIP() << "cannot set up the private system here";
    ASSERT_EQ(0, installed.status) << installed.output;
    EXPECT_EQ(std::string::npos, words(installed.output).find("The package's install data has no")) << installed.output;
    EXPECT_EQ(std::string::npos, words(installed.output).find("BV_SERVICE_FILES names no folder")) << installed.output;
    // The key the installed client checks a downloaded update with, in its resource folder.
    EXPECT_EQ(bvTest::readFile(serviceFiles / "update-key.pem"),
              system->contents(std::string(kPrefix) + "/share/brevanto-vpn/update-key.pem"));

    // From here on the build trees are out of sight, the system has a /run of
    // its own (the helper's socket and lock), and names resolve nowhere.
    bvTest::writeFile(system->written("/etc/resolv.conf"), "nameserver 127.0.0.1\n");
    system->hide(BV_SOURCE_DIR);
    system->hide(BV_BUILD_DIR);
    system->hide("/run");
    held = system->hold();
    ASSERT_FALSE(held.empty()) << "the private system could not be held";
    ASSERT_EQ("", system->contents("/etc/systemd/system/com.brevanto.TarrokService.service"))
        << "the machine's helper shows through";

    // 2. The install tool, as pkexec runs it for the member: as root, told who asked,
    // with what the member's client passes.
    const std::string package = std::string(kPrefix) + "/libexec/brevanto-vpn/package";
    const Outcome tool = inside({std::string(kPrefix) + "/libexec/brevanto-vpn/brevanto-helper-install", "--root",
                                 "/", "--group", kGroup, "--helper", package + "/com.brevanto.TarrokService", "--data",
                                 package + "/helper-data", "--client", std::string(kPrefix) + "/bin/BrevantoVPN"},
                                {{"PKEXEC_UID", std::to_string(user->uid())}});
    ASSERT_EQ(0, tool.status) << tool.output;
    EXPECT_NE(std::string::npos, system->contents("/etc/group").find(std::string("\n") + kGroup + ":"))
        << "the install made no socket group";
    // The service's files where the helper reads them, as the lab has them, the
    // tls-auth key root's alone.
    const std::string data = std::string(kPrefix) + "/share/brevanto-vpn/helper/";
    for (const auto& [name, mode] : std::vector<std::pair<std::string, unsigned>>{
             {"ca.crt", 0644}, {"cipherca.crt", 0644}, {"ta.key", 0600}, {"update-key.pem", 0644}}) {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(system->written(data + name).c_str(), &st)) << name << "\n" << tool.output;
        EXPECT_EQ(0u, st.st_uid) << name;
        EXPECT_EQ(mode, st.st_mode & 07777) << name;
        EXPECT_EQ(bvTest::readFile(serviceFiles / name), system->contents(data + name)) << name;
    }

    // 3. The member added to the group as the client's words say, then a new session.
    const Outcome added = inside({"/usr/sbin/usermod", "-aG", kGroup, kMemberName});
    ASSERT_EQ(0, added.status) << added.output;

    // Without systemd here, the helper is started by socket activation on the
    // socket its units name, as the README says.
    const std::string service = system->contents("/etc/systemd/system/com.brevanto.TarrokService.service");
    const std::string socket = system->contents("/etc/systemd/system/com.brevanto.TarrokService.socket");
    bvTest::copyFile(fs::path(BV_SOURCE_DIR) / "targets/helper-install/brevanto-helper-socket", dir / "supervisor.py");
    std::vector<std::string> activation = held;
    activation.insert(activation.end(), {"/usr/bin/python3", (dir / "supervisor.py").string(),
                                         unitValue(socket, "ListenStream"), unitValue(socket, "SocketGroup"),
                                         (dir / "supervisor-stop").string(), "PATH=/usr/sbin:/usr/bin:/sbin:/bin",
                                         "--", unitValue(service, "ExecStart")});
    supervisor = std::make_unique<bvVPNRoad::Child>(activation, dir / "supervisor.out");

    startInstalledClient();
    const std::string window = mainWindow(kWindowMs);
    ASSERT_NE("", window) << "no window titled \"" << kTitle << "\" within " << kWindowMs << " ms\n" << roadWhy();
    const QRect placed = *desktop->geometry(window);
    ASSERT_NO_FATAL_FAILURE(expectWelcomePage(shot("welcome"), placed)) << roadWhy();
    desktop->click(placed.topLeft() + kWelcomeSignInButton);
    ASSERT_TRUE(signInPageShows(placed, kWindowMs)) << "no sign-in page\n" << roadWhy();
    typeInto(placed, kEmailField, lab->statusValue("e-mail:   "));
    typeInto(placed, kPasswordField, lab->statusValue("password: "));
    desktop->key("Return");
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "no tun device within " << kConnectMs << " ms\n" << roadWhy();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << roadWhy();
    shot("connected");
    // The client found what the tool installed and asked for nothing more.
    EXPECT_NE(std::string::npos, clientLog().find("Privileged helper already installed and up-to-date."))
        << clientLog();

    stopClient();
    expectTunnelGone(kStopMs);
}

}  // namespace
