#include <gtest/gtest.h>

#include "vpn/bvVPNCipherConfig.h"

namespace {

TEST(CipherConfigTest, OnlyTheDiscoveryDirectivesWithCheckedArgumentsPass)
{
    struct Case
    {
        const char* text;
        bool accepted;
        const char* result;  // merged text, or the refused line
    };
    const Case cases[] = {
        {"cipher AES-256-CBC\nauth SHA256\ntls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\n"
         "tls-version-min 1.2\ntls-auth ta.key 1\n",
         true,
         "cipher AES-256-CBC\nauth SHA256\ntls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\n"
         "tls-version-min 1.2\ntls-auth ta.key 1\n"},
        {"\r\n  cipher\tAES-128-GCM  \r\n\n", true, "cipher AES-128-GCM\n"},
        {"", true, ""},
        {"up /bin/sh\n", false, "up /bin/sh"},
        {"cipher AES-256-CBC\nscript-security 2\n", false, "script-security 2"},
        {"tls-auth /etc/shadow 1\n", false, "tls-auth /etc/shadow 1"},
        {"tls-auth ../ta.key 1\n", false, "tls-auth ../ta.key 1"},
        {"tls-auth ta.key 2\n", false, "tls-auth ta.key 2"},
        {"tls-auth ta.key\n", false, "tls-auth ta.key"},
        {"cipher AES-256-CBC extra\n", false, "cipher AES-256-CBC extra"},
        {"cipher\n", false, "cipher"},
        {"auth SHA256;touch\n", false, "auth SHA256;touch"},
        {"# a comment\n", false, "# a comment"},
        {"<ca>\n", false, "<ca>"},
        {"cipher none\n", false, "cipher none"},
        {"cipher NONE\n", false, "cipher NONE"},
        {"auth none\n", false, "auth none"},
        {"tls-version-min 1.1\n", false, "tls-version-min 1.1"},
        {"tls-version-min 1.0\n", false, "tls-version-min 1.0"},
        {"tls-version-min 1\n", false, "tls-version-min 1"},
        {"tls-version-min 1.2.\n", false, "tls-version-min 1.2."},
        {"tls-version-min 1.3\ncipher CHACHA20-POLY1305\n", true, "tls-version-min 1.3\ncipher CHACHA20-POLY1305\n"},
        // Broken or missing protection of the data and control channels.
        {"cipher BF-CBC\n", false, "cipher BF-CBC"},
        {"cipher bf-cbc\n", false, "cipher bf-cbc"},
        {"auth MD5\n", false, "auth MD5"},
        {"auth md5\n", false, "auth md5"},
        {"tls-cipher TLS-RSA-WITH-NULL-SHA256\n", false, "tls-cipher TLS-RSA-WITH-NULL-SHA256"},
        {"tls-cipher eNULL\n", false, "tls-cipher eNULL"},
        {"tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:aNULL\n", false,
         "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:aNULL"},
        {"tls-cipher TLS-DH-anon-WITH-AES-256-GCM-SHA384\n", false, "tls-cipher TLS-DH-anon-WITH-AES-256-GCM-SHA384"},
        {"tls-cipher ADH-AES256-GCM-SHA384\n", false, "tls-cipher ADH-AES256-GCM-SHA384"},
        {"tls-cipher DHE-RSA-AES256-GCM-SHA384:AECDH-AES256-SHA\n", false,
         "tls-cipher DHE-RSA-AES256-GCM-SHA384:AECDH-AES256-SHA"},
        // Only named strong algorithms: a name that merely begins like one is refused.
        {"cipher none-of-these\n", false, "cipher none-of-these"},
        {"cipher AES-256-GCM-like\n", false, "cipher AES-256-GCM-like"},
        {"auth SHA256-like\n", false, "auth SHA256-like"},
        {"auth MD5-SHA1\n", false, "auth MD5-SHA1"},
        {"cipher aes-128-cbc\nauth sha512\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n", true,
         "cipher aes-128-cbc\nauth sha512\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n"},
        // 64-bit blocks, collisions, and suite lists that take in whatever the TLS
        // library still offers.
        {"cipher DES-EDE3-CBC\n", false, "cipher DES-EDE3-CBC"},
        {"cipher DES3\n", false, "cipher DES3"},
        {"cipher CAST5-CBC\n", false, "cipher CAST5-CBC"},
        {"auth SHA1\n", false, "auth SHA1"},
        {"auth SHA\n", false, "auth SHA"},
        {"tls-cipher ALL\n", false, "tls-cipher ALL"},
        {"tls-cipher DEFAULT\n", false, "tls-cipher DEFAULT"},
        {"tls-cipher ECDHE+AESGCM\n", false, "tls-cipher ECDHE+AESGCM"},
        {"tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH\n", false,
         "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH"},
        {"tls-cipher TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA384\n", false, "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA384"},
        {"tls-cipher TLS-RSA-WITH-AES-256-GCM-SHA384\n", false, "tls-cipher TLS-RSA-WITH-AES-256-GCM-SHA384"},
        {"tls-cipher ECDHE-PSK-CHACHA20-POLY1305\n", false, "tls-cipher ECDHE-PSK-CHACHA20-POLY1305"},
        {"tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:\n", false,
         "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:"},
        {"tls-cipher :TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n", false,
         "tls-cipher :TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384"},
        // What the service's servers send.
        {"cipher AES-256-GCM\nauth SHA256\ntls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"
         "tls-version-min 1.2\n",
         true,
         "cipher AES-256-GCM\nauth SHA256\ntls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"
         "tls-version-min 1.2\n"},
        {"tls-cipher TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256:ECDHE-ECDSA-AES128-GCM-SHA256\n", true,
         "tls-cipher TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256:ECDHE-ECDSA-AES128-GCM-SHA256\n"},
    };
    for (const Case& c : cases) {
        std::string merged = "stale";
        std::string bad;
        EXPECT_EQ(bvVPN::sanitizeCipherConfig(c.text, merged, bad), c.accepted) << c.text;
        EXPECT_EQ(c.accepted ? merged : bad, c.result) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(merged, "") << c.text;
        }
    }
}

}  // namespace
