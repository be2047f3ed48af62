/*
 * Checks the certificate manager's singleton. Every call returns the same instance, and an
 * unregistered key has no list. A key's list keeps paths in registration order with duplicates,
 * and it is the same list object handed out earlier, so a holder sees later additions.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETCertificateManager.h"

using namespace bvNET;

TEST(CertificateManager, KeepsPathsPerKeyInRegistrationOrderAndSharesTheList)
{
    CertificateManager& manager = CertificateManager::instance();
    EXPECT_EQ(&manager, &CertificateManager::instance());
    EXPECT_FALSE(manager.certificates("never-registered"));

    manager.addCertificate("store-test", "/first.pem");
    const CertificateListPtr list = manager.certificates("store-test");
    ASSERT_TRUE(list);
    manager.addCertificate("store-test", "/second.pem");
    // The repeated path is kept rather than merged, so the expected list holds it twice.
    manager.addCertificate("store-test", "/second.pem");
    EXPECT_EQ((std::list<std::string>{"/first.pem", "/second.pem", "/second.pem"}), *list);
    EXPECT_EQ(list, manager.certificates("store-test"));
}

TEST(CertificateManager, DefaultCipherList)
{
    EXPECT_EQ("ECDHE+AESGCM:ECDHE+CHACHA20:TLSv1+HIGH:!SSLv2:!aNULL:!NULL:!EXP:!3DES", defaultCipherList());
}
