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
        {"tls-version-min 1.3\ncipher none-of-these\n", true, "tls-version-min 1.3\ncipher none-of-these\n"},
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
        {"cipher BF-CBC-like\nauth MD5-SHA1\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n", true,
         "cipher BF-CBC-like\nauth MD5-SHA1\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n"},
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
