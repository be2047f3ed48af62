#include "vpn/bvVPNGivenUpRecord.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace bvVPN {

namespace {

struct Child
{
    ProcessIdentity process;
    uid_t member;
};

// Held while the record is read and rewritten: helpers of two lives (one
// ending, the next starting) must not each drop the other's addition. Only
// root can open the folder, and root holds it for a read and a small write.
class FolderLock
{
public:
    explicit FolderLock(int folder) : m_folder(folder)
    {
        while (::flock(m_folder, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() { ::flock(m_folder, LOCK_UN); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_folder;
};

// "<boot> <pid> <start time> <uid>"; false for anything else.
bool parseLine(const std::string& line, Child& child)
{
    const std::size_t last = line.rfind(' ');
    if (last == std::string::npos || last + 1 >= line.size() ||
        line.find_first_not_of("0123456789", last + 1) != std::string::npos || line.size() - last > 11)
        return false;
    const unsigned long long member = std::stoull(line.substr(last + 1));
    if (member >= static_cast<uid_t>(-1)) return false;
    child.member = static_cast<uid_t>(member);
    return ProcessIdentity::parse(line.substr(0, last), child.process);
}

// The children noted, at most kMaxChildren of them; a record that is not
// root's own regular file counts as empty (and is replaced at the next write).
std::vector<Child> readChildren(int folder)
{
    std::vector<Child> children;
    const bvFS::Descriptor file(
        ::openat(folder, GivenUpRecord::fileName(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return children;
    std::string text(GivenUpRecord::kMaxBytes, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t n = ::read(file.get(), &text[length], text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        length += static_cast<std::size_t>(n);
    }
    text.resize(length);
    std::istringstream lines(text);
    Child child{};
    for (std::string line; children.size() < GivenUpRecord::kMaxChildren && std::getline(lines, line);)
        if (parseLine(line, child)) children.push_back(child);
    return children;
}

bool writeChildren(int folder, const std::vector<Child>& children, std::string& reason)
{
    std::string text;
    for (const Child& child : children) text += child.process.text() + " " + std::to_string(child.member) + "\n";
    return bvFS::writeFileAtomicallyAt(folder, GivenUpRecord::fileName(), text, 0600, &reason);
}

// Drops the children that have ended (or run in an earlier boot): true when
// any was dropped.
bool dropEnded(std::vector<Child>& children)
{
    const std::size_t before = children.size();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const Child& child) { return !child.process.stillRuns(); }),
                   children.end());
    return children.size() != before;
}

}  // namespace

std::unique_ptr<GivenUpRecord> GivenUpRecord::open(const boost::filesystem::path& folder, std::string& reason)
{
    bvFS::Descriptor opened = bvFS::openRootOnlyFolder(folder, true, reason);
    if (!opened.valid()) return nullptr;
    // No one else may even open it: a member holding the folder's lock would
    // hold up every helper.
    if (::fchmod(opened.get(), 0700) != 0) {
        reason = "cannot close " + folder.native() + " to others: " + ::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<GivenUpRecord>(new GivenUpRecord(std::move(opened)));
}

bool GivenUpRecord::add(pid_t pid, uid_t member, std::string& reason)
{
    Child child{{}, member};
    if (!ProcessIdentity::of(pid, child.process)) {
        reason = "it has ended";
        return false;
    }
    const FolderLock lock(m_folder.get());
    std::vector<Child> children = readChildren(m_folder.get());
    dropEnded(children);
    if (children.size() >= kMaxChildren) {
        reason = "the record is full";
        return false;
    }
    children.push_back(child);
    return writeChildren(m_folder.get(), children, reason);
}

bool GivenUpRecord::holdsOneOf(uid_t member)
{
    const FolderLock lock(m_folder.get());
    std::vector<Child> children = readChildren(m_folder.get());
    std::string ignored;  // not written now, it is tried again next time
    if (dropEnded(children)) writeChildren(m_folder.get(), children, ignored);
    return std::any_of(children.begin(), children.end(), [member](const Child& child) { return child.member == member; });
}

}  // namespace bvVPN
