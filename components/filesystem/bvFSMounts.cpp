#include "components/filesystem/bvFSMounts.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <utility>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvFS {

namespace {

thread_local std::function<long long(int)> t_reader;

// A file of /proc in full, "" when it cannot be read.
std::string readProcFile(const std::string& path)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    std::string text;
    if (!file.valid()) return text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::string();
        if (n == 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The number after `key` at the start of a line of `text`, -1 when there is none.
long long numberAfter(const std::string& text, const std::string& key)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        const char* digits = line.c_str() + key.size();
        while (*digits == ' ' || *digits == '\t') ++digits;
        char* end = nullptr;
        const long long value = std::strtoll(digits, &end, 10);
        return end != digits && value >= 0 ? value : -1;
    }
    return -1;
}

}  // namespace

long long mountIdBy(MountIdRoad road, int fd)
{
    if (road == MountIdRoad::FdInfo)
        return numberAfter(readProcFile("/proc/thread-self/fdinfo/" + std::to_string(fd)), "mnt_id:");
    // Attributes as the kernel holds them: a FUSE file system is not asked.
    struct statx found {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_MNT_ID, &found) != 0 ||
        (found.stx_mask & STATX_MNT_ID) == 0)
        return -1;
    return static_cast<long long>(found.stx_mnt_id);
}

long long mountIdOf(int fd)
{
    if (t_reader) return t_reader(fd);
    const long long id = mountIdBy(MountIdRoad::Statx, fd);
    return id >= 0 ? id : mountIdBy(MountIdRoad::FdInfo, fd);
}

MountIdReaderOverride::MountIdReaderOverride(std::function<long long(int)> reader)
    : m_previous(std::exchange(t_reader, std::move(reader)))
{
}

MountIdReaderOverride::~MountIdReaderOverride()
{
    t_reader = std::move(m_previous);
}

bool isMemberMountable(const std::string& type)
{
    const auto kind = [&](const std::string& name) {
        return type == name || type.compare(0, name.size() + 1, name + ".") == 0;
    };
    return kind("fuse") || kind("fuseblk");
}

bool MountWalk::admit(int fd, const std::string& shown, std::string& reason)
{
    const long long id = mountIdOf(fd);
    if (id < 0) {
        reason = "cannot tell which mount " + shown + " is on";
        return false;
    }
    m_atMountRoot = m_lastId >= 0 && id != m_lastId;
    // One mount, one type: what was admitted on it stays admitted.
    if (id == m_lastId) return true;
    const std::string type = typeOf(id);
    if (type.empty()) {
        reason = "cannot tell which file system " + shown + " is on";
        return false;
    }
    if (isMemberMountable(type)) {
        reason = shown + " is on a file system of type " + type + ", which users may mount";
        return false;
    }
    m_lastId = id;
    return true;
}

std::string MountWalk::typeOf(long long id)
{
    // Read afresh once the descriptor is open: while it is, its mount (and so its
    // id) stays, whatever is mounted or unmounted meanwhile.
    const std::string table = readProcFile("/proc/thread-self/mountinfo");
    // "<id> <parent> <major:minor> <root> <mount point> <options> [<optional>...] - <type> <source> <options>",
    // every name in it with its blanks escaped.
    std::istringstream lines(table);
    const std::string wanted = std::to_string(id);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, wanted.size() + 1, wanted + " ") != 0) continue;
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos) return std::string();
        const std::size_t start = separator + 3;
        return line.substr(start, line.find(' ', start) - start);
    }
    return std::string();
}

}  // namespace bvFS
