#pragma once

// The install tool run on "/" as pkexec runs it, without touching the machine:
// in a mount namespace of the test's own, the folders an install writes below
// "/" (/etc with its groups and units, /var with the helper's cache and state,
// and the install prefix) are overlays whose changes land in folders of the
// test's, kept from one run to the next, and systemd is out of sight. The
// system starts without anything of this product the machine has installed
// (a helper, its data and units, its cache, staging and state, a client, the
// socket group, a lab's state), so that a test sees only what it set up.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "tests/application/bvAPPFuseTree.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestPinnedProcess.h"

namespace bvAPPTest {

class PrivateSystem
{
public:
    explicit PrivateSystem(const boost::filesystem::path& prefix) : m_folders{"/etc", "/var", prefix}
    {
        // A user can set none up: the fixture holding one is built, and its test skips for want of root.
        if (::geteuid() != 0) return;
        for (std::size_t i = 0; i < m_folders.size(); ++i) {
            const boost::filesystem::path layer = m_layers / std::to_string(i);
            boost::filesystem::create_directories(layer / "work");
            boost::filesystem::create_directories(layer / "upper");
            // The overlay's top folder shows the upper folder's owner and mode.
            takeOwnerAndMode(m_folders[i], layer / "upper");
        }
        for (const boost::filesystem::path& installed : productPaths(prefix)) whiteOut(installed);
        for (const char* groups : {"/etc/group", "/etc/gshadow"}) dropGroup(groups, "brevanto");
    }

    // What an install of this product, and a lab on this machine, leave below
    // "/": a client installed with the prefix `prefix`, or with the prefixes a
    // build is usually configured with.
    static std::vector<boost::filesystem::path> productPaths(const boost::filesystem::path& prefix)
    {
        std::vector<boost::filesystem::path> paths{
            "/etc/systemd/system/com.brevanto.TarrokService.socket",
            "/etc/systemd/system/com.brevanto.TarrokService.service",
            "/etc/systemd/system/sockets.target.wants/com.brevanto.TarrokService.socket",
            "/var/cache/com.brevanto.bv0212",
            "/var/lib/com.brevanto.TarrokService",
            "/var/lib/brevanto-lab",
        };
        for (const boost::filesystem::path& installed : {prefix, boost::filesystem::path("/usr/local"),
                                                          boost::filesystem::path("/usr")}) {
            for (const char* below : {"bin/BrevantoVPN", "libexec/brevanto-vpn", "share/brevanto-vpn",
                                      "share/polkit-1/actions/com.brevanto.vpn.install-helper.policy"})
                paths.push_back(installed / below);
        }
        return paths;
    }

    // Where what a run wrote at the system path `path` is kept; empty when no
    // overlay holds that path.
    boost::filesystem::path written(const boost::filesystem::path& path) const
    {
        for (std::size_t i = m_folders.size(); i-- > 0;) {
            const boost::filesystem::path relative = path.lexically_relative(m_folders[i]);
            if (!relative.empty() && *relative.begin() != "..")
                return m_layers / std::to_string(i) / "upper" / relative;
        }
        return {};
    }

    // The file `path` as a run sees it: what a run wrote there, else the
    // machine's, "" when hidden or missing.
    std::string contents(const boost::filesystem::path& path) const
    {
        const boost::filesystem::path upper = written(path);
        struct stat st {};
        if (!upper.empty() && ::lstat(upper.c_str(), &st) == 0)
            return S_ISREG(st.st_mode) ? bvTest::readFile(upper) : std::string();
        return bvTest::readFile(path);
    }

    // Folders a run does not see (an empty folder in their place).
    void hide(const boost::filesystem::path& folder) { m_hidden.push_back(folder); }
    // A member's FUSE mount on `folder`, served while the command runs.
    void mountFuse(FuseTree* tree, const boost::filesystem::path& folder, uid_t owner)
    {
        m_fuse = tree;
        m_fuseFolder = folder;
        m_fuseOwner = owner;
    }

    ~PrivateSystem() { release(); }
    PrivateSystem(const PrivateSystem&) = delete;
    PrivateSystem& operator=(const PrivateSystem&) = delete;

