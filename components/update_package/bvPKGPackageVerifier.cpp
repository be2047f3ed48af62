/*
 * Verifies an unpacked update package. The manifest's bytes are checked against the package
 * signature before they are parsed. Each listed file is then checked for its size and SHA-256, and
 * the tree must hold nothing unlisted. Every file is opened by descriptor through openBeneath(),
 * which follows no link, never goes up with "..", and never crosses into another mount, so the
 * bytes hashed are the bytes of that exact file. verifyFolder() is the entry point that runs these
 * steps in order.
 */
#include "components/update_package/bvPKGPackageVerifier.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <set>

#include <boost/filesystem/operations.hpp>

#include "components/filesystem/bvFSDescriptor.h"
#include "components/filesystem/bvFSMounts.h"
#include "components/update_package/bvPKGDigest.h"

namespace bvPKG {

namespace {

// Owns one file descriptor and closes it when it goes out of scope; copying is deleted so the
// descriptor is closed only once.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        // A negative value is a failed open, which holds nothing to close.
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Compares one listed file with its manifest entry and gives the first mismatch as `reason`. A
// file that cannot be opened as a plain file below `folder` (missing, a link, a folder, or on
// another mount) is reported as missing.
bool checkFile(int folder, const PackageManifest::File& file, std::string& reason)
{
    const Descriptor fd(openBeneath(folder, file.name));
    if (fd.get() < 0) {
        reason = file.name + " is missing or not a plain file";
        return false;
    }
    std::string digest;
    std::uint64_t size = 0;
    if (!sha256OfDescriptor(fd.get(), digest, size)) {
        reason = file.name + " cannot be read";
        return false;
    }
    // A file with the right hash but the wrong size still fails: both the listed size and the
    // listed digest must match.
    if (size != file.size || digest != file.sha256) {
        reason = file.name + " is not the file the manifest lists";
        return false;
    }
    return true;
}

// Everything below `folder` must be a folder, the manifest, its signature or a
// listed file.
bool holdsOnlyListed(const std::string& folder, const PackageManifest& manifest, std::string& reason)
{
    namespace fs = boost::filesystem;
    boost::system::error_code error;
    // The iterator does not descend through links to folders, and it stops at the first error,
    // which is reported after the loop.
    fs::recursive_directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        // The path relative to the package, with "/" separators (for example "lib/x.so"), is the
        // form manifest.find() is given.
        const std::string name = it->path().lexically_relative(folder).generic_string();
        // symlink_status describes a link itself, so a link to a listed file is reported as a link
        // rather than as the file.
        const fs::file_type type = it->symlink_status(error).type();
        if (error) break;
        // Folders need no listing, so an empty folder passes.
        if (type == fs::directory_file) continue;
        if (type != fs::regular_file) {
            reason = name + " is neither file nor folder";
            return false;
        }
        // The manifest and its signature are the only unlisted files allowed.
        if (name != kManifestName && name != kSignatureName && !manifest.find(name)) {
            reason = name + " is not listed in the manifest";
            return false;
        }
    }
    if (error) {
        reason = "cannot list the package: " + error.message();
        return false;
    }
    return true;
}

}  // namespace

