#include "account/serialization/bvACCPrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bvACC {

namespace {

std::string reason(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// Closes a descriptor on every way out.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The folder of a private file is closed to group and others. Only a folder of
// our own is changed, and never a shared sticky one such as /tmp.
bool makeFolderPrivate(int folder, const std::string& name, std::string& error)
{
    struct stat st;
    if (::fstat(folder, &st) != 0) {
        error = reason("Cannot inspect folder", name, errno);
        return false;
    }
    if (st.st_uid != ::geteuid() || (st.st_mode & S_ISVTX) || (st.st_mode & 077) == 0) return true;
    if (::fchmod(folder, st.st_mode & 07700) != 0) {
        error = reason("Cannot restrict folder", name, errno);
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

bool PrivateFile::write(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string folderName = folderOf(path);
    Descriptor folder;
    folder.fd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        error = reason("Cannot open folder", folderName, errno);
        return false;
    }
    if (!makeFolderPrivate(folder.fd, folderName, error)) return false;

    std::string tempName = path + ".XXXXXX";
    std::vector<char> pattern(tempName.begin(), tempName.end());
    pattern.push_back('\0');
    Descriptor temp;
    temp.fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // 0600, O_EXCL: never an existing file or link
    if (temp.fd < 0) {
        error = reason("Cannot create temporary file for", path, errno);
        return false;
    }
    tempName = pattern.data();

    const auto fail = [&](const char* step, const std::string& subject) {
        const int failure = errno;
        ::unlink(tempName.c_str());
        error = reason(step, subject, failure);
        return false;
    };
    if (!writeAll(temp.fd, bytes)) return fail("Cannot write", tempName);
    if (::fsync(temp.fd) != 0) return fail("Cannot flush", tempName);
    if (::close(temp.release()) != 0) return fail("Cannot close", tempName);
    if (::rename(tempName.c_str(), path.c_str()) != 0) return fail("Cannot replace", path);
    // The rename itself must reach the disk too.
    ::fsync(folder.fd);
    return true;
}

PrivateFile::ReadResult PrivateFile::read(const std::string& path, std::string& bytes, std::string& error)
{
    bytes.clear();
    Descriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) {
        const int failure = errno;
        error = reason("Cannot open", path, failure);
        return failure == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "Not a regular file: " + path;
        return ReadResult::Failed;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = reason("Cannot read", path, errno);
            bytes.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return ReadResult::Read;
}

std::string PrivateFile::moveAside(const std::string& path, std::string& error)
{
    const std::string base = path + ".unreadable-" + timeStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) {
            error = reason("Cannot move aside", path, errno);
            return std::string();
        }
    }
    error = "No free name to move aside " + path;
    return std::string();
}

}  // namespace bvACC