    // Keeps the private system up, as run() sets it up, in a process of its own
    // until release(), so that programs started one after another, and left
    // running, share it. The command prefix that runs a program in it; empty
    // when it could not be set up within `timeoutMs`.
    std::vector<std::string> hold(int timeoutMs = 30000)
    {
        release();
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return {};
        m_holder = ::fork();
        if (m_holder == 0) {
            ::setpgid(0, 0);
            ::_exit(enterAndRun(
                [&] {
                    if (::write(ready[1], "up", 2) != 2) return 1;
                    for (;;) ::pause();
                },
                m_layers / "holder.out"));
        }
        ::close(ready[1]);
        if (m_holder > 0) ::setpgid(m_holder, m_holder);
        pollfd answer{ready[0], POLLIN, 0};
        char said[2] = {};
        const bool up = m_holder > 0 && ::poll(&answer, 1, timeoutMs) == 1 && ::read(ready[0], said, 2) == 2;
        ::close(ready[0]);
        // Opened while the holder, a child not yet reaped, still has its number.
        const std::string space = "/proc/" + std::to_string(m_holder) + "/ns/mnt";
        if (up) m_space = ::open(space.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_space < 0) {
            release();
            return {};
        }
        return {"/usr/bin/nsenter", "--mount=" + space, "--"};
    }

    // Ends every process in the held private system (what a test started in
    // it and left): nothing of it outlives the test, and nothing else is ended.
    // The namespace is named by the descriptor held since hold(), not by its
    // number: once the namespace is gone, the kernel gives that number to the
    // next one made, another test's or any program's. The holder goes first,
    // so that nothing enters through its /proc entry meanwhile.
    void release()
    {
        if (m_holder <= 0) return;
        ::kill(-m_holder, SIGKILL);  // a child not yet reaped: its group is still its own
        if (m_space >= 0 && !bvTest::endEveryProcessIn(m_space, "mnt"))
            std::fprintf(stderr, "processes of a private system did not end\n");
        ::waitpid(m_holder, nullptr, 0);
        m_holder = -1;
        if (m_space >= 0) ::close(m_space);
        m_space = -1;
    }

    // Runs `command` in the namespace with `environment` added, for at most
    // `timeoutMs`; status 90 and up: the namespace could not be set up.
    Outcome run(const std::vector<std::string>& command,
                const std::vector<std::pair<std::string, std::string>>& environment = {}, int timeoutMs = 60000)
    {
        return runInside(
            [&] {
                std::vector<std::string> arguments = command;
                std::vector<char*> argv;
                for (std::string& a : arguments) argv.push_back(a.data());
                argv.push_back(nullptr);
                for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
                ::execv(argv[0], argv.data());
                return 127;
            },
            timeoutMs);
    }

    // Runs `inside` in a process of its own in the namespace; its result is
    // the status.
    Outcome runInside(const std::function<int()>& inside, int timeoutMs = 60000)
    {
        const boost::filesystem::path outputFile = m_layers / "command.out";
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) ::_exit(enterAndRun(inside, outputFile));
        return awaitCaptured(pid, outputFile, timeoutMs);
    }

private:
    static void takeOwnerAndMode(const boost::filesystem::path& from, const boost::filesystem::path& to)
    {
        struct stat st {};
        if (::lstat(from.c_str(), &st) != 0) return;
        ::lchown(to.c_str(), st.st_uid, st.st_gid);
        if (!S_ISLNK(st.st_mode)) ::chmod(to.c_str(), st.st_mode & 07777);
    }

    // Makes what the machine has at `path`, when an overlay holds it, unseen in
    // the private system: a file is absent (a whiteout, a character device 0:0,
    // in the upper folder), a folder empty (opaque), so that a test can still
    // put files below it. The folders above show the machine's owners and modes.
    // The machine's account tools lock a file by making "<file>.lock" beside it.
    // Seen through the overlay, another test's useradd at the same moment would
    // make groupadd in here give up ("cannot lock /etc/group"): whatever lock the
    // machine has or makes is hidden. Made again before each run, since a lock
    // made and removed in here may take the hiding with it.
    bool hideMachineAccountLocks() const
    {
        for (const char* file : {"passwd", "shadow", "group", "gshadow", "subuid", "subgid"}) {
            const boost::filesystem::path upper = written(boost::filesystem::path("/etc") / (std::string(file) + ".lock"));
            if (::mknod(upper.c_str(), S_IFCHR | 0000, makedev(0, 0)) != 0 && errno != EEXIST) return false;
        }
        return true;
    }

