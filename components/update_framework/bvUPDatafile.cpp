/*
 * Keeps the updater's two records, the configuration and the package, either in one fixed-size
 * file or in memory, behind the same Datafile handle. Each file record call goes through
 * Impl::withFile. It takes the per-path lock and opens the file, first creating the folder and a
 * presized file when the file is missing. It then checks that it is a regular file, runs the read
 * or write with pread or pwrite at the record's fixed offset, and closes the descriptor again.
 * writeRecord frames a record, and readRecord refuses lengths the file cannot hold. The static
 * accessors hand out handles that last for the whole process: one per location key, plus one in
 * memory.
 */
#include "components/update_framework/bvUPDatafile.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPLogging.h"

namespace bvUP {

const char Datafile::kFileName[] = "Update.1";
const std::uint64_t Datafile::kFileSize = 0xB000000;
const std::uint64_t Datafile::kPackageOffset = 0x80000;
// With the 8-byte header, the largest configuration record ends exactly where the package begins:
// 8 + 524,280 = 524,288, so the two records never overlap.
const std::uint64_t Datafile::kMaxConfigSize = 0x80000 - 8;

namespace {

const char kConfigTag[4] = {'U', 'C', 'F', 'G'};
const char kPackageTag[4] = {'U', 'I', 'S', 'O'};
// Four tag bytes followed by four length bytes.
const std::uint64_t kHeaderSize = 8;
// The largest length the 32-bit header field can express; writeRecord keeps only the low 32 bits
// of a size.
const std::uint64_t kMaxPayload = 0xFFFFFFFFull;

// One lock per record file for the whole process: creating the file and every
// record function run under it, so no record is written while another call
// reads, writes or creates the same file.
std::mutex& lockFor(const std::string& filename)
{
    static std::mutex s_mapMutex;
    // The map is allocated and never deleted, so a mutex handed out stays valid for the rest of
    // the process, also while static objects are destroyed.
    static std::map<std::string, std::unique_ptr<std::mutex>>* s_locks =
        new std::map<std::string, std::unique_ptr<std::mutex>>;
    std::lock_guard<std::mutex> guard(s_mapMutex);
    // Locks are keyed by the path string as given. operator[] inserts an empty slot the first time
    // a name is seen, and the slot is filled just below.
    std::unique_ptr<std::mutex>& lock = (*s_locks)[filename];
    if (!lock)
        lock.reset(new std::mutex);
    return *lock;
}

struct Descriptor
{
    // -1 means there is nothing to close; the destructor closes the descriptor on every return
    // path of withFile.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, const char* data, std::uint64_t size, off_t offset)
{
    // pwrite may write less than asked, so the loop advances data and offset by what was written
    // until everything is out. An interrupted call is retried; any other error, or a write of zero
    // bytes, fails instead of looping forever.
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::uint64_t>(n);
        offset += n;
    }
    return true;
}

// The same loop for reading: a zero-byte read means the file ended before size bytes arrived, and
// the read fails, so a short file never yields a partial record as a whole one.
bool readAll(int fd, char* data, std::uint64_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::uint64_t>(n);
        offset += n;
    }
    return true;
}

// The folder of the record file is the user's own: created 0700 when missing,
// closed to group and others when it is ours and not a shared sticky folder.
bool preparePrivateFolder(const bvFS::Path& folder)
{
    boost::system::error_code error;
    if (!boost::filesystem::exists(folder, error)) {
        boost::filesystem::create_directories(folder, error);
        if (error) {
            BV_LOG_ERROR(getLogger(), "Cannot create the update folder " << folder << ": " << error.message());
            return false;
        }
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        BV_LOG_ERROR(getLogger(), "The update folder " << folder << " is not a folder.");
        return false;
    }
    // Only the owner changes the mode, and sticky folders are left alone. The mask keeps the owner
    // bits and the special bits, so a folder at 0755 becomes 0700. The folder is used whether or
    // not chmod succeeds.
    if (st.st_uid == ::geteuid() && !(st.st_mode & S_ISVTX) && (st.st_mode & 077) != 0)
        ::chmod(folder.c_str(), st.st_mode & 07700);
    return true;
}

// Makes the missing file: exclusively, so a file that appeared meanwhile (made
// by another process) is opened instead and never cleared.
int createFile(const bvFS::Path& filename)
{
    if (!preparePrivateFolder(filename.parent_path()))
        return -1;
    // O_NOFOLLOW refuses a symbolic link in place of the file, and a new file gets mode 0600.
    const int fd = ::open(filename.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return ::open(filename.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        BV_LOG_ERROR(getLogger(), "Cannot create the update file " << filename << ": " << std::strerror(errno));
        return -1;
    }
    // The file is sized to kFileSize at once and zero-filled, so both record offsets exist. If
    // sizing fails, the file is removed so that the next call creates it afresh.
    if (::ftruncate(fd, static_cast<off_t>(Datafile::kFileSize)) != 0) {
        BV_LOG_ERROR(getLogger(), "Cannot reserve the update file " << filename << ": " << std::strerror(errno));
        ::close(fd);
        ::unlink(filename.c_str());
        return -1;
    }
    return fd;
}

}  // namespace

class Datafile::Impl
{
public:
    Impl(Kind kind, const bvFS::Path& folder) : m_kind(kind), m_folder(folder) {}
    virtual ~Impl() = default;

