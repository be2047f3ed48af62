#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNCipherTestSupport.h"

#include "vpn/bvVPNCipherConfig.h"

namespace {

using bvVPNCipherTest::openVPNRunsWith;
using bvVPNCipherTest::openVPNTakes;

// The folder OpenVPN runs in, as far as these lines go: it holds the static key
// the client's discovery names.
class CipherConfigTest : public ::testing::Test
{
protected:
    CipherConfigTest() { bvVPNCipherTest::writeStaticKey(keys / "ta.key"); }

    bool sanitize(const std::string& text, std::string& merged, std::string& bad)
    {
        return bvVPN::sanitizeCipherConfig(text, keys.path(), merged, bad);
    }

    bvTest::TempDir keys{"bvvpn-cipher-keys"};
};

struct DirectiveCase
{
    const char* text;
    bool accepted;
    const char* result;  // merged text, or the refused line
};

const DirectiveCase kDirectiveCases[] = {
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
    // Versions OpenVPN takes but that are broken are raised to 1.2.
    {"tls-version-min 1.1\n", true, "tls-version-min 1.2\n"},
    {"tls-version-min 1.0\ncipher AES-256-GCM\n", true, "tls-version-min 1.2\ncipher AES-256-GCM\n"},
    {"tls-version-min 0.9\n", false, "tls-version-min 0.9"},
    {"tls-version-min 1.0 or-highest\n", false, "tls-version-min 1.0 or-highest"},
    {"tls-version-min 1\n", false, "tls-version-min 1"},
    {"tls-version-min 1.2.\n", false, "tls-version-min 1.2."},
    {"tls-version-min 1.3\ncipher CHACHA20-POLY1305\n", true, "tls-version-min 1.3\ncipher CHACHA20-POLY1305\n"},
    // "or-highest" and nothing else may follow a version.
    {"tls-version-min 1.2 or-highest\n", true, "tls-version-min 1.2 or-highest\n"},
    {"tls-version-min\t1.3  or-highest\n", true, "tls-version-min 1.3 or-highest\n"},
    {"tls-version-min 1.2 foo\n", false, "tls-version-min 1.2 foo"},
    {"tls-version-min 1.2 or-highest 1.3\n", false, "tls-version-min 1.2 or-highest 1.3"},
    {"tls-version-min 2.0 or-highest\n", false, "tls-version-min 2.0 or-highest"},
    // Broken or missing protection of the data and control channels.
    {"cipher BF-CBC\n", false, "cipher BF-CBC"},
    {"cipher bf-cbc\n", false, "cipher bf-cbc"},
    {"auth MD5\n", false, "auth MD5"},
    {"auth md5\n", false, "auth md5"},
    {"tls-cipher TLS-RSA-WITH-NULL-SHA256\n", false, "tls-cipher TLS-RSA-WITH-NULL-SHA256"},
    {"tls-cipher eNULL\n", false, "tls-cipher eNULL"},
    {"tls-cipher TLS-DH-anon-WITH-AES-256-GCM-SHA384\n", false, "tls-cipher TLS-DH-anon-WITH-AES-256-GCM-SHA384"},
    {"tls-cipher ADH-AES256-GCM-SHA384\n", false, "tls-cipher ADH-AES256-GCM-SHA384"},
    // Only named strong algorithms: a name that merely begins like one is refused.
    {"cipher none-of-these\n", false, "cipher none-of-these"},
    {"cipher AES-256-GCM-like\n", false, "cipher AES-256-GCM-like"},
    {"auth SHA256-like\n", false, "auth SHA256-like"},
    {"auth MD5-SHA1\n", false, "auth MD5-SHA1"},
    {"cipher aes-128-cbc\nauth sha512\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n", true,
     "cipher aes-128-cbc\nauth sha512\ntls-cipher DHE-RSA-AES256-GCM-SHA384\n"},
    // 64-bit blocks, and suite lists that hold nothing strong.
    {"cipher DES-EDE3-CBC\n", false, "cipher DES-EDE3-CBC"},
    {"cipher DES3\n", false, "cipher DES3"},
    {"cipher CAST5-CBC\n", false, "cipher CAST5-CBC"},
    {"auth SHA\n", false, "auth SHA"},
    {"tls-cipher TLS-RSA-WITH-AES-256-GCM-SHA384\n", false, "tls-cipher TLS-RSA-WITH-AES-256-GCM-SHA384"},
    {"tls-cipher ECDHE-PSK-CHACHA20-POLY1305\n", false, "tls-cipher ECDHE-PSK-CHACHA20-POLY1305"},
    // Empty list items are passed over.
    {"tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384::TLS-DHE-RSA-WITH-AES-256-GCM-SHA384\n", true,
     "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-GCM-SHA384\n"},
    {"tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:\n", true,
     "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"},
    {"tls-cipher :TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n", true,
     "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"},
    {"tls-cipher :\n", false, "tls-cipher :"},
    {"tls-cipher ECDHE-ECDSA-AES256-CCM:DHE-RSA-AES128-CCM\n", true,
     "tls-cipher ECDHE-ECDSA-AES256-CCM:DHE-RSA-AES128-CCM\n"},
    // A list keeps its strong suites, in order, and loses the rest.
    {"tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:aNULL\n", true,
     "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\n"},
    {"tls-cipher DES-CBC3-SHA:DHE-RSA-AES256-GCM-SHA384:AECDH-AES256-SHA:ECDHE-RSA-AES128-SHA\n", true,
     "tls-cipher DHE-RSA-AES256-GCM-SHA384:ECDHE-RSA-AES128-SHA\n"},
    // What the service's servers send.
    {"cipher AES-256-GCM\nauth SHA256\ntls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"
     "tls-version-min 1.2\n",
     true,
     "cipher AES-256-GCM\nauth SHA256\ntls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384\n"
     "tls-version-min 1.2\n"},
    {"tls-cipher TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256:ECDHE-ECDSA-AES128-GCM-SHA256\n", true,
     "tls-cipher TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256:ECDHE-ECDSA-AES128-GCM-SHA256\n"},
};

TEST_F(CipherConfigTest, OnlyTheDiscoveryDirectivesWithCheckedArgumentsPass)
{
    for (const DirectiveCase& c : kDirectiveCases) {
        std::string merged = "stale";
        std::string bad;
        EXPECT_EQ(sanitize(c.text, merged, bad), c.accepted) << c.text << bad;
        EXPECT_EQ(c.accepted ? merged : bad, c.result) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(merged, "") << c.text;
        }
    }
}

