/*
 * Unpacks a ZIP package straight from an in-memory string and writes it below a folder. minizip
 * reads through callbacks over a MemoryArchive cursor. extract walks the central directory, merges
 * each entry's central and local facts for checkZipEntry, then hands the entry to a PackageSink:
 * either addFolder, or openFile, repeated write and closeFile. FolderSink is the file-system sink:
 * it recreates its folder, keeps a descriptor on it, and reaches every path relative to that
 * descriptor without following links.
 */
#include "updater/bvUPVPNPackageExtractor.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <minizip/unzip.h>

#include "updater/bvUPVPNZipEntryRules.h"

namespace bvUP {
namespace VPN {

namespace {

// minizip reads the archive from memory through these.
struct MemoryArchive
{
    // Borrowed: the string must outlive every read through this cursor.
    const std::string* bytes = nullptr;
    ZPOS64_T position = 0;
};

// The opaque pointer becomes the stream, so every other callback gets the MemoryArchive back. The
// file name is ignored.
voidpf memoryOpen(voidpf opaque, const void*, int) { return opaque; }

uLong memoryRead(voidpf, voidpf stream, void* buffer, uLong size)
{
    MemoryArchive* archive = static_cast<MemoryArchive*>(stream);
    const ZPOS64_T total = archive->bytes->size();
    // A position past the end leaves nothing to read, so the copy is clamped to zero instead of
    // underflowing.
    const ZPOS64_T left = archive->position < total ? total - archive->position : 0;
    const uLong count = static_cast<uLong>(left < size ? left : size);
    std::memcpy(buffer, archive->bytes->data() + archive->position, count);
    archive->position += count;
    return count;
}

uLong memoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T memoryTell(voidpf, voidpf stream) { return static_cast<MemoryArchive*>(stream)->position; }

long memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    MemoryArchive* archive = static_cast<MemoryArchive*>(stream);
    const ZPOS64_T total = archive->bytes->size();
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = archive->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = total;
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    // minizip moves back from the current place with a negative offset cast to
    // unsigned (it does so past every central extra field): the sum wraps.
    const ZPOS64_T target = base + offset;
    // Moving back wraps to a value below total, so this one check also refuses seeks before the
    // start. Example: position 100 with offset -4 gives 96, while offset -200 wraps to a huge
    // value and fails.
    if (target > total) return -1;
    archive->position = target;
    return 0;
}

int memoryClose(voidpf, voidpf) { return 0; }
int memoryError(voidpf, voidpf) { return 0; }

// Must stay in place while open, because minizip keeps a pointer to m_archive as its stream; hence
// no copying.
class OpenArchive
{
public:
    explicit OpenArchive(const std::string& bytes)
    {
        m_archive.bytes = &bytes;
        zlib_filefunc64_def functions{};
        functions.zopen64_file = memoryOpen;
        functions.zread_file = memoryRead;
        functions.zwrite_file = memoryWrite;
        functions.ztell64_file = memoryTell;
        functions.zseek64_file = memorySeek;
        functions.zclose_file = memoryClose;
        functions.zerror_file = memoryError;
        functions.opaque = &m_archive;
        // The empty name only satisfies unzOpen2_64, since memoryOpen ignores it. A null handle is
        // reported by extract as an unreadable archive.
        m_zip = unzOpen2_64("", &functions);
    }
    ~OpenArchive()
    {
        if (m_zip) unzClose(m_zip);
    }
    OpenArchive(const OpenArchive&) = delete;
    OpenArchive& operator=(const OpenArchive&) = delete;
    unzFile get() const { return m_zip; }

private:
    MemoryArchive m_archive;
    unzFile m_zip = nullptr;
};

bool readFacts(unzFile zip, ZipEntryFacts& facts, unz_file_info64& info)
{
    // The first call learns the sizes of the name and the extra field. The second fills buffers
    // sized from them, one byte larger so they are never empty.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::vector<char> name(info.size_filename + 1);
    std::vector<char> extra(info.size_file_extra + 1);
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), extra.data(), extra.size(), nullptr, 0) !=
        UNZ_OK)
        return false;
    facts.rawName.assign(name.data(), info.size_filename);
    facts.centralExtra.assign(extra.data(), info.size_file_extra);
    facts.versionMadeBy = info.version;
    facts.externalAttributes = info.external_fa;
    facts.flags = info.flag;
    facts.compressionMethod = info.compression_method;
    return true;
}

