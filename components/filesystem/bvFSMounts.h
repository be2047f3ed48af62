#pragma once

#include <functional>
#include <string>

namespace bvFS {

// What root may believe of a file system, learnt from the kernel's own tables
// alone. A member can mount a FUSE file system on a folder of theirs: its owners
// and modes are whatever the member's daemon answers, and any question put to it
// (stat, statfs, open, chown) may wait for an answer that never comes. So a part
// of a path is opened as a path descriptor (O_PATH|O_NOFOLLOW, which asks the
// file system nothing), checked here, and only then used.

// Where a descriptor's mount id comes from: statx gives it from Linux 5.8 on;
// before that /proc/thread-self/fdinfo does.
enum class MountIdRoad
{
    Statx,
    FdInfo,
};

// The id of the mount the open descriptor `fd` is on, by `road`, without asking
// its file system: -1 when that road does not tell.
long long mountIdBy(MountIdRoad road, int fd);

// The id by statx where the kernel gives it, else by fdinfo; -1 when neither does.
long long mountIdOf(int fd);

// While it lives, mountIdOf asks `reader` instead, on the thread that made it and
// no other: tests take the older kernels' road with it, or act between a check
// and the use of what was checked.
class MountIdReaderOverride
{
public:
    explicit MountIdReaderOverride(std::function<long long(int fd)> reader);
    ~MountIdReaderOverride();
    MountIdReaderOverride(const MountIdReaderOverride&) = delete;
    MountIdReaderOverride& operator=(const MountIdReaderOverride&) = delete;

private:
    std::function<long long(int)> m_previous;
};

// Whether members may mount file systems of `type`, as mountinfo names it: FUSE
// of every kind ("fuse", "fuseblk", "fuse.sshfs", ...).
bool isMemberMountable(const std::string& type);

// Follows a walk from folder to folder, one descriptor at a time, and admits each
// part only on a file system root may believe.
class MountWalk
{
public:
    // Checks the path descriptor `fd` of the walk's next part (`shown` in the
    // reason), before anything else is asked of it: false, with the reason, when
    // its file system is one members may mount, or its mount cannot be told.
    bool admit(int fd, const std::string& shown, std::string& reason);
    // Whether the part admitted last is the root of another mount than the part
    // admitted before it: something is mounted where the walk just went. The part
    // before must still be open then, so that its mount's id is not another's.
    bool atMountRoot() const { return m_atMountRoot; }

private:
    // The type of the mount `id`, "" when /proc/thread-self/mountinfo lists none.
    static std::string typeOf(long long id);

    long long m_lastId = -1;
    bool m_atMountRoot = false;
};

}  // namespace bvFS