// What is merged runs: the installed OpenVPN takes every file accepted.
TEST_F(CipherConfigTest, TheInstalledOpenVPNTakesWhatIsMerged)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    for (const DirectiveCase& c : kDirectiveCases) {
        std::string merged;
        std::string bad;
        if (!sanitize(c.text, merged, bad)) continue;
        const std::string said = openVPNRunsWith(keys.path(), merged);
        EXPECT_TRUE(openVPNTakes(said)) << merged << "\n" << said;
    }
}

TEST_F(CipherConfigTest, RaisingAnOldVersionIsLogged)
{
    for (const char* version : {"1.0", "1.1"}) {
        bvTest::LogCapture log;
        std::string merged;
        std::string bad;
        ASSERT_TRUE(sanitize(std::string("tls-version-min ") + version + "\n", merged, bad));
        EXPECT_TRUE(log.contains("vpn", "WARN", std::string("Raising tls-version-min ") + version + " to 1.2."));
    }
}

// Nine strong suites that make a "tls-cipher" line of `size` bytes, for a
// size from 253 to 255.
std::string suiteLineOf(std::size_t size)
{
    const std::string gcm = "ECDHE-RSA-AES256-GCM-SHA384";  // 27 bytes
    const std::string sha = "ECDHE-RSA-AES128-SHA256";      // 23
    const std::string first = size == 253 ? "DHE-RSA-CAMELLIA256-SHA256"     // 26
                              : size == 255 ? "ECDHE-RSA-CAMELLIA128-SHA256"  // 28
                                            : gcm;
    std::string line = "tls-cipher " + first;
    for (int i = 0; i < 6; ++i) line += ":" + gcm;
    return line + ":" + sha + ":" + sha;
}

