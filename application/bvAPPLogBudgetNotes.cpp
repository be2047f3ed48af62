#include "application/bvAPPLogBudgetNotes.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <sstream>

#include "components/filesystem/bvFSFolderOwnership.h"

namespace bvAPP {

namespace {

// A note is three numbers; anything longer is not one of ours.
const std::size_t kMaxNoteBytes = 128;

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LogBudgetNotes::LogBudgetNotes(boost::filesystem::path folder) : m_folder(std::move(folder)) {}

std::string LogBudgetNotes::fileNameOf(const std::string& session)
{
    const std::string prefix = "uid ";  // as bvCOR::LogSession::ofUser names a user's session
    if (session.size() <= prefix.size() || session.compare(0, prefix.size(), prefix) != 0) return "";
    const std::string uid = session.substr(prefix.size());
    if (uid.size() > 10) return "";
    for (char c : uid)
        if (!std::isdigit(static_cast<unsigned char>(c))) return "";
    return "uid-" + uid;
}

int LogBudgetNotes::folder(bool create)
{
    if (m_descriptor.valid()) return m_descriptor.get();
    // No link is followed on the way: a folder above swapped for one cannot send
    // root's notes, or its mkdir and chmod, elsewhere.
    const bvFS::Descriptor parent = bvFS::openFolderPath(m_folder.parent_path());
    if (!parent.valid()) return -1;
    const std::string name = m_folder.filename().string();
    if (create) ::mkdirat(parent.get(), name.c_str(), 0700);
    bvFS::Descriptor opened = bvFS::openFolder(parent.get(), name.c_str());
    if (!opened.valid()) return -1;
    struct stat st {};
    if (::fstat(opened.get(), &st) != 0 || st.st_uid != ::geteuid()) return -1;
    // Ours but opened wider (an older umask): closed again, through the descriptor.
    if ((st.st_mode & 077) != 0 && ::fchmod(opened.get(), 0700) != 0) return -1;
    m_descriptor = std::move(opened);
    return m_descriptor.get();
}

boost::optional<LogBudgetNotes::Note> LogBudgetNotes::read(const std::string& session)
{
    const std::string name = fileNameOf(session);
    if (name.empty()) return boost::none;
    const int dir = folder(false);
    if (dir < 0) return boost::none;
    const bvFS::Descriptor file(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) return boost::none;
    struct stat st {};
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        static_cast<std::size_t>(st.st_size) > kMaxNoteBytes)
        return boost::none;
    char text[kMaxNoteBytes + 1];
    const ssize_t size = ::read(file.get(), text, kMaxNoteBytes);
    if (size <= 0) return boost::none;
    std::istringstream in(std::string(text, static_cast<std::size_t>(size)));
    long long start = 0;
    Note note;
    if (!(in >> start >> note.bytes >> note.leftOut)) return boost::none;
    note.windowStart = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(start));
    return note;
}

bool LogBudgetNotes::write(const std::string& session, const Note& note)
{
    const std::string name = fileNameOf(session);
    if (name.empty()) return false;
    const int dir = folder(true);
    if (dir < 0) return false;
    const std::string text =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(note.windowStart.time_since_epoch()).count()) +
        " " + std::to_string(note.bytes) + " " + std::to_string(note.leftOut) + "\n";
    // Written beside it and renamed over it: a reader never sees half a note. Not
    // synced: a note lost to a power cut costs no more than one fresh budget.
    const std::string temporary = "." + name + ".new";
    const bvFS::Descriptor file(
        ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
    if (!file.valid()) return false;
    if (::fchmod(file.get(), 0600) != 0 || !writeAll(file.get(), text) ||
        ::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) {
        ::unlinkat(dir, temporary.c_str(), 0);
        return false;
    }
    return true;
}

}  // namespace bvAPP
