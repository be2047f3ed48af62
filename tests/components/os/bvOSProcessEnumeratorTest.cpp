#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/os/bvOSProcessEnumerator.h"
#include "tests/components/os/bvOSTestSystemTree.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestCopyFile.h"

namespace {

using bvOS::ProcessEnumerator;
using bvTest::SystemTree;

// A process table with the kinds of entries /proc holds.
void putProcess(const SystemTree& tree, const std::string& pid, const std::string& comm, const std::string& exe)
{
    tree.put("proc/" + pid + "/comm", comm + "\n");
    if (!exe.empty())
        boost::filesystem::create_symlink(exe, tree.root() / "proc" / pid / "exe");
}

class ProcessTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kernel name cut to 15 bytes, full name from the executable.
        putProcess(tree, "1234", "transmission-gt", "/usr/bin/transmission-gtk");
        // A script: the kernel name is the script's, the executable the interpreter.
        putProcess(tree, "99", "deluge-gtk", "/usr/bin/python3.11");
        // An executable replaced while it runs.
        putProcess(tree, "77", "qbittorrent", "/opt/qbt/qbittorrent (deleted)");
        // Another user's process: its executable link cannot be read.
        putProcess(tree, "4242", "Vuze", "");
        // A process that ended while the table was read, and entries that are no processes.
        boost::filesystem::create_directories(tree.root() / "proc/55");
        boost::filesystem::create_directories(tree.root() / "proc/net");
        tree.put("proc/net/comm", "net\n");
        boost::filesystem::create_directory_symlink("1234", tree.root() / "proc/self");
        tree.put("proc/12x/comm", "notaprocess\n");
    }

    SystemTree tree;
};

TEST_F(ProcessTable, RefreshReadsKernelAndExecutableNames)
{
    ProcessEnumerator processes(tree.root());
    EXPECT_FALSE(processes.isRunning("transmission-gtk"));
    processes.refresh();

    const struct
    {
        const char* name;
        bool running;
    } cases[] = {
        {"transmission-gtk", true}, {"transmission-gt", true}, {"deluge-gtk", true}, {"python3.11", true},
        {"qbittorrent", true},      {"Vuze", true},            {"vuze", false},      {"transmission", false},
        {"net", false},             {"notaprocess", false},    {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.running, processes.isRunning(c.name)) << c.name;
}

TEST_F(ProcessTable, FindsTheFirstRunningNameInOrder)
{
    ProcessEnumerator processes(tree.root());
    processes.refresh();

    EXPECT_TRUE(processes.isAnyRunning({"utorrent", "deluge-gtk"}));
    EXPECT_FALSE(processes.isAnyRunning({"utorrent", "Deluge-gtk"}));
    EXPECT_FALSE(processes.isAnyRunning({}));
    // Upper-case letters sort before lower-case ones.
    EXPECT_EQ("Vuze", processes.findRunning({"deluge-gtk", "Vuze", "qbittorrent"}));
    EXPECT_EQ("deluge-gtk", processes.findRunning({"deluge-gtk", "qbittorrent", "utorrent"}));
    EXPECT_EQ("", processes.findRunning({"utorrent", "Transmission-gtk"}));
}

// Without a readable process table the names are kept, which is why callers
// clear first.
TEST_F(ProcessTable, UnreadableTableLeavesNamesAlone)
{
    ProcessEnumerator processes(tree.root());
    processes.refresh();
    boost::filesystem::remove_all(tree.root() / "proc");
    processes.refresh();
    EXPECT_TRUE(processes.isRunning("deluge-gtk"));
    processes.clear();
    EXPECT_FALSE(processes.isRunning("deluge-gtk"));
    processes.refresh();
    EXPECT_FALSE(processes.isRunning("deluge-gtk"));
}

// A real child with a long executable name is found by its full name while it
// runs and is gone once it has ended.
TEST(ProcessEnumerator, FindsAChildOfThisTest)
{
    bvTest::TempDir dir("bvenum");
    const std::string name = "bvenum-sleeper-" + std::to_string(getpid());
    const boost::filesystem::path program = dir / name;
    bvTest::copyFile("/bin/sleep", program);

    ProcessEnumerator processes;
    {
        bvTest::FixtureProcess child({program.string(), "30"});
        // The kernel switches the executable before the name while the child starts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            processes.clear();
            processes.refresh();
            if (processes.isRunning(name) && processes.isRunning(name.substr(0, 15)))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        EXPECT_TRUE(processes.isRunning(name));
        EXPECT_TRUE(processes.isRunning(name.substr(0, 15)));  // the kernel's name
        EXPECT_EQ(name, processes.findRunning({name, "zzz-not-running"}));
        child.stop(0);
    }
    processes.clear();
    processes.refresh();
    EXPECT_FALSE(processes.isRunning(name));
}

}  // namespace
