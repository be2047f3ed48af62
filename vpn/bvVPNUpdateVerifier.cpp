#include "vpn/bvVPNUpdateVerifier.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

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

std::unique_ptr<EVP_PKEY, PKeyDeleter> loadPublicKey(const boost::filesystem::path& file, std::string& reason)
{
    std::unique_ptr<FILE, FileCloser> in(fopen(file.c_str(), "re"));
    if (!in) {
        reason = "no update key at " + file.native();
        return nullptr;
    }
    std::unique_ptr<EVP_PKEY, PKeyDeleter> key(PEM_read_PUBKEY(in.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        reason = "the update key in " + file.native() + " is not an Ed25519 public key";
        return nullptr;
    }
    return key;
}

bool writeStagedCopy(const boost::filesystem::path& target, const std::string& bytes, std::string& reason)
{
    std::string pattern = (target.parent_path() / ".staging.XXXXXX").native();
    const int fd = ::mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("cannot stage the installer: ") + ::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, 0700) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(pattern.c_str(), target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        reason = "cannot stage the installer in " + target.parent_path().native();
        return false;
    }
    return true;
}

}  // namespace

UpdateVerifier::UpdateVerifier(const boost::filesystem::path& publicKeyFile,
                               const boost::filesystem::path& stagingFolder)
    : m_publicKeyFile(publicKeyFile), m_stagingFolder(stagingFolder)
{
}

bool UpdateVerifier::stageAndVerify(const boost::filesystem::path& installer, boost::filesystem::path& staged,
                                    std::string& reason) const
{
    if (m_publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    std::unique_ptr<EVP_PKEY, PKeyDeleter> key = loadPublicKey(m_publicKeyFile, reason);
    if (!key) return false;

    std::string bytes;
    std::string signature;
    if (!InstallData::readUntrustedFile(installer, kMaxInstallerBytes, bytes, reason)) return false;
    boost::filesystem::path signatureFile = installer;
    signatureFile += ".sig";
    if (!InstallData::readUntrustedFile(signatureFile, kSignatureBytes, signature, reason)) return false;
    if (signature.size() != kSignatureBytes) {
        reason = signatureFile.native() + " does not hold an Ed25519 signature";
        return false;
    }

    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    const bool verified =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
    if (!verified) {
        reason = "the signature of " + installer.native() + " does not verify";
        return false;
    }

    // The bytes just verified are the bytes staged: a later change to the original
    // cannot reach what runs.
    if (!InstallData::ensurePrivateFolder(m_stagingFolder, reason)) return false;
    const boost::filesystem::path target = m_stagingFolder / installer.filename();
    if (!writeStagedCopy(target, bytes, reason)) return false;
    staged = target;
    return true;
}

}  // namespace bvVPN
