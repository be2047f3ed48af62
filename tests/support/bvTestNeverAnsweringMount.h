#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvTest {

// A FUSE file system whose server never answers, mounted through /dev/fuse (no
// libfuse) at `at`, in a mount namespace of its own held by a child process: only
// what joins that namespace sees it, so nothing else on the machine (a listing,
// a clean-up) can hang on it. It is mounted for `owner` with allow_other, as a
// member's own mount would be. Until it answers, the kernel shows its root as
// root's with `rootMode` (the type and the permission bits).
//
// Whatever waits on it is let go when the object goes, even when the test failed:
// the connection is aborted (every request fails), the mount detached and the
// holder ended.
class NeverAnsweringMount
{
public:
    NeverAnsweringMount(const boost::filesystem::path& at, mode_t rootMode, uid_t owner, gid_t group);
    ~NeverAnsweringMount();
    NeverAnsweringMount(const NeverAnsweringMount&) = delete;
    NeverAnsweringMount& operator=(const NeverAnsweringMount&) = delete;

    // "" once mounted, else why it is not (no FUSE here, no rights to mount).
    const std::string& failure() const { return m_failure; }
    // The namespace's file, for `nsenter --mount=`.
    std::string namespaceFile() const;

    // Runs `work` on a thread of its own inside the namespace: true when it ran and
    // ended within `limitMs`. Otherwise false; when it did not end in time the
    // connection is aborted first, which lets the thread go on and end.
    bool runInside(const std::function<void()>& work, int limitMs);

    // From now on every request to the file system fails at once.
    void abort();

private:
    pid_t m_holder = -1;
    int m_control = -1;  // closed: the holder aborts the connection and ends
    std::string m_failure;
};

}  // namespace bvTest
