#include "vpn/bvVPNStaleFolders.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "components/filesystem/bvFSFolderOwnership.h"
#include "components/filesystem/bvFSMounts.h"
#include "vpn/bvVPNEmptyAsUser.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

// How often a running emptying child is looked at.
constexpr std::chrono::milliseconds kChildPoll(20);
// Deeper than any folder an earlier layout made; each level holds a descriptor.
constexpr int kMaxDepth = 128;

// The names in the open folder (not "." and ".."); false when it cannot be read.
bool namesIn(int folder, std::vector<std::string>& names)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return true;
}

// `name` in `folder` as a path descriptor, following no link, with `st` filled,
// when it lies on `mount`, the mount of the folder walked: a member may mount a
// file system of theirs (FUSE, which may never answer) on a folder of theirs in
// a folder set aside, and what is mounted there is neither entered nor asked
// anything. Invalid otherwise, `mounted` telling whether that is why.
bvFS::Descriptor openOnMount(int folder, const std::string& name, long long mount, struct stat& st, bool& mounted)
{
    bvFS::Descriptor entry(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    mounted = entry.valid() && (mount < 0 || bvFS::mountIdOf(entry.get()) != mount);
    if (!entry.valid() || mounted || ::fstat(entry.get(), &st) != 0) return bvFS::Descriptor();
    return entry;
}

// Empties an open folder a user owns with that user's rights; true when emptied.
using EmptyAsOwner = std::function<bool(int folder, uid_t uid, gid_t gid)>;

// Root removes what is below the open folder, one entry at a time relative to
// its folder's descriptor: a link is removed as itself, a folder opened without
// following a link and left alone when it is on another mount. A folder a user
// owns is emptied with that user's rights alone: they may still reach into it
// (a descriptor kept from before it was set aside) and move in a tree of
// others' files that root must not remove for them. Counts what could not be
// removed; stops early when `abandon` is set.
void emptyAsRoot(int folder, long long mount, int depth, const std::atomic<bool>& abandon,
                 const EmptyAsOwner& asOwner, int& left)
{
    std::vector<std::string> names;
    if (depth > kMaxDepth || !namesIn(folder, names)) {
        ++left;
        return;
    }
    for (const std::string& name : names) {
        if (abandon) {
            ++left;
            return;
        }
        struct stat st {};
        bool mounted = false;
        const bvFS::Descriptor entry = openOnMount(folder, name, mount, st, mounted);
        if (!entry.valid()) {
            left += mounted;  // gone meanwhile, or it stays
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            if (::unlinkat(folder, name.c_str(), 0) != 0) ++left;
            continue;
        }
        const bvFS::Descriptor below = bvFS::openFolder(entry.get(), ".");
        if (!below.valid()) {
            ++left;
            continue;
        }
        if (st.st_uid != 0) {
            if (!asOwner(below.get(), st.st_uid, st.st_gid)) {
                ++left;
                continue;
            }
        } else {
            emptyAsRoot(below.get(), mount, depth + 1, abandon, asOwner, left);
        }
        if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) ++left;
    }
}

}  // namespace

StaleFolders::StaleFolders(boost::filesystem::path dropFolder) : m_dropFolder(std::move(dropFolder))
{
}

StaleFolders::~StaleFolders()
{
    finish(std::chrono::duration_cast<std::chrono::milliseconds>(kEndWait));
}

void StaleFolders::sweep()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finished) return;
    m_requested = true;
    if (!m_worker.joinable()) m_worker = std::thread([this] { run(); });
    m_changed.notify_all();
}

bool StaleFolders::finish(std::chrono::milliseconds limit)
{
    bool ended = true;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ended = m_changed.wait_for(lock, limit, [this] { return !m_requested && !m_busy; });
        m_finished = true;
        m_abandon = true;
        m_changed.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
    return ended;
}

void StaleFolders::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_requested || m_finished; });
        if (m_finished) return;
        m_requested = false;
        m_busy = true;
        lock.unlock();
        sweepOnce();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void StaleFolders::sweepOnce()
{
    const bvFS::Descriptor drop = bvFS::openFolder(AT_FDCWD, m_dropFolder.c_str());
    struct stat st {};
    if (!drop.valid() || ::fstat(drop.get(), &st) != 0 || st.st_uid != ::geteuid()) return;
    std::vector<std::string> names;
    if (!namesIn(drop.get(), names)) {
        BV_LOG_WARN(getLogger(), "Cannot look for folders to empty in " << m_dropFolder.native() << ": "
                                                                        << ::strerror(errno));
        return;
    }
    const long long mount = bvFS::mountIdOf(drop.get());
    for (const std::string& name : names) {
        if (m_abandon) return;
        if (name.compare(0, ::strlen(prefix()), prefix()) == 0) emptyAside(drop.get(), mount, name);
    }
}

void StaleFolders::emptyAside(int dropFolder, long long mount, const std::string& name)
{
    const boost::filesystem::path path = m_dropFolder / name;
    struct stat st {};
    bool mounted = false;
    const bvFS::Descriptor entry = openOnMount(dropFolder, name, mount, st, mounted);
    const bvFS::Descriptor folder = entry.valid() ? bvFS::openFolder(entry.get(), ".") : bvFS::Descriptor();
    if (!folder.valid()) {
        BV_LOG_WARN(getLogger(), "Cannot open " << path.native() << " to empty it: "
                                                << (mounted ? "something is mounted on it" : ::strerror(errno)));
        return;
    }
    Outcome outcome = Outcome::Failed;
    if (st.st_uid == 0) {
        BV_LOG_INFO(getLogger(), "Emptying " << path.native() << ", left by an earlier layout, as root.");
        int left = 0;
        const EmptyAsOwner asOwner = [this](int below, uid_t uid, gid_t gid) {
            const std::unique_ptr<MemberProcess> child = startEmptyingAsUser(below, uid, gid);
            return child && waitForChild(*child) == Outcome::Emptied;
        };
        emptyAsRoot(folder.get(), mount, 0, m_abandon, asOwner, left);
        outcome = left == 0 ? Outcome::Emptied : m_abandon ? Outcome::Abandoned : Outcome::Failed;
    } else {
        BV_LOG_INFO(getLogger(), "Emptying " << path.native() << ", left by an earlier layout, with the rights of uid "
                                             << st.st_uid << ".");
        const std::unique_ptr<MemberProcess> child = startEmptyingAsUser(folder.get(), st.st_uid, st.st_gid);
        if (child) outcome = waitForChild(*child);
    }
    if (outcome == Outcome::Abandoned) {
        BV_LOG_WARN(getLogger(), "Still emptying " << path.native() << " as the helper ends: left to finish, and "
                                                   << "tried again at the helper's next start.");
        return;
    }
    if (outcome == Outcome::Emptied && ::unlinkat(dropFolder, name.c_str(), AT_REMOVEDIR) == 0) return;
    BV_LOG_WARN(getLogger(), "Could not empty and remove " << path.native()
                                                           << "; it is tried again at the helper's next start.");
}

StaleFolders::Outcome StaleFolders::waitForChild(MemberProcess& child)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        int status = 0;
        if (child.waitUntil(std::chrono::steady_clock::now(), status))
            return emptiedWithStatus(status) ? Outcome::Emptied : Outcome::Failed;
        if (m_abandon) {
            // A large tree takes its time: it goes on after the helper.
            child.leave();
            return Outcome::Abandoned;
        }
        m_changed.wait_for(lock, kChildPoll);
    }
}

}  // namespace bvVPN