    void whiteOut(const boost::filesystem::path& path)
    {
        const boost::filesystem::path upper = written(path);
        struct stat machine {};
        struct stat st {};
        if (upper.empty() || ::lstat(path.c_str(), &machine) != 0 || ::lstat(upper.c_str(), &st) == 0) return;
        std::vector<boost::filesystem::path> missing;
        for (boost::filesystem::path folder = path.parent_path(); !boost::filesystem::exists(written(folder));
             folder = folder.parent_path())
            missing.push_back(folder);
        for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
            boost::filesystem::create_directory(written(*folder));
            takeOwnerAndMode(*folder, written(*folder));
        }
        const bool hidden =
            S_ISDIR(machine.st_mode)
                ? ::mkdir(upper.c_str(), 0755) == 0 && ::setxattr(upper.c_str(), "trusted.overlay.opaque", "y", 1, 0) == 0
                : ::mknod(upper.c_str(), S_IFCHR | 0000, makedev(0, 0)) == 0;
        if (!hidden) throw std::runtime_error("cannot hide " + path.string() + " in the private system");
        if (S_ISDIR(machine.st_mode)) takeOwnerAndMode(path, upper);
    }

    // The machine's group file without the group `name`, when it has it.
    void dropGroup(const boost::filesystem::path& file, const std::string& name)
    {
        std::istringstream lines(bvTest::readFile(file));
        std::string kept;
        bool dropped = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(name + ":", 0) == 0)
                dropped = true;
            else
                kept += line + "\n";
        }
        if (!dropped) return;
        bvTest::writeFile(written(file), kept);
        takeOwnerAndMode(file, written(file));
    }

    // In the child: its own mounts, then `inside` in a grandchild while the
    // child serves the FUSE mount, if any; the grandchild's status is the child's.
    int enterAndRun(const std::function<int()>& inside, const boost::filesystem::path& outputFile)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return 90;
        if (!hideMachineAccountLocks()) return 95;
        for (std::size_t i = 0; i < m_folders.size(); ++i) {
            const boost::filesystem::path layer = m_layers / std::to_string(i);
            const std::string options = "lowerdir=" + m_folders[i].string() + ",upperdir=" +
                                        (layer / "upper").string() + ",workdir=" + (layer / "work").string();
            if (::mount("overlay", m_folders[i].c_str(), "overlay", 0, options.c_str()) != 0) return 91;
        }
        std::vector<boost::filesystem::path> hidden = m_hidden;
        if (boost::filesystem::is_directory("/run/systemd")) hidden.push_back("/run/systemd");  // no systemctl
        for (const boost::filesystem::path& folder : hidden) {
            if (!boost::filesystem::is_directory(folder)) continue;  // below a folder hidden before
            if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0) return 92;
        }
        if (m_fuse && !m_fuse->mount(m_fuseFolder.string(), m_fuseOwner)) return 93;
        const pid_t child = ::fork();
        if (child < 0) return 94;
        if (child == 0) {
            const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            ::_exit(inside());
        }
        int status = 0;
        bool reaped = false;
        if (m_fuse) m_fuse->serveUntil([&] { return reaped = reaped || ::waitpid(child, &status, WNOHANG) == child; });
        if (!reaped) ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // On /run: the layers may not lie below a folder they overlay (/var, /usr).
    bvTest::RootOnlyDir m_layers{"bvapp-private-system", "/run"};
    std::vector<boost::filesystem::path> m_folders;
    std::vector<boost::filesystem::path> m_hidden;
    pid_t m_holder = -1;
    int m_space = -1;  // the held namespace, open from hold() to release()
    FuseTree* m_fuse = nullptr;
    boost::filesystem::path m_fuseFolder;
    uid_t m_fuseOwner = 0;
};

}  // namespace bvAPPTest
