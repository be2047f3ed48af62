/*
 * Vets a ZIP update package in two passes: checkEntries walks the central directory before
 * anything is unpacked, and holdsOnlyFilesAndFolders walks the unpacked tree afterwards.
 * checkEntries stops at the first entry whose name could leave the target folder, whose Unix mode
 * marks a link or device, that repeats an earlier name, or that would push the declared total over
 * the limit, and it sets reason to say which. ZipHandle closes the archive on every return path.
 */
#include "updater/bvUPVPNPackageArchive.h"

#include <sys/stat.h>

#include <set>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <minizip/unzip.h>

namespace bvUP {
namespace VPN {

namespace {

const unsigned kHostUnix = 3;  // "version made by" high byte of archives made on Unix

// Owns one minizip handle for its scope; it cannot be copied, so the handle is closed exactly
// once.
class ZipHandle
{
public:
    explicit ZipHandle(const boost::filesystem::path& path) : m_zip(unzOpen64(path.c_str())) {}
    ~ZipHandle()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipHandle(const ZipHandle&) = delete;
    ZipHandle& operator=(const ZipHandle&) = delete;
    unzFile get() const { return m_zip; }

private:
    unzFile m_zip;
};

bool isLinkOrDevice(const unz_file_info64& info)
{
    if ((info.version >> 8) != kHostUnix)
        return false;  // other hosts keep no Unix mode; unzip makes plain files of them
    // Unix archives keep st_mode in the upper 16 bits of the external attributes.
    const mode_t mode = static_cast<mode_t>(info.external_fa >> 16);
    const mode_t type = mode & S_IFMT;
    // A type of 0 means no type bits were stored, and such an entry is accepted as plain.
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

}  // namespace

bool PackageArchive::isConfinedName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    std::string::size_type start = 0;
    // Splits the name on '/' and rejects any component that is exactly "..". A trailing slash
    // yields one empty last component, which passes. Example: "a/../b" fails on its second
    // component, while "a/..b" passes.
    while (start <= name.size()) {
        std::string::size_type slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        if (name.compare(start, slash - start, "..") == 0 && slash - start == 2)
            return false;
        start = slash + 1;
    }
    return true;
}

bool PackageArchive::checkEntries(const boost::filesystem::path& zipFile, std::uint64_t maxUnpackedBytes,
                                  std::string& reason)
{
    ZipHandle zip(zipFile);
    if (!zip.get()) {
        reason = "not a readable ZIP archive";
        return false;
    }
    std::set<std::string> names;
    std::uint64_t total = 0;
    int result = unzGoToFirstFile(zip.get());
    while (result == UNZ_OK) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            reason = "unreadable central directory";
            return false;
        }
        // The first call only learned size_filename. The extra NUL keeps the buffer non-empty even
        // for an empty name.
        std::vector<char> buffer(info.size_filename + 1, '\0');
        unzGetCurrentFileInfo64(zip.get(), &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0);
        const std::string name(buffer.data(), info.size_filename);
        if (name.find('\0') != std::string::npos || !isConfinedName(name)) {
            reason = "entry name leaves the folder: " + name;
            return false;
        }
        if (isLinkOrDevice(info)) {
            reason = "entry is neither file nor folder: " + name;
            return false;
        }
        // "a/" and "a" would unpack to the same place.
        std::string key = name;
        while (!key.empty() && key.back() == '/') key.pop_back();
        if (!names.insert(key).second) {
            reason = "duplicate entry: " + name;
            return false;
        }
        // Compared against the allowance still left, so the sum cannot overflow, because total
        // never exceeds the limit. Example: with a limit of 100 and a total of 60, an entry of 50
        // exceeds the 40 left and is refused.
        if (info.uncompressed_size > maxUnpackedBytes - total) {
            reason = "unpacked size above " + std::to_string(maxUnpackedBytes) + " bytes";
            return false;
        }
        total += info.uncompressed_size;
        result = unzGoToNextFile(zip.get());
    }
    // unzGoToNextFile ends with UNZ_END_OF_LIST_OF_FILE after the last entry; any other code means
    // the walk broke off.
    if (result != UNZ_END_OF_LIST_OF_FILE) {
        reason = "damaged central directory";
        return false;
    }
    return true;
}

bool PackageArchive::holdsOnlyFilesAndFolders(const boost::filesystem::path& folder, std::string& reason)
{
    boost::system::error_code error;
    boost::filesystem::recursive_directory_iterator it(folder, error), end;
    if (error) {
        reason = "cannot list " + folder.string() + ": " + error.message();
        return false;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            reason = "cannot list " + folder.string() + ": " + error.message();
            return false;
        }
        struct stat status;
        // lstat does not follow links, so a symbolic link anywhere below the folder is reported
        // itself rather than its target.
        if (::lstat(it->path().c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))) {
            reason = "not a plain file or folder: " + it->path().string();
            return false;
        }
    }
    return true;
}

}  // namespace VPN
}  // namespace bvUP
