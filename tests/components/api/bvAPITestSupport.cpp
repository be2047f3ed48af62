/*
 * Builds the process-wide client state once for the whole test run. Registering a Google Test
 * environment during static initialization makes RUN_ALL_TESTS call setUp before the first test
 * and tearDown after the last. setUp starts libcurl, points the default AppInfo's application
 * cache at a temporary folder, applies the client identity, and registers a fresh test authority
 * as the API root certificate. tearDown releases these in reverse order and ends libcurl last.
 */
#include "tests/components/api/bvAPITestSupport.h"

#include <memory>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "application/bvAPPClientIdentity.h"
#include "components/core/bvAIAppInfo.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/support/bvTestTempDir.h"

namespace bvAPITest {

namespace {

// Null outside the span between setUp and tearDown, so authority() and cacheFolder() may only be
// called while tests run.
std::unique_ptr<bvTest::CertificateAuthority> s_authority;
std::unique_ptr<bvTest::TempDir> s_cacheFolder;

class GoogleTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ClientEnvironment::setUp(); }
    void TearDown() override { ClientEnvironment::tearDown(); }
};

// Only the initializer matters here: it hands the environment to Google Test, which owns and
// deletes it.
const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new GoogleTestEnvironment);

}  // namespace

const bvTest::CertificateAuthority& ClientEnvironment::authority()
{
    return *s_authority;
}

bvTest::HttpsServer::Options ClientEnvironment::loopbackApi()
{
    bvTest::HttpsServer::Options options;
    // Points into s_authority and stays valid only until tearDown resets it.
    options.authority = &authority();
    return options;
}

const boost::filesystem::path& ClientEnvironment::cacheFolder()
{
    return s_cacheFolder->path();
}

void ClientEnvironment::setUp()
{
    curl_global_init(CURL_GLOBAL_ALL);
    s_cacheFolder.reset(new bvTest::TempDir("bvapi-cache"));
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    // The override is made before setDefault, so every later Default() sees the temporary cache
    // folder.
    info.overridePath(bvAI::kApplicationCachePath, s_cacheFolder->path());
    bvAPP::ClientIdentity().applyTo(info);
    bvAI::AppInfo::setDefault(info);
    s_authority.reset(new bvTest::CertificateAuthority("Brevanto API Test CA"));
    // Mocks built from loopbackApi carry certificates from this same authority, so the client
    // under test trusts them.
    bvNET::CertificateManager::instance().addCertificate(bvAPI::rootCertificateName(), s_authority->certificateFile());
}

void ClientEnvironment::tearDown()
{
    s_authority.reset();
    s_cacheFolder.reset();
    curl_global_cleanup();
}

}  // namespace bvAPITest
