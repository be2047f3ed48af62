/*
 * Stages an update package in a private request folder, incoming/<pid>-<n> below the staging
 * folder, and then moves it in one rename to the staging folder's "package". Calls go in order:
 * make, then create once per file, then handOver. Every step works relative to an open descriptor
 * and never follows a link. A folder counts as valid only when the effective user owns it and it
 * grants nothing to group or others. Request folders left by helpers that no longer run are
 * removed, and the destructor removes a request folder that was never handed over.
 */
#include "vpn/bvVPNStagingRequestFolder.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "vpn/bvVPNInstallData.h"

namespace bvVPN {

namespace {

constexpr const char* kIncoming = "incoming";
constexpr const char* kPackage = "package";

int openFolderAt(int parent, const char* name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the folder open as `folder`, but "." and "..".
std::vector<std::string> namesIn(int folder)
{
    std::vector<std::string> names;
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
    // listed and `folder` stays open. The duplicate shares the original's read offset, which is
    // why rewinddir is needed.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) return names;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcmp(entry->d_name, ".") != 0 && ::strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// The folder `name` below `parent`, opened without following a link, when it
// is root's alone (the running helper's own); else an invalid descriptor.
bvFS::Descriptor openRootsOwnFolder(int parent, const char* name)
{
    bvFS::Descriptor folder(openFolderAt(parent, name));
    struct stat st {};
    // A mode of 0700 passes; 0750 fails, because (0750 & 077) is 050.
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return bvFS::Descriptor();
    return folder;
}

// Request folders whose helper has ended: a request's folder is named after
// the helper's pid.
void removeEndedHelpersFolders(int incoming)
{
    for (const std::string& name : namesIn(incoming)) {
        // atol reads only the leading digits, so "412-3" gives pid 412, and a name without leading
        // digits gives 0 and is skipped. kill with signal 0 only tests whether the process exists.
        // Only ESRCH removes the folder, so a live process owned by someone else (EPERM) keeps its
        // folder.
        const pid_t pid = static_cast<pid_t>(::atol(name.c_str()));
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) removeTreeAt(incoming, name);
    }
}

}  // namespace

bool removeTreeAt(int parent, const std::string& name)
{
    // Unlinking a directory fails with EISDIR on Linux and EPERM on some other systems; either
    // case falls through to recursive removal. ENOENT counts as already removed.
    if (::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    const bvFS::Descriptor folder(openFolderAt(parent, name.c_str()));
    if (!folder.valid()) return false;
    // Results for the entries are ignored. If any entry remains, the final rmdir fails and the
    // call returns false.
    for (const std::string& entry : namesIn(folder.get())) removeTreeAt(folder.get(), entry);
    return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

void StagingRequestFolder::removeLeftBehind(const boost::filesystem::path& stagingFolder)
{
    // Only a folder that is root's alone is the helper's own: anything else is
    // left for the next request's make() to refuse or repair.
    const bvFS::Descriptor staging(::open(stagingFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!staging.valid() || ::fstat(staging.get(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return;
    const bvFS::Descriptor incoming = openRootsOwnFolder(staging.get(), kIncoming);
    if (incoming.valid()) removeEndedHelpersFolders(incoming.get());
}

StagingRequestFolder::~StagingRequestFolder()
{
    // The name is set only after mkdirat succeeds and is cleared by handOver, so the destructor
    // removes only a folder that this object made and did not hand over.
    if (m_incoming.valid() && !m_name.empty()) removeTreeAt(m_incoming.get(), m_name);
}

bool StagingRequestFolder::make(const boost::filesystem::path& stagingFolder, std::string& reason)
{
    // The counter is shared by every instance and is atomic, so concurrent requests in one process
    // get different names: pid 412's second request is "412-2".
    static std::atomic<unsigned long> requests{0};
    if (!InstallData::ensurePrivateFolder(stagingFolder, reason)) return false;
    m_staging = bvFS::Descriptor(::open(stagingFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // EEXIST is accepted because incoming persists between requests. An existing folder might not
    // be the helper's, so the next line checks its owner and mode.
    if (!m_staging.valid() || (::mkdirat(m_staging.get(), kIncoming, 0700) != 0 && errno != EEXIST)) {
        reason = "cannot make the staging folder";
        return false;
    }
    m_incoming = openRootsOwnFolder(m_staging.get(), kIncoming);
    if (!m_incoming.valid()) {
        reason = "the staging folder's incoming folder is not root's alone";
        return false;
    }
    removeEndedHelpersFolders(m_incoming.get());
    const std::string name = std::to_string(::getpid()) + "-" + std::to_string(++requests);
    // EEXIST is not tolerated here: a folder with the same name refuses the request instead of
    // being reused.
    if (::mkdirat(m_incoming.get(), name.c_str(), 0700) != 0) {
        reason = std::string("cannot make a staging folder: ") + ::strerror(errno);
        return false;
    }
    m_name = name;
    m_folder = bvFS::Descriptor(openFolderAt(m_incoming.get(), name.c_str()));
    if (!m_folder.valid()) {
        reason = "cannot open the request's staging folder";
        return false;
    }
    return true;
}

bvFS::Descriptor StagingRequestFolder::create(const std::string& name, mode_t mode, std::string& reason)
{
    // The loop replaces `folder` as it walks down, so it starts from a duplicate and m_folder
    // itself stays open.
    bvFS::Descriptor folder(::fcntl(m_folder.get(), F_DUPFD_CLOEXEC, 0));
    std::string::size_type start = 0;
    // Each slash-separated part but the last is made with 0700 (or reused) and opened without
    // following links. For example, "installer/bin/x" makes installer, then bin, and then creates
    // x in bin.
    for (std::string::size_type slash; folder.valid() && (slash = name.find('/', start)) != std::string::npos;
         start = slash + 1) {
        const std::string part = name.substr(start, slash - start);
        if (::mkdirat(folder.get(), part.c_str(), 0700) != 0 && errno != EEXIST) folder = bvFS::Descriptor();
        if (folder.valid()) folder = bvFS::Descriptor(openFolderAt(folder.get(), part.c_str()));
    }
    bvFS::Descriptor file;
    if (folder.valid())
        file = bvFS::Descriptor(::openat(folder.get(), name.substr(start).c_str(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    // The umask may strip bits from the mode at creation; fchmod sets exactly `mode`.
    if (!file.valid() || ::fchmod(file.get(), mode) != 0) {
        reason = "cannot stage the package file " + name;
        return bvFS::Descriptor();
    }
    return file;
}

bool StagingRequestFolder::handOver(std::string& reason)
{
    // renameat cannot replace a non-empty directory, so the previous package is removed first; if
    // that fails, nothing is moved.
    if (!m_folder.valid() || !removeTreeAt(m_staging.get(), kPackage) ||
        ::renameat(m_incoming.get(), m_name.c_str(), m_staging.get(), kPackage) != 0) {
        reason = "cannot hand the staged package on";
        return false;
    }
    // The folder now lives on as "package", so the destructor must not remove it. fsync on the
    // staging folder flushes the rename.
    m_name.clear();
    ::fsync(m_staging.get());
    return true;
}

}  // namespace bvVPN
