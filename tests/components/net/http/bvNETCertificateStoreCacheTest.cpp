#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <openssl/pem.h>

#include "components/net/http/bvNETCertificateStoreCache.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestTempDir.h"

using namespace bvNET;
using bvTest::HttpsServer;

namespace {

// A GET through the bundle at `bundle`, as the web-API calls make it.
HttpResponsePtr getThrough(const std::string& url, const boost::filesystem::path& bundle)
{
    HttpGetRequest request;
    request.setUrl(url);
    request.setCertificates(CertificateListPtr(new std::list<std::string>{bundle.string()}));
    request.setSSLVersion(1);
    return request.perform();
}

// Whether the certificate in the PEM file `path` verifies against `store`.
bool verifies(X509_STORE* store, const std::string& path)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "r"), &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                           &X509_STORE_CTX_free);
    return certificate && context && X509_STORE_CTX_init(context.get(), store, certificate.get(), nullptr) == 1 &&
           X509_verify_cert(context.get()) == 1;
}

}  // namespace

// The bundle is read once, but a bundle rewritten under the same name must not
// leave requests verifying against what it held before.
TEST(CertificateStoreCache, ABundleRewrittenUnderTheSameNameTakesEffectOnTheNextRequest)
{
    HttpsServer server;
    bvTest::CertificateAuthority stranger("Stranger CA");
    bvTest::TempDir dir;
    const boost::filesystem::path bundle = dir / "bundle.pem";
    const std::string own = bvTest::readFile(server.caFile());
    const std::string other = bvTest::readFile(stranger.certificateFile());

    // Rewritten in place first (the same inode: only the size or the time tells).
    bvTest::writeFile(bundle, other);
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, getThrough(server.url("/"), bundle)->errorCode());
    bvTest::writeFile(bundle, own);
    EXPECT_EQ(CURLE_OK, getThrough(server.url("/"), bundle)->errorCode());
    EXPECT_EQ(CURLE_OK, getThrough(server.url("/"), bundle)->errorCode());
    bvTest::writeFile(bundle, other);
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, getThrough(server.url("/"), bundle)->errorCode());

    // Replaced by rename, as installers and the certificate manager write files.
    bvTest::writeFile(dir / "new.pem", own);
    boost::filesystem::rename(dir / "new.pem", bundle);
    EXPECT_EQ(CURLE_OK, getThrough(server.url("/"), bundle)->errorCode());
}

TEST(CertificateStoreCache, KeepsOneStorePerUnchangedBundle)
{
    bvTest::CertificateAuthority authority("Cache CA");
    bvTest::TempDir dir;
    const boost::filesystem::path bundle = dir / "bundle.pem";
    bvTest::writeFile(bundle, bvTest::readFile(authority.certificateFile()));
    CertificateStoreCache& cache = CertificateStoreCache::instance();

    const X509StoreRef first = cache.acquire(bundle.string());
    const X509StoreRef second = cache.acquire(bundle.string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());

    bvTest::writeFile(bundle, bvTest::readFile(authority.certificateFile()) + "\n");
    const X509StoreRef reread = cache.acquire(bundle.string());
    ASSERT_TRUE(reread);
    EXPECT_NE(first.get(), reread.get());
    // A reference handed out before the reload still verifies with what it held.
    EXPECT_TRUE(verifies(first.get(), authority.certificateFile()));
}

// What libcurl would refuse to read, the cache does not stand in for: the request
// fails with libcurl's own error about the file, never verifies against nothing.
TEST(CertificateStoreCache, ABundleThatCannotBeReadFailsTheRequestAsBefore)
{
    HttpsServer server;
    bvTest::TempDir dir;
    bvTest::writeFile(dir / "empty.pem", "");
    bvTest::writeFile(dir / "garbage.pem", "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n");
    boost::filesystem::create_directory(dir / "folder.pem");
    const struct
    {
        const char* name;
        boost::filesystem::path bundle;
    } cases[] = {
        {"missing", dir / "missing.pem"},
        {"empty", dir / "empty.pem"},
        {"garbage", dir / "garbage.pem"},
        {"a folder", dir / "folder.pem"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CertificateStoreCache::instance().acquire(c.bundle.string())) << c.name;
        const HttpResponsePtr response = getThrough(server.url("/"), c.bundle);
        ASSERT_TRUE(response) << c.name;
        EXPECT_EQ(CURLE_SSL_CACERT_BADFILE, response->errorCode()) << c.name << ": " << response->errorMessage();
    }
    EXPECT_TRUE(server.requests().empty());
}

// One store serves connections on several threads at once.
TEST(CertificateStoreCache, RequestsOnManyThreadsShareTheStore)
{
    HttpsServer server;
    bvTest::CertificateAuthority stranger("Stranger CA");
    bvTest::TempDir dir;
    const boost::filesystem::path good = dir / "good.pem";
    const boost::filesystem::path bad = dir / "bad.pem";
    bvTest::writeFile(good, bvTest::readFile(server.caFile()));
    bvTest::writeFile(bad, bvTest::readFile(stranger.certificateFile()));

    std::vector<std::future<int>> results;
    for (int i = 0; i < 16; ++i) {
        const boost::filesystem::path bundle = i % 2 ? bad : good;
        results.push_back(std::async(std::launch::async, [&server, bundle] {
            const HttpResponsePtr response = getThrough(server.url("/"), bundle);
            return response ? static_cast<int>(response->errorCode()) : -1;
        }));
    }
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(i % 2 ? CURLE_PEER_FAILED_VERIFICATION : CURLE_OK, results[i].get()) << i;
}
