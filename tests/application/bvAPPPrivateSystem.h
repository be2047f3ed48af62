#pragma once

// The install tool run on "/" as pkexec runs it, without touching the machine:
// in a mount namespace of the test's own, the folders an install writes below
// "/" (/etc with its groups and units, /var/cache and the install prefix) are
// overlays whose changes land in folders of the test's, kept from one run to
// the next, and systemd is out of sight.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "tests/application/bvAPPFuseTree.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestClientPaths.h"

namespace bvAPPTest {

class PrivateSystem
{
public:
    explicit PrivateSystem(const boost::filesystem::path& prefix) : m_folders{"/etc", "/var/cache", prefix}
    {
        for (std::size_t i = 0; i < m_folders.size(); ++i) {
            const boost::filesystem::path layer = m_layers / std::to_string(i);
            boost::filesystem::create_directories(layer / "work");
            boost::filesystem::create_directories(layer / "upper");
            // The overlay's top folder shows the upper folder's owner and mode.
            struct stat st {};
            ::stat(m_folders[i].c_str(), &st);
            ::chown((layer / "upper").c_str(), st.st_uid, st.st_gid);
            ::chmod((layer / "upper").c_str(), st.st_mode & 07777);
        }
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

    // Folders a run does not see (an empty folder in their place).
    void hide(const boost::filesystem::path& folder) { m_hidden.push_back(folder); }
    // A member's FUSE mount on `folder`, served while the command runs.
    void mountFuse(FuseTree* tree, const boost::filesystem::path& folder, uid_t owner)
    {
        m_fuse = tree;
        m_fuseFolder = folder;
        m_fuseOwner = owner;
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
    // In the child: its own mounts, then `inside` in a grandchild while the
    // child serves the FUSE mount, if any; the grandchild's status is the child's.
    int enterAndRun(const std::function<int()>& inside, const boost::filesystem::path& outputFile)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return 90;
        for (std::size_t i = 0; i < m_folders.size(); ++i) {
            const boost::filesystem::path layer = m_layers / std::to_string(i);
            const std::string options = "lowerdir=" + m_folders[i].string() + ",upperdir=" +
                                        (layer / "upper").string() + ",workdir=" + (layer / "work").string();
            if (::mount("overlay", m_folders[i].c_str(), "overlay", 0, options.c_str()) != 0) return 91;
        }
        std::vector<boost::filesystem::path> hidden = m_hidden;
        if (boost::filesystem::is_directory("/run/systemd")) hidden.push_back("/run/systemd");  // no systemctl
        for (const boost::filesystem::path& folder : hidden) {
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

    bvTest::RootOnlyDir m_layers{"bvapp-private-system"};
    std::vector<boost::filesystem::path> m_folders;
    std::vector<boost::filesystem::path> m_hidden;
    FuseTree* m_fuse = nullptr;
    boost::filesystem::path m_fuseFolder;
    uid_t m_fuseOwner = 0;
};

}  // namespace bvAPPTest
