// What root runs for a user's checkout leaves it the user's: the lab's install
// of the client from a user's build writes nothing into that build, and what the
// test suite run with sudo wrote into the checkout goes back to the user, by
// descriptors, never through a link or a second name to a file of the system's.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvAPPTest::Outcome;
using bvAPPTest::runCaptured;

const uid_t kMember = 61591;

// Every entry below `folder` with its kind, owner, size and modification time.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (fs::recursive_directory_iterator it(folder), end; it != end; ++it) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        std::ostringstream said;
        said << std::oct << st.st_mode << std::dec << " uid " << st.st_uid << " size " << st.st_size << " mtime "
             << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
        entries[fs::relative(it->path(), folder).string()] = said.str();
    }
    return entries;
}

// A small project configured in a build folder of its own: files of the
// "client" component in two folders, and one of another component.
class LabInstallStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_source / "part");
        bvTest::writeFile(m_source / "CMakeLists.txt",
                          "cmake_minimum_required(VERSION 3.18)\nproject(fixture NONE)\n"
                          "install(FILES shipped.txt DESTINATION share/fixture COMPONENT client)\n"
                          "install(FILES other.txt DESTINATION share/other COMPONENT other)\n"
                          "add_subdirectory(part)\n");
        bvTest::writeFile(m_source / "part/CMakeLists.txt",
                          "install(FILES part.txt DESTINATION share/part COMPONENT client)\n");
        for (const char* name : {"shipped.txt", "other.txt", "part/part.txt"}) bvTest::writeFile(m_source / name, name);
        const Outcome configured = runCaptured(
            {BV_CMAKE_COMMAND, "-S", m_source.string(), "-B", m_build.string(), "-G", "Ninja"}, m_scratch.path(), {},
            120000);
        ASSERT_EQ(0, configured.status) << configured.output;
        fs::create_directories(m_manifests);
    }

    // The lab's install step, as tools/lab/lab.sh and lab_update.py run it.
    Outcome install() const
    {
        return runCaptured({BV_CMAKE_COMMAND, "-DCMAKE_INSTALL_COMPONENT=client", "-DBV_BUILD_FOLDER=" + m_build.string(),
                            "-DBV_MANIFEST_FOLDER=" + m_manifests.string(), "-P", BV_INSTALL_COMPONENT_SCRIPT},
                           m_scratch.path(), {{"DESTDIR", m_destination.string()}}, 120000);
    }

    bvTest::TempDir m_scratch{"bvlab-installstep"};
    const fs::path m_source = m_scratch / "source";
    const fs::path m_build = m_scratch / "build";
    const fs::path m_destination = m_scratch / "root";
    const fs::path m_manifests = m_scratch / "manifests";
};

TEST_F(LabInstallStep, InstallsTheComponentAndWritesNothingIntoTheBuildFolder)
{
    const auto before = snapshot(m_build);
    const Outcome installed = install();
    ASSERT_EQ(0, installed.status) << installed.output;

    EXPECT_EQ(before, snapshot(m_build));
    const fs::path prefix = m_destination / "usr/local/share";
    EXPECT_EQ("shipped.txt", bvTest::readFile(prefix / "fixture/shipped.txt"));
    EXPECT_EQ("part/part.txt", bvTest::readFile(prefix / "part/part.txt"));
    EXPECT_FALSE(fs::exists(prefix / "other")) << "another component's file was installed";
    EXPECT_EQ("/usr/local/share/fixture/shipped.txt\n/usr/local/share/part/part.txt",
              bvTest::readFile(m_manifests / "install_manifest_client.txt"));
}

// Another CMake may write its manifest by another line: the step then installs
// nothing rather than leave a manifest in the build folder.
TEST_F(LabInstallStep, AScriptThatWritesItsManifestOtherwiseInstallsNothing)
{
    const fs::path script = m_build / "cmake_install.cmake";
    std::string text = bvTest::readFile(script);
    const std::string written = "file(WRITE \"" + m_build.string() + "/${CMAKE_INSTALL_MANIFEST}\"";
    const auto at = text.find(written);
    ASSERT_NE(std::string::npos, at) << text;
    text.replace(at, written.size(), "file(WRITE \"${CMAKE_INSTALL_MANIFEST_PATH}/${CMAKE_INSTALL_MANIFEST}\"");
    bvTest::writeFile(script, text);
    const auto before = snapshot(m_build);

    const Outcome installed = install();
    EXPECT_NE(0, installed.status) << installed.output;
    EXPECT_NE(std::string::npos, installed.output.find("nothing was installed")) << installed.output;
    EXPECT_FALSE(fs::exists(m_destination));
    EXPECT_EQ(before, snapshot(m_build));
}

