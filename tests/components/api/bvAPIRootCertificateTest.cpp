/*
 * Checks which certificate file the API trusts. It is the shipped root.pem alone when BV_API_CA is
 * unset or unusable. Otherwise it is a bundle of the shipped root plus the named authority,
 * written under the cache folder. Each test gets a temporary tree with a shipped authority, which
 * SetUp copies into resources/root.pem, and a second authority standing for the API host's own.
 * Trust is judged by running openssl verify against the returned file.
 */
#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIRootCertificate.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using bvTest::CertificateAuthority;
using bvTest::ScopedEnvironment;

// Whether openssl accepts the server certificate with `bundle` as its only trust.
bool verifies(const boost::filesystem::path& bundle, const std::string& certificate)
{
    return bvTest::runCommand({"openssl", "verify", "-CAfile", bundle.string(), certificate});
}

class APIRootCertificate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        boost::filesystem::create_directories(resources);
        bvTest::copyFile(shipped.certificateFile(), resources / "root.pem");
    }

    // Members are built in declaration order, so dir must come before the paths derived from it.
    bvTest::TempDir dir{"bvapi-root"};
    boost::filesystem::path resources = dir / "resources";
    boost::filesystem::path bundles = dir / "cache" / "certs";
    CertificateAuthority shipped{"Shipped Root"};
    CertificateAuthority own{"Own API Host"};
};

TEST_F(APIRootCertificate, WithoutTheSettingTheShippedFileIsTrustedAlone)
{
    ScopedEnvironment unset("BV_API_CA", nullptr);
    EXPECT_EQ(resources / "root.pem", bvAPI::rootCertificateFile(resources, bundles));
    // Without the setting no bundle is written and not even its folder is created.
    EXPECT_FALSE(boost::filesystem::exists(bundles));
}

TEST_F(APIRootCertificate, TheOwnAuthorityIsTrustedBesideTheShippedOne)
{
    ScopedEnvironment extra("BV_API_CA", own.certificateFile());
    const boost::filesystem::path bundle = bvAPI::rootCertificateFile(resources, bundles);
    ASSERT_EQ(bundles / "root-bundle.pem", bundle);
    EXPECT_TRUE(verifies(bundle, own.issueServerCertificate("own-host").certificateFile));
    EXPECT_TRUE(verifies(bundle, shipped.issueServerCertificate("shipped-host").certificateFile));
    // A certificate from neither authority must fail, so the bundle adds only the named authority.
    EXPECT_FALSE(verifies(bundle, CertificateAuthority("Stranger").issueServerCertificate().certificateFile));
    struct stat st {};
    ASSERT_EQ(0, ::stat(bundle.c_str(), &st));
    // The mask keeps the set-user, set-group and sticky bits as well, so any of them set would
    // fail the check.
    EXPECT_EQ(0644u, st.st_mode & 07777);
}

TEST_F(APIRootCertificate, AnUnusableSettingAddsNothingAndIsLogged)
{
    bvTest::writeFile(dir / "not-a-cert.pem", "hello\n");
    struct Row
    {
        const char* name;
        std::string setting;
    };
    // A missing file, a file with no PEM block and a folder all fall back to the shipped file
    // alone.
    const Row rows[] = {
        {"missing file", (dir / "missing.pem").string()},
        {"no certificate in it", (dir / "not-a-cert.pem").string()},
        {"a folder", dir.path().string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::LogCapture log;
        ScopedEnvironment extra("BV_API_CA", row.setting);
        const boost::filesystem::path trusted = bvAPI::rootCertificateFile(resources, bundles);
        EXPECT_EQ(resources / "root.pem", trusted);
        EXPECT_FALSE(verifies(trusted, own.issueServerCertificate("own-host").certificateFile));
        // Exactly one line per lookup from the api logger, for each kind of unusable setting.
        EXPECT_EQ(1u, log.find("BV_API_CA names no readable PEM certificate", "api").size()) << log.dump();
    }
}

}  // namespace