    virtual bool writeConfig(const Config& config);
    virtual bool readConfig(Config& config);
    virtual bool writeData(const std::string& data) { return writePackage(data.data(), data.size()); }
    virtual bool writeData(const bvCOR::Buffer& data) { return writePackage(data.data(), data.size()); }
    virtual bool readData(bvCOR::Buffer& data);

    virtual bvFS::Path filename() const
    {
        // An empty folder, as from an unknown location key, gives an empty name, which withFile
        // treats as failure.
        return m_folder.empty() ? bvFS::Path() : m_folder / kFileName;
    }
    Kind kind() const { return m_kind; }
    const bvFS::Path& folder() const { return m_folder; }

private:
    typedef std::function<bool(int fd, std::uint64_t fileSize)> FileOperation;

    // Runs the operation on the open file under the file's lock; creates the
    // file first when it is missing.
    bool withFile(const FileOperation& operation);
    bool writePackage(const char* data, std::uint64_t size);
    static bool writeRecord(int fd, const char* tag, std::uint64_t offset, const char* data, std::uint64_t size);
    static bool readRecord(int fd, std::uint64_t fileSize, const char* tag, std::uint64_t offset,
                           std::uint64_t maxSize, bvCOR::Buffer& out);

    const Kind m_kind;
    const bvFS::Path m_folder;
};

bool Datafile::Impl::withFile(const FileOperation& operation)
{
    const bvFS::Path name = filename();
    if (name.empty())
        return false;
    // The lock is held across open, creation and the operation, so threads of this process never
    // interleave on one file. Between processes only creation is guarded, by the exclusive open in
    // createFile.
    std::lock_guard<std::mutex> guard(lockFor(name.string()));
    Descriptor file;
    file.fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // Only a missing file is created; any other open error fails the call.
    if (file.fd < 0 && errno == ENOENT)
        file.fd = createFile(name);
    if (file.fd < 0) {
        if (errno != ENOENT)
            BV_LOG_ERROR(getLogger(), "Cannot open the update file " << name << ": " << std::strerror(errno));
        return false;
    }
    struct stat st;
    // fstat works on the open descriptor, so the type and the size passed on describe the file
    // actually opened. readRecord bounds its records by that size.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        BV_LOG_ERROR(getLogger(), "The update file " << name << " is not a regular file.");
        return false;
    }
    return operation(file.fd, static_cast<std::uint64_t>(st.st_size));
}

