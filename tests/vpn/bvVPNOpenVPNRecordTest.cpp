// The note of the running OpenVPN, and the end of one an earlier helper left
// running: only a process that is still the noted one, running the OpenVPN
// executable, is ever signalled. Real processes stand in for OpenVPN.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNOpenVPNChild.h"
#include "vpn/bvVPNOpenVPNRecord.h"

namespace bvVPNOpenVPNRecordTest {

namespace fs = boost::filesystem;
using bvVPN::OpenVPNRecord;

// A child running `program` with `arguments`; killed and reaped with the object
// unless the test reaped it.
class Running
{
public:
    Running(const char* program, std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execv(program, argv.data());
            ::_exit(127);
        }
    }
    Running(Running&& other) noexcept : m_pid(other.m_pid) { other.m_pid = -1; }
    ~Running()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }

    pid_t pid() const { return m_pid; }
    bool alive() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }
    // How it ended ("SIGTERM", "exit 7"), once it has within the time; else "".
    std::string end(int timeoutMs)
    {
        int status = 0;
        const bool ended =
            bvTest::waitUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutMs);
        if (!ended) return "";
        m_pid = -1;
        if (WIFSIGNALED(status)) return std::string("SIG") + ::sigabbrev_np(WTERMSIG(status));
        return "exit " + std::to_string(WEXITSTATUS(status));
    }

private:
    pid_t m_pid = -1;
};

// The note's three fields: boot, process identifier, start time.
std::vector<std::string> fieldsOf(const std::string& note)
{
    std::istringstream in(note);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

class OpenVPNRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { BV_REQUIRE_ROOT("only root's notes are read"); }

    fs::path note() const { return dir / OpenVPNRecord::noteName(); }

    bvTest::TempDir dir{"bvvpn-record"};
};

// The note is there while OpenVPN runs, names it, and goes once it is reaped.
TEST_F(OpenVPNRecordTest, TheRunningOpenVPNIsNotedUntilItIsReaped)
{
    bvVPN::OpenVPNChild child("/bin/sleep", {"30"}, dir.path());
    ASSERT_TRUE(child.launch());
    const std::vector<std::string> fields = fieldsOf(bvTest::readFile(note()));
    ASSERT_EQ(3u, fields.size()) << bvTest::readFile(note());
    EXPECT_EQ(std::to_string(child.pid()), fields[1]);
    EXPECT_EQ(child.stop(5000), boost::optional<int>(128 + SIGTERM));
    EXPECT_FALSE(fs::exists(note()));
}