bool readLocalExtra(unzFile zip, std::string& extra)
{
    // With no buffer, minizip returns the size of the local extra field. This needs the entry to
    // be open, which is why CurrentFile is constructed first.
    const int size = unzGetLocalExtrafield(zip, nullptr, 0);
    if (size < 0) return false;
    std::vector<char> bytes(static_cast<std::size_t>(size) + 1);
    const int read = unzGetLocalExtrafield(zip, bytes.data(), static_cast<unsigned>(size));
    if (read != size) return false;
    extra.assign(bytes.data(), static_cast<std::size_t>(size));
    return true;
}

// Keeps the current entry open for one loop pass and closes it on any early return or exception.
class CurrentFile
{
public:
    explicit CurrentFile(unzFile zip) : m_zip(zip), m_open(unzOpenCurrentFile(zip) == UNZ_OK) {}
    ~CurrentFile()
    {
        if (m_open) unzCloseCurrentFile(m_zip);
    }
    bool isOpen() const { return m_open; }
    // False when the CRC does not match what was read.
    bool close()
    {
        // Cleared first so the destructor does not close a second time, even when this close
        // fails.
        m_open = false;
        return unzCloseCurrentFile(m_zip) == UNZ_OK;
    }

private:
    unzFile m_zip;
    bool m_open;
};

}  // namespace

bool PackageExtractor::extract(const std::string& archive, PackageSink& sink, std::string& reason) const
{
    OpenArchive zip(archive);
    unz_global_info64 global{};
    if (!zip.get() || unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) {
        reason = "not a readable ZIP archive";
        return false;
    }
    if (global.number_entry > m_limits.maxEntries) {
        reason = "more than " + std::to_string(m_limits.maxEntries) + " entries";
        return false;
    }
    std::uint64_t written = 0;
    std::vector<char> buffer(64 * 1024);
    int result = unzGoToFirstFile(zip.get());
    while (result == UNZ_OK) {
        ZipEntryFacts facts;
        unz_file_info64 info{};
        if (!readFacts(zip.get(), facts, info)) {
            reason = "unreadable central directory";
            return false;
        }
        CurrentFile current(zip.get());
        // Local extra fields are read after opening, so checkZipEntry sees the data of both
        // headers.
        if (!current.isOpen() || !readLocalExtra(zip.get(), facts.localExtra)) {
            reason = "unreadable entry";
            return false;
        }
        CheckedZipEntry entry;
        // checkZipEntry sets reason itself and fills entry with the folder flag and the name used
        // below.
        if (!checkZipEntry(facts, entry, reason)) return false;
        if (entry.folder) {
            if (info.uncompressed_size != 0) {
                reason = "a folder entry with content: " + entry.name;
                return false;
            }
            if (!sink.addFolder(entry.name, reason)) return false;
        } else {
            // Any execute bit in the Unix mode, whether owner, group or other, makes the file
            // executable. The host byte is not consulted here.
            const bool executable = ((facts.externalAttributes >> 16) & 0111) != 0;
            if (!sink.openFile(entry.name, executable, reason)) return false;
            std::uint64_t entryBytes = 0;
            for (;;) {
                // Runs before each block, so an interruption stops within one 64 KiB block of
                // inflating. A throw unwinds through CurrentFile and OpenArchive, which close
                // minizip.
                if (m_checkpoint) m_checkpoint();
                const int read = unzReadCurrentFile(zip.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
                if (read < 0) {
                    reason = "damaged entry: " + entry.name;
                    return false;
                }
                if (read == 0) break;
                entryBytes += static_cast<std::uint64_t>(read);
                written += static_cast<std::uint64_t>(read);
                // Counted from the bytes actually inflated across all entries, and checked before
                // the block reaches the sink, so nothing past the limit is written.
                if (written > m_limits.maxBytes) {
                    reason = "unpacked size above " + std::to_string(m_limits.maxBytes) + " bytes";
                    return false;
                }
                if (!sink.write(buffer.data(), static_cast<std::size_t>(read), reason)) return false;
            }
            // The size must match the central directory, and close reports a CRC mismatch once the
            // entry was read to its end.
            if (entryBytes != info.uncompressed_size || !current.close()) {
                reason = "entry does not match its declared size and CRC: " + entry.name;
                return false;
            }
            if (!sink.closeFile(reason)) return false;
        }
        result = unzGoToNextFile(zip.get());
    }
    if (result != UNZ_END_OF_LIST_OF_FILE) {
        reason = "damaged central directory";
        return false;
    }
    return true;
}

FolderSink::~FolderSink()
{
    if (m_file >= 0) ::close(m_file);
    if (m_root >= 0) ::close(m_root);
}

bool FolderSink::prepare(std::string& reason)
{
    boost::system::error_code error;
    boost::filesystem::remove_all(m_folder, error);  // removes links, never follows them
    if (error) {
        reason = "cannot empty " + m_folder + ": " + error.message();
        return false;
    }
    // mkdir fails if anything reappeared at the path after the removal, so on success the folder
    // is freshly made and owner-only.
    if (::mkdir(m_folder.c_str(), 0700) != 0) {
        reason = "cannot make " + m_folder + ": " + ::strerror(errno);
        return false;
    }
    m_root = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_root < 0) {
        reason = "cannot open " + m_folder + ": " + ::strerror(errno);
        return false;
    }
    return true;
}

