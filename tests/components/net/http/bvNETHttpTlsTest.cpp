#include <gtest/gtest.h>

#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpConnectRequest.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvNET;
using bvTest::HttpsServer;

namespace {

CertificateListPtr listOf(std::initializer_list<std::string> paths)
{
    return CertificateListPtr(new std::list<std::string>(paths));
}

// What the web-API calls set: TLS 1.0 or newer and the default cipher list.
HttpResponsePtr apiStyleGet(const std::string& url, const CertificateListPtr& certificates)
{
    HttpGetRequest request;
    request.setUrl(url);
    request.setCertificates(certificates);
    request.setSSLVersion(1);
    request.setCipherList(defaultCipherList());
    return request.perform();
}

}  // namespace

TEST(HttpTls, TrustsTheAuthorityRegisteredUnderRootWithTheDefaultCipherList)
{
    HttpsServer server;
    CertificateManager::instance().addCertificate("root", server.caFile());
    for (const std::string& url : {server.url("/tls"), server.localhostUrl("/tls")}) {
        const HttpResponsePtr response = apiStyleGet(url, CertificateManager::instance().certificates("root"));
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(0, response->errorCode()) << url << ": " << response->errorMessage();
        EXPECT_EQ(200, response->httpStatus()) << url;
        EXPECT_EQ("ok", response->body());
    }
}

// A server that speaks TLS 1.2 alone, with one suite, as a server configured for
// modern clients only does.
TEST(HttpTls, ReachesATls12ServerOfferingOnlyOneForwardSecretAeadSuite)
{
    struct Row
    {
        const char* suite;
        int errorCode;
    };
    const Row rows[] = {
        {"ECDHE-ECDSA-AES128-GCM-SHA256", CURLE_OK},
        {"ECDHE-ECDSA-AES256-GCM-SHA384", CURLE_OK},
        {"ECDHE-ECDSA-CHACHA20-POLY1305", CURLE_OK},
        {"ECDHE-ECDSA-AES256-SHA", CURLE_OK},  // older servers stay reachable
        {"ECDHE-ECDSA-AES256-SHA384", CURLE_SSL_CONNECT_ERROR},
    };
    for (const Row& row : rows) {
        HttpsServer::Options options;
        options.tls12Ciphers = row.suite;
        HttpsServer server(options);
        const HttpResponsePtr response = apiStyleGet(server.url("/tls12"), listOf({server.caFile()}));
        ASSERT_TRUE(response) << row.suite;
        EXPECT_EQ(row.errorCode, response->errorCode()) << row.suite << ": " << response->errorMessage();
        EXPECT_EQ(row.errorCode == CURLE_OK ? 1u : 0u, server.requests().size()) << row.suite;
    }
}

TEST(HttpTls, RejectsAServerSignedByAnotherAuthority)
{
    HttpsServer server;
    bvTest::CertificateAuthority stranger("Stranger CA");
    const struct
    {
        const char* what;
        CertificateListPtr certificates;
        int errorCode;
    } cases[] = {
        {"own authority only", listOf({server.caFile()}), CURLE_OK},
        {"stranger only", listOf({stranger.certificateFile()}), CURLE_PEER_FAILED_VERIFICATION},
        {"own first", listOf({server.caFile(), stranger.certificateFile()}), CURLE_OK},
        {"stranger first", listOf({stranger.certificateFile(), server.caFile()}), CURLE_PEER_FAILED_VERIFICATION},
        {"no list: system store", CertificateListPtr(), CURLE_PEER_FAILED_VERIFICATION},
        {"empty list: system store", listOf({}), CURLE_PEER_FAILED_VERIFICATION},
    };
    for (const auto& c : cases) {
        const HttpResponsePtr response = apiStyleGet(server.url("/"), c.certificates);
        ASSERT_TRUE(response) << c.what;
        EXPECT_EQ(c.errorCode, response->errorCode()) << c.what << ": " << response->errorMessage();
        if (c.errorCode != CURLE_OK) {
            EXPECT_FALSE(response->errorMessage().empty()) << c.what;
            EXPECT_EQ(0, response->httpStatus()) << c.what;
        }
    }
}

TEST(HttpTls, RefusesSslVersionsTwoAndThreeBeforeConnecting)
{
    HttpsServer server;
    for (int version : {2, 3}) {
        bvTest::LogCapture log;
        HttpGetRequest request;
        request.setUrl(server.url("/old"));
        request.setCertificates(listOf({server.caFile()}));
        request.setSSLVersion(version);
        EXPECT_FALSE(request.perform()) << version;
        EXPECT_EQ(1u, log.find("Refusing the broken protocol", "net", "WARN").size()) << log.dump();
    }
    HttpGetRequest unknownVersion;
    unknownVersion.setUrl(server.url("/new"));
    unknownVersion.setCertificates(listOf({server.caFile()}));
    unknownVersion.setSSLVersion(7);  // library default
    ASSERT_TRUE(unknownVersion.perform());
    EXPECT_EQ(1u, server.requests().size());
}

TEST(HttpTls, ConnectRequestNeverTurnsOffPeerVerification)
{
    HttpsServer server;
    bvTest::CertificateAuthority stranger("Stranger CA");
    bvTest::LogCapture log;

    HttpConnectRequest unverified(false);
    unverified.setUrl(server.url("/connect"));
    unverified.setCertificates(listOf({stranger.certificateFile()}));
    const HttpResponsePtr refused = unverified.perform();
    ASSERT_TRUE(refused);
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, refused->errorCode());
    EXPECT_TRUE(log.contains("net", "WARN", "HttpConnectRequest: Refusing to turn off peer verification"));

    HttpConnectRequest verified(true);
    verified.setUrl(server.url("/connect"));
    verified.setCertificates(listOf({server.caFile()}));
    EXPECT_EQ(0, verified.perform()->errorCode());
    EXPECT_EQ(1u, server.requests().size());
}
