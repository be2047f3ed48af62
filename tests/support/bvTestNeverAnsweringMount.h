#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvTest {

// A FUSE file system whose server never answers, mounted through /dev/fuse (no
// libfuse) at `at`, in a mount namespace of its own held by a child process: only
// what joins that namespace sees it, so nothing else on the machine (a listing,
// a clean-up) can hang on it. It is mounted for `owner`, as a member's own mount
// would be: with allow_other unless told otherwise. Until it answers, the kernel
// shows its root as root's with `rootMode` (the type and the permission bits).
//
// By default its server reads nothing: a request waits to be read, and a fatal
// signal still ends whoever asked. One that reads its requests answers the
// kernel's greeting and then reads every request and answers none: whoever
// asked then waits in the kernel past any signal, SIGKILL too, until the
// connection is aborted, as with a member's own server that stopped answering.
//
// Whatever waits on it is let go when the object goes, even when the test failed:
// the connection is aborted (every request fails), the mount detached and the
// holder ended.
class NeverAnsweringMount
{
public:
    struct Server
    {
        bool allowOther = true;      // false: only `owner`'s own processes may enter
        bool readsRequests = false;  // see above
    };

    NeverAnsweringMount(const boost::filesystem::path& at, mode_t rootMode, uid_t owner, gid_t group)
        : NeverAnsweringMount(at, rootMode, owner, group, Server())
    {
    }
    NeverAnsweringMount(const boost::filesystem::path& at, mode_t rootMode, uid_t owner, gid_t group,
                        const Server& server);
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

    // For a server that reads its requests: true once it has read one (besides
    // the greeting) that it will never answer; false when none came in `limitMs`.
    bool waitForRequest(int limitMs);

private:
    pid_t m_holder = -1;
    int m_control = -1;  // closed: the holder aborts the connection and ends
    int m_requests = -1;  // a byte for every request the holder has read
    std::string m_failure;
};

}  // namespace bvTest