// A "tls-auth" line of `size` bytes, for a key file with a long name.
std::string keyLineOf(std::size_t size)
{
    const std::string frame = "tls-auth  1";
    return "tls-auth " + std::string(size - frame.size(), 'k') + " 1";
}

// OpenVPN reads a line of 254 bytes and its line feed, and refuses the whole
// configuration over one a byte longer: whatever directive it is, the filter
// refuses it first, naming it. What is measured is the line as merged.
TEST_F(CipherConfigTest, LinesUpToTheLongestOpenVPNReadsAreTaken)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    struct Row
    {
        std::string line;
        bool accepted;
    };
    std::vector<Row> rows;
    for (const std::size_t size : {253, 254, 255}) {
        rows.push_back({suiteLineOf(size), size <= 254});
        rows.push_back({keyLineOf(size), size <= 254});
        const std::string keyName = keyLineOf(size).substr(9, size - 11);
        bvVPNCipherTest::writeStaticKey(keys / keyName);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line.substr(0, 40) + "... of " + std::to_string(row.line.size()) + " bytes");
        ASSERT_GE(row.line.size(), 253u);
        const std::string file = "cipher AES-256-GCM\n" + row.line + "\nauth SHA256\n";
        std::string merged;
        std::string bad;
        EXPECT_EQ(row.accepted, sanitize(file, merged, bad));
        EXPECT_EQ(row.accepted ? file : "", merged);
        EXPECT_EQ(row.accepted ? "" : row.line, bad);
        // The installed OpenVPN draws the same line.
        EXPECT_EQ(row.accepted, openVPNTakes(openVPNRunsWith(keys.path(), file)));
    }
    // Empty items, passed over, do not count; the exclusions added after a
    // group name do.
    const std::string gcm = "ECDHE-RSA-AES256-GCM-SHA384";
    std::string items = "tls-cipher " + gcm;
    for (int i = 0; i < 7; ++i) items += ":" + gcm;  // 235 bytes
    std::string merged;
    std::string bad;
    EXPECT_TRUE(sanitize(items + std::string(30, ':') + "\n", merged, bad));
    EXPECT_EQ(items + "\n", merged);
    EXPECT_FALSE(sanitize(items + ":ALL\n", merged, bad));
    EXPECT_EQ(items + ":ALL", bad);
}

