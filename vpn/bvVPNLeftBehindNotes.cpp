/*
 * Walks a state folder for note files whose names start with a given prefix but not with
 * skipPrefix, and handles each one. A note is opened by name relative to the folder descriptor
 * without following links. It must be root's regular file, and it is locked with a non-blocking
 * exclusive flock. After locking, the name must still refer to the same inode. The note is then
 * read within maxBytes and passed to the callback, and it is removed only when the callback
 * returns true. The second overload serves callbacks that do not need the name.
 */
#include "vpn/bvVPNLeftBehindNotes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <boost/filesystem/operations.hpp>

#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

struct Descriptor
{
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// Reads, uses and removes one note under its lock. Opened first and locked
// through that descriptor; then it must still be the file of that name, since
// a script that held the lock may have removed it or renamed a newer one over it.
void dealWithNote(int folder, const boost::filesystem::path& path, const LeftBehindNotes& notes,
                  const std::function<bool(const std::string&, const std::string&)>& use)
{
    const std::string name = path.filename().native();
    // The note is opened by its bare name relative to the folder descriptor, so each note is
    // looked up in the folder that was opened.
    const Descriptor note(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (note.fd < 0) return;
    struct stat opened {};
    if (::fstat(note.fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != 0) return;
    // Non-blocking: a note a script still holds is skipped and left for a later pass, instead of
    // stalling the walk.
    if (::flock(note.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            BV_LOG_INFO(getLogger(), "Leaving " << path.native() << " to the script of OpenVPN's that holds it.");
        else
            BV_LOG_ERROR(getLogger(), notes.readFailure << "cannot lock " << path.native());
        return;
    }
    struct stat named {};
    // A name that is gone, or now refers to another inode, leaves the note alone; the lock held
    // belongs to a file that is no longer under that name.
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino)
        return;
    std::string contents;
    std::string reason;
    if (!InstallData::readOpenedFile(note.fd, path, notes.maxBytes, contents, reason)) {
        BV_LOG_ERROR(getLogger(), notes.readFailure << reason);
        return;
    }
    // A false from use keeps the note for a later pass.
    if (use(name, contents)) ::unlinkat(folder, name.c_str(), 0);
}

}  // namespace

void forEachLeftBehindNote(const boost::filesystem::path& stateFolder, const LeftBehindNotes& notes,
                           const std::function<bool(const std::string& name, const std::string& contents)>& use)
{
    const Descriptor folder(::open(stateFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0) return;
    boost::system::error_code ec;
    // The error_code overloads keep the walk from throwing; it stops at the first error.
    for (boost::filesystem::directory_iterator it(stateFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        // An empty skipPrefix excludes nothing, since an empty prefix would match every name.
        if (!startsWith(name, notes.prefix) || (!notes.skipPrefix.empty() && startsWith(name, notes.skipPrefix)))
            continue;
        dealWithNote(folder.fd, it->path(), notes, use);
    }
}

void forEachLeftBehindNote(const boost::filesystem::path& stateFolder, const LeftBehindNotes& notes,
                           const std::function<bool(const std::string& contents)>& use)
{
    // Drops the name and passes only the contents, with the same removal rule.
    forEachLeftBehindNote(stateFolder, notes,
                          [&use](const std::string&, const std::string& contents) { return use(contents); });
}

}  // namespace bvVPN
