/*
 * Checks an update installer's detached signature and version, and only then writes the verified
 * bytes into the staging folder. stageAndVerify loads the Ed25519 public key, reads the installer
 * and "<installer>.sig" into memory, parses the version and signature, rebuilds the signed
 * statement from that version and the SHA-256 of the bytes read, and verifies it. It then refuses
 * any version not newer than the running one. The copy is written to a temporary file that is
 * renamed into place, so the staged file is always the exact bytes that were verified.
 */
#include "vpn/bvVPNUpdateVerifier.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "application/bvAPPInitLogging.h"
#include "vpn/bvVPNInstallData.h"

namespace bvVPN {

namespace {

struct PKeyDeleter
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct FileCloser
{
    void operator()(FILE* f) const { fclose(f); }
};

// Fails with a reason when the file cannot be opened or holds no PEM public key; "e" in the mode
// is glibc's close-on-exec flag.
std::unique_ptr<EVP_PKEY, PKeyDeleter> loadPublicKey(const boost::filesystem::path& file, std::string& reason)
{
    std::unique_ptr<FILE, FileCloser> in(fopen(file.c_str(), "re"));
    if (!in) {
        reason = "no update key at " + file.native();
        return nullptr;
    }
    std::unique_ptr<EVP_PKEY, PKeyDeleter> key(PEM_read_PUBKEY(in.get(), nullptr, nullptr, nullptr));
    // Any other key type is refused because the verification below passes no digest, which is
    // Ed25519's one-shot mode.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        reason = "the update key in " + file.native() + " is not an Ed25519 public key";
        return nullptr;
    }
    return key;
}

// Writes to a unique temporary file in the target's own folder and renames it over the target, so
// the target holds either its old contents or the complete new ones.
bool writeStagedCopy(const boost::filesystem::path& target, const std::string& bytes, std::string& reason)
{
    std::string pattern = (target.parent_path() / ".staging.XXXXXX").native();
    const int fd = ::mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("cannot stage the installer: ") + ::strerror(errno);
        return false;
    }
    // mkostemp creates the file with mode 0600; this makes it executable for its owner.
    bool ok = ::fchmod(fd, 0700) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted writes are retried; a zero-byte write counts as failure so the loop cannot
        // spin.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // The descriptor is closed even after a failure so it is not leaked, and a failing close also
    // fails the staging.
    ok = (::close(fd) == 0) && ok;
    // On any failure the temporary file is removed and the target is left untouched.
    if (!ok || ::rename(pattern.c_str(), target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        reason = "cannot stage the installer in " + target.parent_path().native();
        return false;
    }
    return true;
}

// Produces two lower-case digits per byte, e.g. 0xAB gives "ab", so a 32-byte SHA-256 gives 64
// digits.
std::string hex(const unsigned char* bytes, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

// Accepts either case, e.g. "0aFF" gives bytes 0x0a 0xff; an odd length or any non-hex character
// fails.
bool fromHex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0) return false;
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]);
        const int low = value(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high << 4 | low);
    }
    return true;
}

// One to four parts of 1 to 9 digits each, so stoul cannot overflow. The trailing-dot check is
// needed because getline drops an empty last part: "3.9." would otherwise parse as 3, 9. Empty
// text yields no parts and fails before text.back() is read.
bool parseVersion(const std::string& text, std::vector<unsigned long>& parts)
{
    parts.clear();
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        parts.push_back(std::stoul(part));
    }
    return !parts.empty() && parts.size() <= 4 && text.back() != '.';
}

// "version <v>\nsignature <hex>\n": the version and the raw signature.
bool parseSignatureFile(const std::string& text, std::string& version, std::string& signature)
{
    std::istringstream in(text);
    std::string versionLine;
    std::string signatureLine;
    // Only the first two lines are read; anything after them is ignored.
    if (!std::getline(in, versionLine) || !std::getline(in, signatureLine)) return false;
    const std::string versionKey = "version ";
    const std::string signatureKey = "signature ";
    if (versionLine.compare(0, versionKey.size(), versionKey) != 0 ||
        signatureLine.compare(0, signatureKey.size(), signatureKey) != 0)
        return false;
    version = versionLine.substr(versionKey.size());
    // The signature must decode to exactly kSignatureBytes (64) bytes.
    return fromHex(signatureLine.substr(signatureKey.size()), signature) &&
           signature.size() == UpdateVerifier::kSignatureBytes;
}

}  // namespace

UpdateVerifier::UpdateVerifier(const boost::filesystem::path& publicKeyFile,
                               const boost::filesystem::path& stagingFolder, const std::string& runningVersion)
    : m_publicKeyFile(publicKeyFile),
      m_stagingFolder(stagingFolder),
      m_runningVersion(runningVersion.empty() ? std::string(bvAPP::versionString()) : runningVersion)
{
}

std::string UpdateVerifier::statement(const std::string& version, const std::string& installerBytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(installerBytes.data(), installerBytes.size(), digest, &length, EVP_sha256(), nullptr);
    // The version comes from the signature file, so the signature binds the installer's bytes and
    // that version together.
    return "com.brevanto.update\nversion " + version + "\nsha256 " + hex(digest, length) + "\n";
}

bool UpdateVerifier::isNewer(const std::string& candidate, const std::string& running)
{
    std::vector<unsigned long> a;
    std::vector<unsigned long> b;
    if (!parseVersion(candidate, a) || !parseVersion(running, b)) return false;
    // Zero-padding makes "3.9" equal "3.9.0", and vector comparison is lexicographic: "3.10" gives
    // [3,10,0,0] > [3,9,700,0], which is true, while equal versions give false.
    a.resize(4, 0);
    b.resize(4, 0);
    return a > b;
}

bool UpdateVerifier::stageAndVerify(const boost::filesystem::path& installer, boost::filesystem::path& staged,
                                    std::string& reason) const
{
    if (m_publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    // The key is read on every call, so a replaced key file takes effect on the next request.
    std::unique_ptr<EVP_PKEY, PKeyDeleter> key = loadPublicKey(m_publicKeyFile, reason);
    if (!key) return false;

    std::string bytes;
    std::string signatureText;
    if (!InstallData::readUntrustedFile(installer, kMaxInstallerBytes, bytes, reason)) return false;
    boost::filesystem::path signatureFile = installer;
    signatureFile += ".sig";
    if (!InstallData::readUntrustedFile(signatureFile, kMaxSignatureFileBytes, signatureText, reason)) return false;
    std::string version;
    std::string signature;
    if (!parseSignatureFile(signatureText, version, signature)) {
        reason = signatureFile.native() + " does not hold a version and an Ed25519 signature";
        return false;
    }

    // Altering either the installer bytes or the version in the .sig file changes this text and
    // makes verification fail.
    const std::string signedText = statement(version, bytes);
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    const bool verified =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size()) == 1;
    if (!verified) {
        reason = "the signature of " + installer.native() + " does not verify";
        return false;
    }
    // A correctly signed older installer would take the machine back to a
    // release with known faults.
    if (!isNewer(version, m_runningVersion)) {
        reason = "the installer's version " + version + " is not newer than " + m_runningVersion;
        return false;
    }

    // The bytes just verified are the bytes staged: a later change to the original
    // cannot reach what runs.
    if (!InstallData::ensurePrivateFolder(m_stagingFolder, reason)) return false;
    // The copy keeps the installer's file name, so staging a file with the same name again
    // replaces the earlier copy.
    const boost::filesystem::path target = m_stagingFolder / installer.filename();
    if (!writeStagedCopy(target, bytes, reason)) return false;
    staged = target;
    return true;
}

}  // namespace bvVPN