bool Datafile::Impl::writeRecord(int fd, const char* tag, std::uint64_t offset, const char* data, std::uint64_t size)
{
    char header[kHeaderSize];
    std::memcpy(header, tag, 4);
    // The length is stored big-endian: 1,000 bytes gives 00 00 03 E8.
    header[4] = static_cast<char>((size >> 24) & 0xFF);
    header[5] = static_cast<char>((size >> 16) & 0xFF);
    header[6] = static_cast<char>((size >> 8) & 0xFF);
    header[7] = static_cast<char>(size & 0xFF);
    const off_t at = static_cast<off_t>(offset);
    return writeAll(fd, header, kHeaderSize, at) && writeAll(fd, data, size, at + static_cast<off_t>(kHeaderSize));
}

bool Datafile::Impl::readRecord(int fd, std::uint64_t fileSize, const char* tag, std::uint64_t offset,
                                std::uint64_t maxSize, bvCOR::Buffer& out)
{
    // Cleared first, and again after a failed payload read, so on every failure `out` is empty.
    out.clear();
    unsigned char header[kHeaderSize];
    // A short read or a tag that does not match means there is no record. A freshly created,
    // zero-filled file has neither tag.
    if (!readAll(fd, reinterpret_cast<char*>(header), kHeaderSize, static_cast<off_t>(offset)) ||
        std::memcmp(header, tag, 4) != 0)
        return false;
    // Example: a package record claiming 0xFFFFFFFF bytes fits the 32-bit field, but 524,288 + 8 +
    // 4,294,967,295 exceeds the 184,549,376-byte file, so it is rejected before any allocation.
    const std::uint64_t size = (std::uint64_t(header[4]) << 24) | (std::uint64_t(header[5]) << 16) |
                               (std::uint64_t(header[6]) << 8) | std::uint64_t(header[7]);
    // A length the file cannot hold is damage, not a reason to allocate it.
    if (size > maxSize || offset + kHeaderSize + size > fileSize)
        return false;
    out.resize(size);
    // An empty payload reads nothing and succeeds with an empty buffer.
    if (size > 0 && !readAll(fd, out.data(), size, static_cast<off_t>(offset + kHeaderSize))) {
        out.clear();
        return false;
    }
    return true;
}

bool Datafile::Impl::writeConfig(const Config& config)
{
    bvCOR::Buffer document;
    if (!serializeConfig(config, document))
        return false;
    // Checked before the file is locked or opened, so an oversized document never reaches the
    // record file.
    if (document.size() > kMaxConfigSize) {
        BV_LOG_ERROR(getLogger(), "The update configuration of " << document.size()
                                                                 << " bytes does not fit the update file.");
        return false;
    }
    // The configuration record always starts at offset 0; writing does not need the file size.
    return withFile([&](int fd, std::uint64_t) {
        return writeRecord(fd, kConfigTag, 0, document.data(), document.size());
    });
}

bool Datafile::Impl::readConfig(Config& config)
{
    bvCOR::Buffer document;
    // Fails when the file cannot be opened, or the record is missing or damaged. It also fails
    // when the document does not parse or holds no configuration. `config` is assigned only after
    // all of these checks pass.
    if (!withFile([&](int fd, std::uint64_t fileSize) {
            return readRecord(fd, fileSize, kConfigTag, 0, kMaxConfigSize, document);
        }))
        return false;
    ConfigPtr read;
    if (!deserializeConfig(document.data(), document.data() + document.size(), read) || !read)
        return false;
    config = *read;
    return true;
}

bool Datafile::Impl::writePackage(const char* data, std::uint64_t size)
{
    // The length must fit the 32-bit header field.
    if (size > kMaxPayload) {
        BV_LOG_ERROR(getLogger(), "The update package of " << size << " bytes does not fit the update file.");
        return false;
    }
    return withFile([&](int fd, std::uint64_t) { return writeRecord(fd, kPackageTag, kPackageOffset, data, size); });
}

bool Datafile::Impl::readData(bvCOR::Buffer& data)
{
    return withFile([&](int fd, std::uint64_t fileSize) {
        // The read is capped by kMaxPayload and, inside readRecord, by the actual file size.
        return readRecord(fd, fileSize, kPackageTag, kPackageOffset, kMaxPayload, data);
    });
}