// A member's checkout with what root made in it, and a file of root's outside it.
class GiveBack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("makes files of root's and of another uid");
        fs::create_directories(m_checkout / "own");
        ASSERT_EQ(0, ::chown(m_checkout.c_str(), kMember, kMember));
        ASSERT_EQ(0, ::chown((m_checkout / "own").c_str(), kMember, kMember));
        bvTest::writeFile(m_system, "the system's\n");
        bvTest::writeFile(m_named, "the system's too\n");
    }

    // Runs give-back for `folders`, in the mount namespace `mounts` names when one
    // does, with at most `descriptors` open files when given.
    Outcome giveBack(const std::vector<fs::path>& folders, const std::string& mounts = "",
                     int descriptors = 0) const
    {
        const std::string id = std::to_string(kMember);
        std::vector<std::string> command{"/usr/bin/python3", BV_GIVE_BACK_SCRIPT, id, id};
        for (const fs::path& folder : folders) command.push_back(folder.string());
        if (descriptors > 0)
            command.insert(command.begin(), {"/usr/bin/prlimit", "--nofile=" + std::to_string(descriptors), "--"});
        if (!mounts.empty()) command.insert(command.begin(), {"/usr/bin/nsenter", "--mount=" + mounts});
        return runCaptured(command, m_scratch.path(), {}, kGiveBackLimitMs);
    }

    // Give-back ends within this; one that waits on a file system is killed then.
    static constexpr int kGiveBackLimitMs = 30000;

    static uid_t owner(const fs::path& path)
    {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
    }

    bvTest::TempDir m_scratch{"bvlab-giveback"};
    const fs::path m_checkout = m_scratch / "checkout";
    const fs::path m_system = m_scratch / "system-file";
    const fs::path m_named = m_scratch / "named-file";
};

