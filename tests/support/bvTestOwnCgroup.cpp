#include "tests/support/bvTestOwnCgroup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/support/bvTestPinnedProcess.h"
#include "tests/support/bvTestWait.h"

namespace bvTest {

namespace fs = boost::filesystem;

namespace {

// Where this process's own cgroup v2 folder is, "" when there is no cgroup v2
// file system mounted here (or this process is in none of its cgroups).
fs::path ownCgroupFolder()
{
    std::ifstream cgroups("/proc/self/cgroup");
    std::string own;
    for (std::string line; std::getline(cgroups, line);)
        if (line.rfind("0::", 0) == 0) own = line.substr(3);
    if (own.empty()) return fs::path();
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        // id parent major:minor root mount-point options [tags] - type source options
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos) continue;
        std::istringstream tail(line.substr(separator + 3));
        std::string type;
        tail >> type;
        if (type != "cgroup2") continue;
        std::istringstream head(line.substr(0, separator));
        std::string id, parent, device, root, mountPoint;
        head >> id >> parent >> device >> root >> mountPoint;
        if (root != "/" && own.rfind(root, 0) != 0) continue;
        const std::string below = root == "/" ? own : own.substr(root.size());
        return fs::path(mountPoint) / below;
    }
    return fs::path();
}

bool writeText(const fs::path& file, const std::string& text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

}  // namespace

OwnCgroup::OwnCgroup()
{
    const fs::path parent = ownCgroupFolder();
    if (parent.empty()) {
        m_failure = "no cgroup v2 file system holds this process";
        return;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 8 && m_folder.empty(); ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "bvtest-%d-%08x", static_cast<int>(::getpid()), random());
        const fs::path folder = parent / name;
        if (::mkdir(folder.c_str(), 0755) == 0) {
            m_folder = folder;
        } else if (errno != EEXIST) {
            m_failure = "cannot make a cgroup in " + parent.native() + ": " + std::strerror(errno);
            return;
        }
    }
    if (m_folder.empty()) m_failure = "no free cgroup name in " + parent.native();
}

OwnCgroup::~OwnCgroup()
{
    if (m_folder.empty()) return;
    if (!endAll())
        std::fprintf(stderr, "processes in %s did not end\n", m_folder.c_str());
    // Refused while the last of them is still leaving.
    if (!waitUntil([&] { return ::rmdir(m_folder.c_str()) == 0 || errno == ENOENT; }, 10000))
        std::fprintf(stderr, "cannot remove %s: %s\n", m_folder.c_str(), std::strerror(errno));
}

std::vector<std::string> OwnCgroup::joinPrefix() const
{
    if (m_folder.empty()) return {};
    // Reached through this process's root: a command that enters a mount
    // namespace first (ip netns exec mounts a /sys of its own) still finds it.
    const std::string procs = "/proc/" + std::to_string(::getpid()) + "/root" + (m_folder / "cgroup.procs").native();
    return {"/bin/sh", "-c", "echo $$ > \"$0\" && exec \"$@\"", procs};
}

std::vector<pid_t> OwnCgroup::listed() const
{
    std::vector<pid_t> pids;
    std::ifstream procs((m_folder / "cgroup.procs").native());
    for (pid_t pid; procs >> pid;) pids.push_back(pid);
    return pids;
}

bool OwnCgroup::populated() const
{
    std::ifstream events((m_folder / "cgroup.events").native());
    for (std::string line; std::getline(events, line);)
        if (line == "populated 1") return true;
    return false;
}

bool OwnCgroup::endAll(int limitMs)
{
    if (m_folder.empty()) return true;
    if (writeText(m_folder / "cgroup.kill", "1")) return waitUntil([&] { return !populated(); }, limitMs);
    // A kernel without cgroup.kill: each process listed is one of ours, while
    // it is still listed once pinned (a number listed may have been handed on).
    return waitUntil(
        [&] {
            signalListed([&] { return listed(); }, SIGKILL);
            return !populated();
        },
        limitMs);
}

}  // namespace bvTest