// Each row notes a running process, alters the note as a stale one would be,
// and asks for the end of what it names. Only the genuine note of a process
// that runs the executable ends it: by SIGTERM; a stopped one that handles
// SIGTERM (as OpenVPN does) is woken to act on it; one that ignores it is killed
// once the grace has passed. Every note is gone afterwards, but one in a folder
// others may write to, which is neither believed nor touched.
TEST_F(OpenVPNRecordTest, OnlyTheNotedProcessRunningTheExecutableIsEnded)
{
    const auto field = [](int index, const std::string& value) {
        return [index, value](std::vector<std::string>& fields) { fields[index] = value; };
    };
    const auto nothing = [](std::vector<std::string>&) {};
    struct Row
    {
        const char* name;
        std::string script;      // run by /bin/sh once it has said it is ready; "": /bin/sleep 30
        const char* executable;  // what the record takes for OpenVPN; "": the program run
        std::function<void(std::vector<std::string>&)> alter;  // null: no note at all
        bool stopped;
        const char* end;  // how it ended; "": it runs on
        mode_t folderMode = 0700;
    };
    const Row rows[] = {
        {"the noted process", "", "", nothing, false, "SIGTERM"},
        {"a stopped one handling SIGTERM", "trap 'exit 7' TERM", "", nothing, true, "exit 7"},
        {"one ignoring SIGTERM", "trap '' TERM", "", nothing, false, "SIGKILL"},
        {"a later process under the same identifier", "", "", field(2, "1"), false, ""},
        {"a note of another boot", "", "", field(0, "another-boot"), false, ""},
        {"another executable", "", "/usr/bin/tail", nothing, false, ""},
        {"an identifier no process has", "", "", field(1, "4194303"), false, ""},
        {"no note at all", "", "", nullptr, false, ""},
        {"a note in a folder others may write to", "", "", nothing, false, "", 0733},
    };
    const int kGraceMs = 3000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path ready = dir / "ready";
        fs::remove(ready);
        const char* program = row.script.empty() ? "/bin/sleep" : "/bin/sh";
        Running process = row.script.empty()
                              ? Running(program, {"30"})
                              : Running(program, {"-c", row.script + "; : > " + ready.native() +
                                                          "; while :; do sleep 0.05; done"});
        ASSERT_GT(process.pid(), 0);
        const fs::path exe = "/proc/" + std::to_string(process.pid()) + "/exe";
        ASSERT_TRUE(bvTest::waitUntil([&] {
            boost::system::error_code error;
            return row.script.empty() ? fs::equivalent(exe, program, error) : fs::exists(ready);
        }, 5000));
        fs::remove(note());
        if (row.alter) {
            ASSERT_TRUE(OpenVPNRecord(dir.path(), program).note(process.pid()));
            std::vector<std::string> fields = fieldsOf(bvTest::readFile(note()));
            ASSERT_EQ(3u, fields.size());
            row.alter(fields);
            bvTest::writeFile(note(), fields[0] + " " + fields[1] + " " + fields[2] + "\n");
        }
        if (row.stopped) ::kill(process.pid(), SIGSTOP);
        ::chmod(dir.path().c_str(), row.folderMode);

        bvTest::LogCapture log;
        const OpenVPNRecord record(dir.path(), *row.executable ? row.executable : program);
        EXPECT_EQ(*row.end != 0, record.endLeftBehind(kGraceMs)) << log.dump();
        if (*row.end)
            EXPECT_EQ(row.end, process.end(5000)) << log.dump();
        else
            EXPECT_TRUE(process.alive());
        // Not believed, and not touched either, where others may write.
        EXPECT_EQ(row.folderMode != 0700 && row.alter, fs::exists(note()));
        ::chmod(dir.path().c_str(), 0700);
    }
}

// An upgrade replaces the OpenVPN executable by rename while the OpenVPN left
// behind still runs the old one, which the kernel then names "<path> (deleted)":
// it is still the noted OpenVPN and is ended. A removed program of another name
// is not taken for it.
TEST_F(OpenVPNRecordTest, AnOpenVPNWhoseExecutableWasReplacedSinceIsStillEnded)
{
    struct Row
    {
        const char* name;
        const char* run;     // the copy of /bin/sleep that runs
        const char* change;  // what becomes of it: "replaced" by rename, or "removed"
        bool ended;
    };
    const Row rows[] = {
        {"the executable replaced by an upgrade", "openvpn", "replaced", true},
        {"the executable removed", "openvpn", "removed", true},
        {"another program, removed", "other", "removed", false},
    };
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path executable = bin / "openvpn";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"openvpn", "other"}) {
            fs::remove(bin / name);
            bvTest::copyFile("/bin/sleep", bin / name);
            fs::permissions(bin / name, fs::owner_all);
        }
        Running process((bin / row.run).c_str(), {"30"});
        ASSERT_GT(process.pid(), 0);
        const fs::path exe = "/proc/" + std::to_string(process.pid()) + "/exe";
        ASSERT_TRUE(bvTest::waitUntil([&] {
            boost::system::error_code error;
            return fs::equivalent(exe, bin / row.run, error);
        }, 5000));
        ASSERT_TRUE(OpenVPNRecord(dir.path(), executable).note(process.pid()));
        if (std::string(row.change) == "replaced") {
            bvTest::copyFile("/bin/sleep", bin / "openvpn.update");
            fs::rename(bin / "openvpn.update", executable);
        } else {
            fs::remove(bin / row.run);
        }
        ASSERT_EQ((bin / row.run).native() + " (deleted)", fs::read_symlink(exe).native());

        bvTest::LogCapture log;
        EXPECT_EQ(row.ended, OpenVPNRecord(dir.path(), executable).endLeftBehind(3000)) << log.dump();
        if (row.ended)
            EXPECT_EQ("SIGTERM", process.end(5000)) << log.dump();
        else
            EXPECT_TRUE(process.alive());
    }
}

}  // namespace bvVPNOpenVPNRecordTest