namespace {

// A read-only descriptor of the regular file open as the path descriptor
// `pathFile`, reopened through it (so what was checked is what is read);
// non-blocking, so that a FIFO put in a file's place cannot hold the open.
int reopenRegularFile(int pathFile)
{
    struct stat status {};
    // fstat works on an O_PATH descriptor, so a FIFO or device is turned away here with EINVAL
    // before any real open could block on it.
    if (::fstat(pathFile, &status) != 0) return -1;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    // Opening the descriptor's /proc entry reaches the inode already resolved, not a path that
    // could be swapped in the meantime.
    const std::string self = "/proc/thread-self/fd/" + std::to_string(pathFile);
    return ::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

// The walk for kernels without openat2: each part opened as a path descriptor,
// which asks its file system nothing, and used only when it lies on the mount
// of `folder`.
int openBeneathByParts(int folder, const std::string& name)
{
    // Every part opened later must report this same mount id; a part on another mount fails with
    // EXDEV.
    const long long mount = bvFS::mountIdOf(folder);
    if (mount < 0) return -1;
    // The loop works on a duplicate, so the caller's descriptor is never replaced or closed.
    bvFS::Descriptor current(::dup(folder));
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // `current` is checked here because the last reopen as a folder may have failed, for
        // example on a part that is not a folder. Its errno from openat is then the one returned.
        if (!current.valid() || part == "..") {
            if (part == "..") errno = EXDEV;
            return -1;
        }
        // O_NOFOLLOW with O_PATH opens a link itself, so a linked part is never entered and cannot
        // pass the reopen steps below.
        const bvFS::Descriptor path(::openat(current.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!path.valid()) return -1;
        if (bvFS::mountIdOf(path.get()) != mount) {
            errno = EXDEV;
            return -1;
        }
        // The last part, "c" in "a/b/c", is the file itself; "a" and "b" only get past this point
        // as folders.
        if (slash == std::string::npos) return reopenRegularFile(path.get());
        // Reopening "." with O_DIRECTORY fails for anything but a folder, and that failure ends
        // the walk at the next part.
        current = bvFS::Descriptor(::openat(path.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        start = slash + 1;
    }
}

}  // namespace

int openBeneath(int folder, const std::string& name)
{
    // Resolved in one step that follows no link, leaves the folder by no "..",
    // and crosses no mount point: what is mounted in a package (a file system
    // that may never answer) is not entered, and nothing on it is asked.
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    // The open_how is zeroed except for flags and resolve, and the size passed lets the kernel
    // check the struct.
    const long opened = ::syscall(SYS_openat2, folder, name.c_str(), &how, sizeof how);
    // Only ENOSYS, meaning a kernel without openat2, takes the part-by-part walk. A refusal such
    // as EXDEV or ELOOP is returned as it stands.
    if (opened < 0 && errno == ENOSYS) return openBeneathByParts(folder, name);
    if (opened < 0) return -1;
    const bvFS::Descriptor path(static_cast<int>(opened));
    return reopenRegularFile(path.get());
}

// Exactly `maxBytes` is accepted. With a limit of 4096, a 4097-byte file fails on the chunk that
// would pass the limit, so no more than the limit is kept.
bool readAll(int fd, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried, not reported as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PackageVerifier::verifySignature(int folder, Verified& verified, std::string& reason) const
{
    std::string manifestBytes;
    std::string signatureText;
    {
        // Both files are opened before either is read, and both are closed when the block ends,
        // before the slower signature check runs.
        const Descriptor manifest(openBeneath(folder, kManifestName));
        const Descriptor signature(openBeneath(folder, kSignatureName));
        if (manifest.get() < 0 || signature.get() < 0) {
            reason = "the package has no manifest or no signature";
            return false;
        }
        if (!readAll(manifest.get(), PackageManifest::kMaxBytes, manifestBytes) ||
            !readAll(signature.get(), SignatureFile::kMaxBytes, signatureText)) {
            reason = "the package's manifest or signature cannot be read or is too large";
            return false;
        }
    }
    // Only bytes that were read through openBeneath reach verifyBytes, which makes no further file
    // access.
    return verifyBytes(manifestBytes, signatureText, verified, reason);
}

bool PackageVerifier::verifyBytes(const std::string& manifestBytes, const std::string& signatureText,
                                  Verified& verified, std::string& reason) const
{
    SignatureFile signature;
    if (!SignatureFile::parse(signatureText, signature)) {
        reason = "the package's signature file is malformed";
        return false;
    }
    // The signature is checked over the version and a digest of the raw manifest before the
    // manifest is parsed, so the parser only ever sees signed bytes.
    if (!m_key.verify(packageStatement(signature.version, manifestBytes), signature.signature)) {
        reason = "the package's signature does not verify";
        return false;
    }
    PackageManifest manifest;
    // On failure, parse leaves its own reason, and this line prefixes it.
    if (!PackageManifest::parse(manifestBytes, manifest, reason)) {
        reason = "the signed manifest is unreadable: " + reason;
        return false;
    }
    // A manifest that verifies but lacks a required file is rejected here, naming the first such
    // file.
    for (const std::string& name : m_required) {
        if (!manifest.find(name)) {
            reason = "the manifest does not list " + name;
            return false;
        }
    }
    // `verified` is written only after every check has passed.
    verified.version = signature.version;
    verified.manifest = std::move(manifest);
    return true;
}

bool PackageVerifier::verifyFolder(const std::string& folder, Verified& verified, std::string& reason) const
{
    // O_NOFOLLOW refuses a package path whose last component is a link.
    const Descriptor root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (root.get() < 0) {
        reason = "cannot open the package folder: " + std::string(::strerror(errno));
        return false;
    }
    // The checks fill a local candidate, so the caller's `verified` keeps its old value on any
    // failure.
    Verified candidate;
    if (!verifySignature(root.get(), candidate, reason)) return false;
    for (const PackageManifest::File& file : candidate.manifest.files()) {
        if (!checkFile(root.get(), file, reason)) return false;
    }
    // This walk goes by path from `folder`, while the file checks above went through the root
    // descriptor.
    if (!holdsOnlyListed(folder, candidate.manifest, reason)) return false;
    verified = std::move(candidate);
    return true;
}

}  // namespace bvPKG