// The lines the installed OpenVPN refuses a whole configuration over, each
// refused before it is merged and named as the refused line.
TEST_F(CipherConfigTest, WhatOpenVPNRefusesIsRefusedNamingTheLine)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    const std::vector<std::string> lines = {
        // Versions OpenVPN does not know.
        "tls-version-min 01.2",
        "tls-version-min 1.20",
        "tls-version-min 2.0",
        "tls-version-min 1.4",
        // Lists of which OpenSSL takes nothing: exclusions, "-ALL".
        "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:!ECDHE",
        "tls-cipher ECDHE-RSA-AES256-GCM-SHA384:!kEECDH",
        "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:-ALL",
        "tls-cipher HIGH:-ALL",
        // Names in OpenVPN's spelling that it does not translate for OpenSSL.
        "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-CCM",
        "tls-cipher TLS-DHE-RSA-WITH-AES-128-CCM",
        "tls-cipher TLS-ECDHE-RSA-WITH-ARIA-256-GCM-SHA384",
        "tls-cipher TLS-ECDHE-RSA-WITH-CAMELLIA-256-CBC-SHA384",
        // Names in either spelling are case-sensitive.
        "tls-cipher tls-ecdhe-rsa-with-aes-256-gcm-sha384",
        "tls-cipher ecdhe-rsa-aes256-gcm-sha384",
        // A key that is not installed.
        "tls-auth absent.key 1",
        suiteLineOf(255),
    };
    // The key line comes first: a later "tls-auth" takes its place.
    const std::string before = "cipher AES-256-GCM\nauth SHA256\ntls-auth ta.key 1\n";
    const std::string after = "tls-version-min 1.2\n";
    ASSERT_TRUE(openVPNTakes(openVPNRunsWith(keys.path(), before + after)))
        << openVPNRunsWith(keys.path(), before + after);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::string merged = "stale";
        std::string bad;
        EXPECT_FALSE(sanitize(before + line + "\n" + after, merged, bad));
        EXPECT_EQ(line, bad);
        EXPECT_EQ("", merged);
        const std::string said = openVPNRunsWith(keys.path(), before + line + "\n" + after);
        EXPECT_FALSE(openVPNTakes(said)) << said;
    }
}

// "tls-auth" names a key OpenVPN loads from the folder it runs in: taken only
// when that folder holds it, as a file that is a static key.
TEST_F(CipherConfigTest, TLSAuthIsTakenOnlyWithItsKeyInstalled)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    boost::filesystem::create_directory(keys / "folder.key");
    bvTest::writeFile(keys / "ca.key", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    bvTest::writeFile(keys / "crlf.key",
                      "# made elsewhere\r\n-----BEGIN OpenVPN Static key V1-----\r\n00\r\n"
                      "-----END OpenVPN Static key V1-----\r\n");
    struct Row
    {
        const char* line;
        bool accepted;
    };
    const Row rows[] = {
        {"tls-auth ta.key 1", true},      {"tls-auth ta.key 0", true},       {"tls-auth crlf.key 1", true},
        {"tls-auth absent.key 1", false}, {"tls-auth folder.key 1", false}, {"tls-auth ca.key 1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::string merged;
        std::string bad;
        EXPECT_EQ(row.accepted, sanitize(std::string(row.line) + "\n", merged, bad));
        EXPECT_EQ(row.accepted ? "" : row.line, bad);
    }
    // Without a folder to look in, no key is installed.
    std::string merged;
    std::string bad;
    EXPECT_FALSE(bvVPN::sanitizeCipherConfig("tls-auth ta.key 1\n", "", merged, bad));
    // The installed OpenVPN loads the key that is there and stops at the one
    // that is not.
    EXPECT_TRUE(openVPNTakes(openVPNRunsWith(keys.path(), "tls-auth ta.key 1\n")));
    EXPECT_FALSE(openVPNTakes(openVPNRunsWith(keys.path(), "tls-auth absent.key 1\n")));
}

// No other directive is taken, those that name a file least of all, even one
// the folder holds.
TEST_F(CipherConfigTest, DirectivesThatNameAFileAreRefused)
{
    for (const char* line : {"tls-crypt ta.key", "tls-crypt-v2 ta.key", "secret ta.key 1", "ca ta.key",
                             "cert ta.key", "key ta.key", "dh ta.key", "pkcs12 ta.key", "crl-verify ta.key",
                             "extra-certs ta.key", "askpass ta.key", "auth-user-pass ta.key", "config ta.key",
                             "http-proxy-user-pass ta.key", "status ta.key", "log ta.key", "writepid ta.key",
                             "cd /", "plugin ta.key"}) {
        std::string merged = "stale";
        std::string bad;
        EXPECT_FALSE(sanitize("cipher AES-256-GCM\n" + std::string(line) + "\n", merged, bad)) << line;
        EXPECT_EQ(line, bad);
        EXPECT_EQ("", merged);
    }
}

}  // namespace