TEST_F(GiveBack, RootsFilesInTheCheckoutBecomeTheMembersAndNothingOutsideItDoes)
{
    struct Row
    {
        const char* name;
        fs::path path;
        uid_t expected;
    };
    bvTest::writeFile(m_checkout / "own/written", "a log\n");
    fs::create_directories(m_checkout / "made/deeper");
    bvTest::writeFile(m_checkout / "made/deeper/picture", "png\n");
    fs::create_symlink(m_named, m_checkout / "own/link");
    fs::create_hard_link(m_system, m_checkout / "own/second-name");
    ASSERT_EQ(0, ::mknod((m_checkout / "own/device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)));
    ASSERT_EQ(0, ::mkfifo((m_checkout / "own/fifo").c_str(), 0600));
    bvTest::writeFile(m_checkout / "own/members", "the member's\n");
    ASSERT_EQ(0, ::chown((m_checkout / "own/members").c_str(), kMember, kMember));
    // A member's own FUSE file system (open to root too), whose server never
    // answers: anything that asks it waits until the test's limit kills it.
    fs::create_directories(m_checkout / "own/never");
    bvTest::NeverAnsweringMount never(m_checkout / "own/never", S_IFDIR | 0755, kMember, kMember);
    BV_REQUIRE(never.failure().empty() ? std::string() : "needs FUSE: " + never.failure());

    const Outcome given = giveBack({m_checkout}, never.namespaceFile());
    ASSERT_EQ(0, given.status) << "-1: still waiting after " << kGiveBackLimitMs << " ms\n" << given.output;

    const Row rows[] = {
        {"a file root wrote in a folder of the member's", m_checkout / "own/written", kMember},
        {"a folder root made", m_checkout / "made", kMember},
        {"a folder root made in it", m_checkout / "made/deeper", kMember},
        {"a file in that", m_checkout / "made/deeper/picture", kMember},
        {"a link root made", m_checkout / "own/link", kMember},
        {"the file outside that link names", m_named, 0},
        {"the file outside with the second name", m_system, 0},
        {"a second name of a file of root's", m_checkout / "own/second-name", 0},
        {"a device", m_checkout / "own/device", 0},
        {"a named pipe root made", m_checkout / "own/fifo", kMember},
        {"the member's own file", m_checkout / "own/members", kMember},
        // Seen from outside the mount: the folder it covers was never reached.
        {"the folder a never-answering file system is mounted on", m_checkout / "own/never", 0},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, owner(row.path)) << row.name;
    struct stat st {};
    ASSERT_EQ(0, ::stat((m_checkout / "own/written").c_str(), &st));
    EXPECT_EQ(kMember, st.st_gid) << "the member's group";
}

// A folder given that is a member's never-answering file system, or lies in one,
// is left alone without a question to it, and the folders given with it are still
// walked.
TEST_F(GiveBack, AGivenFolderOnAMembersNeverAnsweringFileSystemIsLeftAloneAndTheRestIsGiven)
{
    struct Row
    {
        const char* name;
        fs::path given;
    };
    const fs::path mounted = m_scratch / "mounted";
    const Row rows[] = {
        {"the mount itself", mounted},
        {"a folder below it", mounted / "below"},
    };
    fs::create_directories(mounted);
    ASSERT_EQ(0, ::chown(mounted.c_str(), kMember, kMember));
    bvTest::NeverAnsweringMount never(mounted, S_IFDIR | 0755, kMember, kMember);
    BV_REQUIRE(never.failure().empty() ? std::string() : "needs FUSE: " + never.failure());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::writeFile(m_checkout / "own/written", "a log\n");
        ASSERT_EQ(0u, owner(m_checkout / "own/written"));

        const Outcome given = giveBack({row.given, m_checkout}, never.namespaceFile());
        ASSERT_EQ(0, given.status) << "-1: still waiting after " << kGiveBackLimitMs << " ms\n" << given.output;
        const std::string refusal = "left alone: " + row.given.string() + ": on a file system a user serves";
        EXPECT_NE(std::string::npos, given.output.find(refusal)) << given.output;
        EXPECT_EQ(kMember, owner(m_checkout / "own/written")) << given.output;
        fs::remove(m_checkout / "own/written");
    }
}

// A tree far deeper than Python's own stack would take comes back whole, walked
// with a few descriptors at a time.
TEST_F(GiveBack, ATreeSixHundredFoldersDeepComesBackWholeWithFewDescriptors)
{
    const int depth = 600;  // one-letter names: the deepest path stays within PATH_MAX
    int fd = ::open(m_checkout.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_LE(0, fd);
    for (int level = 0; level <= depth && fd >= 0; ++level) {
        const int file = ::openat(fd, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_LE(0, file);
        if (file >= 0) ::close(file);
        int below = -1;
        if (level < depth && ::mkdirat(fd, "d", 0755) == 0)
            below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = below;
    }
    bvTest::writeFile(m_checkout / "own/written", "a log\n");

    const Outcome given = giveBack({m_checkout}, "", 32);
    ASSERT_EQ(0, given.status) << given.output;

    int entries = 0;
    std::vector<std::string> kept;
    for (fs::recursive_directory_iterator it(m_checkout), end; it != end; ++it, ++entries)
        if (owner(it->path()) != kMember) kept.push_back(it->path().string());
    EXPECT_EQ(2 * depth + 1 + 2, entries);  // a folder and a file a level, the last file, own/ and its file
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept by root, the first: " << kept.front() << "\n" << given.output;
}

// A folder that is not the member's is no checkout of theirs: nothing in it changes.
TEST_F(GiveBack, AFolderThatIsNotTheMembersIsLeftAlone)
{
    const fs::path foreign = m_scratch / "foreign";
    fs::create_directories(foreign);
    bvTest::writeFile(foreign / "file", "root's\n");
    const Outcome given = giveBack({foreign});
    EXPECT_NE(0, given.status) << given.output;
    EXPECT_NE(std::string::npos, given.output.find("is not the user's")) << given.output;
    EXPECT_EQ(0u, owner(foreign / "file"));
}

// A file system mounted in the checkout (a member's own, say, that may never
// answer) is not entered.
TEST_F(GiveBack, AFileSystemMountedInTheCheckoutIsNotEntered)
{
    fs::create_directories(m_checkout / "mounted");
    const std::string script =
        "mount -t tmpfs bvlab-giveback \"$1/mounted\" && echo root > \"$1/mounted/inside\" && "
        "mkdir \"$1/beside\" && /usr/bin/python3 \"$2\" \"$3\" \"$3\" \"$1\" && "
        "stat -c '%u %n' \"$1/mounted/inside\" \"$1/beside\"";
    const std::string id = std::to_string(kMember);
    const Outcome given =
        runCaptured({"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", script, "sh",
                     m_checkout.string(), BV_GIVE_BACK_SCRIPT, id},
                    m_scratch.path());
    ASSERT_EQ(0, given.status) << given.output;
    EXPECT_NE(std::string::npos, given.output.find("0 " + (m_checkout / "mounted/inside").string())) << given.output;
    EXPECT_NE(std::string::npos, given.output.find(id + " " + (m_checkout / "beside").string())) << given.output;
}

}  // namespace
