/*
 * Test helpers for signed update packages. TestKey holds an OpenSSL Ed25519 key, exports its
 * public half as PEM and signs messages. SignedPackage writes its files, then a Manifest built
 * from their sizes and SHA-256 digests, then a signature file over packageStatement(version,
 * manifest). gunzip reads back a gzip file's contents.
 */
#include "tests/components/update_package/bvPKGTestPackage.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "components/update_package/bvPKGDigest.h"
#include "components/update_package/bvPKGManifest.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "components/update_package/bvPKGSignature.h"
#include "tests/support/bvTestTempDir.h"

namespace bvPKGTest {

TestKey::TestKey() : m_key(nullptr)
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    // Any failure in creating or generating the key throws, so a constructed TestKey always holds
    // a key.
    if (!ctx || EVP_PKEY_keygen_init(ctx) != 1 || EVP_PKEY_keygen(ctx, &key) != 1)
        throw std::runtime_error("cannot make an Ed25519 key");
    EVP_PKEY_CTX_free(ctx);
    // m_key owns the key from here on, and the destructor frees it.
    m_key = key;
}

TestKey::~TestKey() { EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key)); }

std::string TestKey::publicPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, static_cast<EVP_PKEY*>(m_key));
    char* data = nullptr;
    // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied into pem before
    // BIO_free.
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

std::string TestKey::sign(const std::string& message) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char signature[64];
    std::size_t length = sizeof signature;
    // The null digest with EVP_DigestSignInit and the one-shot EVP_DigestSign are how OpenSSL
    // signs with Ed25519, which has no separate hashing step.
    if (!ctx || EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key)) != 1 ||
        EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1)
        throw std::runtime_error("cannot sign");
    EVP_MD_CTX_free(ctx);
    // EVP_DigestSign sets length, and for Ed25519 it is 64.
    return std::string(reinterpret_cast<const char*>(signature), length);
}

std::string SignedPackage::manifestText() const
{
    bvPKG::PackageManifest manifest;
    for (const auto& file : files)
        manifest.add({file.first, file.second.size(), bvPKG::sha256Hex(file.second)});
    return manifest.text();
}

std::string SignedPackage::signatureText(const TestKey& key, const std::string& manifest) const
{
    bvPKG::SignatureFile file;
    file.version = version;
    // The key signs packageStatement(version, manifest) rather than the raw manifest, which ties
    // the version into what is signed.
    file.signature = key.sign(bvPKG::packageStatement(version, manifest));
    return file.text();
}

void SignedPackage::write(const TestKey& key, const boost::filesystem::path& folder) const
{
    for (const auto& file : files) {
        // Names with '/' need their folders made first, for example installer/ for
        // "installer/BVUpdInstaller".
        boost::filesystem::create_directories((folder / file.first).parent_path());
        bvTest::writeFile(folder / file.first, file.second);
    }
    const std::string manifest = manifestText();
    bvTest::writeFile(folder / bvPKG::kManifestName, manifest);
    // The signature covers the exact manifest text written on the line above, so later edits to
    // either file break the match.
    bvTest::writeFile(folder / bvPKG::kSignatureName, signatureText(key, manifest));
}

std::string gunzip(const boost::filesystem::path& path)
{
    try {
        std::ifstream file(path.native(), std::ios::binary);
        boost::iostreams::filtering_istream in;
        in.push(boost::iostreams::gzip_decompressor());
        in.push(file);
        std::ostringstream text;
        boost::iostreams::copy(in, text);
        return text.str();
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace bvPKGTest