int FolderSink::openParent(const std::string& name, bool create, std::string& leaf, std::string& reason) const
{
    // A duplicate, so closing the walking descriptor never closes m_root.
    int folder = ::dup(m_root);
    std::string::size_type start = 0;
    // Each component before the last is created if needed, then opened with O_NOFOLLOW, so a link
    // in the path fails the walk. Example: "a/b/c.txt" opens a, then b, and leaves "c.txt" as the
    // leaf; a name with no slash returns the root duplicate.
    for (std::string::size_type slash; folder >= 0 && (slash = name.find('/', start)) != std::string::npos;
         start = slash + 1) {
        const std::string part = name.substr(start, slash - start);
        if (create && ::mkdirat(folder, part.c_str(), 0700) != 0 && errno != EEXIST) {
            ::close(folder);
            folder = -1;
            break;
        }
        const int next = ::openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    if (folder < 0) reason = "cannot make the folder of " + name + ": " + ::strerror(errno);
    leaf = name.substr(start);
    // The caller owns the returned descriptor and must close it; -1 means failure, with reason
    // set.
    return folder;
}

bool FolderSink::addFolder(const std::string& name, std::string& reason)
{
    std::string leaf;
    const int parent = openParent(name, true, leaf, reason);
    if (parent < 0) return false;
    bool made = ::mkdirat(parent, leaf.c_str(), 0700) == 0;
    // A folder already made by openParent for an earlier file entry is accepted, but only if it is
    // a real folder and not a link.
    if (!made && errno == EEXIST) {
        struct stat status;
        made = ::fstatat(parent, leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
    }
    ::close(parent);
    if (!made) reason = "cannot make folder " + name;
    return made;
}

bool FolderSink::openFile(const std::string& name, bool executable, std::string& reason)
{
    std::string leaf;
    const int parent = openParent(name, true, leaf, reason);
    if (parent < 0) return false;
    // O_EXCL refuses an existing name, so a repeated file entry or a planted link fails instead of
    // being overwritten.
    m_file = ::openat(parent, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      executable ? 0700 : 0600);
    // Saved before closing the parent, which may change errno.
    const int error = errno;
    ::close(parent);
    if (m_file < 0) {
        reason = "cannot create " + name + ": " + ::strerror(error);
        return false;
    }
    return true;
}

bool FolderSink::write(const char* data, std::size_t size, std::string& reason)
{
    while (size > 0) {
        const ssize_t n = ::write(m_file, data, size);
        // Interrupted writes are retried and partial writes advance the pointer and loop; a
        // zero-byte write counts as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = std::string("cannot write: ") + ::strerror(errno);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FolderSink::closeFile(std::string& reason)
{
    const bool closed = ::close(m_file) == 0;
    // Reset even when close fails, so the destructor never closes it again.
    m_file = -1;
    if (!closed) reason = std::string("cannot close a written file: ") + ::strerror(errno);
    return closed;
}

}  // namespace VPN
}  // namespace bvUP
