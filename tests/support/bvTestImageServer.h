#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvTest {

// A member's own FUSE file system that holds one file, "image" (read-only, the
// bytes of `image`), mounted at `at` for `owner` with allow_other, as a member
// may mount it where the machine's fuse.conf says user_allow_other: root's loop
// device can then read it. It lives in a mount namespace of its own, held by
// its server's process, which serves with the owner's uid and nothing of the
// test's; only what joins that namespace sees it. Its file is served without
// the page cache (direct I/O), so every read of it asks the server.
//
// Once told, the server stops answering reads: whoever reads then waits in the
// kernel past any signal, as with a member's server that stopped answering.
// When the object goes, even when the test failed, the connection is aborted
// (every request fails at once), the mount detached and the server ended.
class ImageServer
{
public:
    ImageServer(const boost::filesystem::path& at, const boost::filesystem::path& image, uid_t owner, gid_t group);
    ~ImageServer();
    ImageServer(const ImageServer&) = delete;
    ImageServer& operator=(const ImageServer&) = delete;

    // "" once mounted, else why it is not.
    const std::string& failure() const { return m_failure; }
    // The namespace's file, for `nsenter --mount=`.
    std::string namespaceFile() const;
    // The server's process.
    pid_t pid() const { return m_server; }

    // From now on reads are read and never answered.
    void stopAnsweringReads();
    // True once a read came that will not be answered; false when none came in `limitMs`.
    bool waitForUnansweredRead(int limitMs);

    // Ends the server: every request fails from now on.
    void end();

private:
    pid_t m_server = -1;
    int m_control = -1;  // a byte: stop answering reads; closed: end
    int m_unanswered = -1;  // a byte for every read left unanswered
    std::string m_failure;
};

// The image file `image` (below the namespace's mounts) attached by root as a
// read-only loop device and its ext4 file system mounted at `at`
// (ro,nosuid,nodev), inside the mount namespace `namespaceFile`, as a desktop's
// image mounter does on a member's behalf: `losetup` and `mount` run inside it.
// Both are undone when the object goes, even when the test failed: the mount is
// detached, and with it the loop device (loop devices are the machine's), which
// is let go as soon as it is mounted and so freed with the mount even when the
// test itself dies.
class AttachedImage
{
public:
    AttachedImage(const std::string& namespaceFile, const boost::filesystem::path& image,
                  const boost::filesystem::path& at);
    ~AttachedImage();
    AttachedImage(const AttachedImage&) = delete;
    AttachedImage& operator=(const AttachedImage&) = delete;

    const std::string& failure() const { return m_failure; }
    const std::string& device() const { return m_device; }
    // The namespace, held open by this object, for `nsenter --mount=`: it
    // outlives the server that made it.
    std::string namespaceFile() const;
    // Lets go of the loop device's cached blocks: what is read next comes from the image.
    bool dropCache() const;

private:
    int m_space = -1;  // the namespace, held open
    boost::filesystem::path m_at;
    std::string m_device;
    bool m_mounted = false;
    std::string m_failure;
};

// Runs `argv` (a program's absolute path first) and returns its exit status and
// standard output; -1 when it did not end within `limitMs` (it is killed then).
int runProgram(const std::vector<std::string>& argv, std::string& output, int limitMs = 20000);

}  // namespace bvTest