namespace {

// Overrides every record function, so Impl::withFile never runs for it, and one mutex guards both
// stored records. readConfig and readData hand back whatever was written last, or default values
// if nothing was. filename() logs an error on every call.
class MemoryImpl : public Datafile::Impl
{
public:
    MemoryImpl() : Impl(Datafile::MemoryKind, bvFS::Path()) {}

    bool writeConfig(const Config& config) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_config = config;
        return true;
    }
    bool readConfig(Config& config) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        config = m_config;
        return true;
    }
    bool writeData(const std::string& data) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_data.assign(data.begin(), data.end());
        return true;
    }
    bool writeData(const bvCOR::Buffer& data) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_data = data;
        return true;
    }
    bool readData(bvCOR::Buffer& data) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        data = m_data;
        return true;
    }
    bvFS::Path filename() const override
    {
        BV_LOG_ERROR(getLogger(), "Memory datafils do not have filenames.");
        return bvFS::Path();
    }

private:
    std::mutex m_mutex;
    Config m_config;
    bvCOR::Buffer m_data;
};

// The folder comes from the application info for the key. If that path is empty, every record call
// of the handle fails.
Datafile* makeFileHandle(const char* key)
{
    return new Datafile(Datafile::FileKind, bvAI::AppInfo::Default().pathForKey(key));
}

}  // namespace

// For MemoryKind the folder argument is ignored.
Datafile::Datafile(Kind kind, const bvFS::Path& folder)
    : m_impl(kind == MemoryKind ? boost::shared_ptr<Impl>(boost::make_shared<MemoryImpl>())
                                : boost::make_shared<Impl>(FileKind, folder))
{
}

Datafile::Datafile() : m_impl(boost::make_shared<MemoryImpl>())
{
}

// Each function forwards to the shared implementation. They can be const because the records live
// in Impl, not in the handle.
bool Datafile::writeConfig(const Config& config) const { return m_impl->writeConfig(config); }
bool Datafile::readConfig(Config& config) const { return m_impl->readConfig(config); }
bool Datafile::writeData(const std::string& data) const { return m_impl->writeData(data); }
bool Datafile::writeData(const bvCOR::Buffer& data) const { return m_impl->writeData(data); }
bool Datafile::readData(bvCOR::Buffer& data) const { return m_impl->readData(data); }
bvFS::Path Datafile::filename() const { return m_impl->filename(); }
const bvFS::Path& Datafile::folder() const { return m_impl->folder(); }
Datafile::Kind Datafile::kind() const { return m_impl->kind(); }

// Made once, on first use, whatever thread asks first; never destroyed, so
// tasks still running at exit keep a valid handle.
Datafile& Datafile::ApplicationCache()
{
    static Datafile* const s_handle = [] {
        BV_LOG_DEBUG(getLogger(), "Constructing the Update Datafile instance for the application cache path.");
        return makeFileHandle(bvAI::kApplicationCachePath);
    }();
    return *s_handle;
}

Datafile& Datafile::UserDesktop()
{
    // The same function-local static pattern as ApplicationCache, without the log line: made once
    // and never destroyed.
    static Datafile* const s_handle = makeFileHandle(bvAI::kUserDesktopPath);
    return *s_handle;
}

Datafile& Datafile::UserCache()
{
    static Datafile* const s_handle = makeFileHandle(bvAI::kUserCachePath);
    return *s_handle;
}

Datafile& Datafile::LocalSystemCache()
{
    static Datafile* const s_handle = makeFileHandle(bvAI::kLocalSystemCachePath);
    return *s_handle;
}

Datafile& Datafile::Memory()
{
    // One memory instance for the process. It is distinct from any default-constructed Datafile,
    // each of which has its own records.
    static Datafile* const s_handle = [] {
        BV_LOG_DEBUG(getLogger(), "Constructing the Update Datafile memory instance.");
        return new Datafile();
    }();
    return *s_handle;
}

}  // namespace bvUP
