#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "tests/support/bvTestRequire.h"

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
        // Versions OpenVPN takes but that are broken are raised to 1.2.
        {"tls-version-min 1.1\n", true, "tls-version-min 1.2\n"},
        {"tls-version-min 1.0\ncipher AES-256-GCM\n", true, "tls-version-min 1.2\ncipher AES-256-GCM\n"},
        {"tls-version-min 0.9\n", false, "tls-version-min 0.9"},
        {"tls-version-min 1.0 or-highest\n", false, "tls-version-min 1.0 or-highest"},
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
    for (const Case& c : cases) {
        std::string merged = "stale";
        std::string bad;
        EXPECT_EQ(bvVPN::sanitizeCipherConfig(c.text, merged, bad), c.accepted) << c.text << bad;
        EXPECT_EQ(c.accepted ? merged : bad, c.result) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(merged, "") << c.text;
        }
    }
}

struct AlgorithmRow
{
    const char* directive;
    const char* algorithm;
    bool strong;
};

// What servers may name, with the verdict each must get.
const AlgorithmRow kAlgorithms[] = {
    {"cipher", "AES-256-GCM", true},
    {"cipher", "AES-128-CBC", true},
    {"cipher", "AES-256-CBC", true},
    {"cipher", "CAMELLIA-256-CBC", true},
    {"cipher", "CHACHA20-POLY1305", true},
    {"cipher", "none", false},
    {"cipher", "BF-CBC", false},
    {"cipher", "DES-CBC", false},
    {"cipher", "DES-EDE-CBC", false},
    {"cipher", "DES-EDE3-CBC", false},
    {"cipher", "CAST5-CBC", false},
    {"cipher", "RC2-CBC", false},
    {"cipher", "IDEA-CBC", false},
    {"auth", "SHA1", true},
    {"auth", "SHA256", true},
    {"auth", "SHA512", true},
    {"auth", "SHA3-256", true},
    {"auth", "BLAKE2b512", true},
    {"auth", "none", false},
    {"auth", "MD5", false},
    {"auth", "MD4", false},
    {"auth", "MD5-SHA1", false},
    // Suites in OpenVPN's spelling.
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384", true},
    {"tls-cipher", "TLS-DHE-RSA-WITH-AES-256-CBC-SHA256", true},
    {"tls-cipher", "TLS-ECDHE-ECDSA-WITH-AES-128-CBC-SHA256", true},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA384", true},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA", true},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256", true},
    {"tls-cipher", "TLS-DHE-RSA-WITH-CAMELLIA-256-CBC-SHA256", true},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-NULL-SHA", false},
    {"tls-cipher", "TLS-RSA-WITH-NULL-SHA256", false},
    {"tls-cipher", "TLS-RSA-EXPORT-WITH-RC4-40-MD5", false},
    {"tls-cipher", "TLS-DHE-RSA-EXPORT-WITH-DES40-CBC-SHA", false},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-RC4-128-SHA", false},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-3DES-EDE-CBC-SHA", false},
    {"tls-cipher", "TLS-DHE-RSA-WITH-DES-CBC-SHA", false},
    {"tls-cipher", "TLS-DHE-RSA-WITH-IDEA-CBC-SHA", false},
    {"tls-cipher", "TLS-DH-anon-WITH-AES-256-GCM-SHA384", false},
    {"tls-cipher", "TLS-ECDH-anon-WITH-AES-256-CBC-SHA", false},
    {"tls-cipher", "TLS-ECDHE-PSK-WITH-AES-256-CBC-SHA384", false},
    {"tls-cipher", "TLS-DHE-PSK-WITH-AES-256-GCM-SHA384", false},
    {"tls-cipher", "TLS-SRP-SHA-WITH-AES-256-CBC-SHA", false},
    {"tls-cipher", "TLS-SRP-SHA-RSA-WITH-AES-256-CBC-SHA", false},
    {"tls-cipher", "TLS-RSA-WITH-AES-256-GCM-SHA384", false},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-MD5", false},
    // Suites in OpenSSL's spelling.
    {"tls-cipher", "ECDHE-RSA-AES256-GCM-SHA384", true},
    {"tls-cipher", "ECDHE-ECDSA-CHACHA20-POLY1305", true},
    {"tls-cipher", "DHE-RSA-AES256-SHA256", true},
    {"tls-cipher", "ECDHE-RSA-AES128-SHA", true},
    {"tls-cipher", "ECDHE-RSA-NULL-SHA", false},
    {"tls-cipher", "ECDHE-RSA-DES-CBC3-SHA", false},
    {"tls-cipher", "EDH-RSA-DES-CBC3-SHA", false},
    {"tls-cipher", "ECDHE-RSA-RC4-SHA", false},
    {"tls-cipher", "EXP-RC2-CBC-MD5", false},
    {"tls-cipher", "EXP1024-DHE-DSS-DES-CBC-SHA", false},
    {"tls-cipher", "ADH-AES256-GCM-SHA384", false},
    {"tls-cipher", "AECDH-AES256-SHA", false},
    {"tls-cipher", "ECDHE-PSK-CHACHA20-POLY1305", false},
    {"tls-cipher", "DHE-PSK-AES256-GCM-SHA384", false},
    {"tls-cipher", "SRP-RSA-AES-256-CBC-SHA", false},
    {"tls-cipher", "AES256-GCM-SHA384", false},
    {"tls-cipher", "DHE-RSA-AES256-GCM-SHA384-EXTRA", false},
    {"tls-cipher", "ECDHE-ECDSA-AES256-CCM", true},
    {"tls-cipher", "DHE-RSA-AES128-CCM", true},
    {"tls-cipher", "ECDHE-ECDSA-AES128-CCM8", false},
    {"tls-cipher", "AES256-CCM", false},
    // Shaped like a suite's name but none.
    {"tls-cipher", "ECDHE-RSA", false},
    {"tls-cipher", "ECDHE-RSA-AES256", false},
};

// Each algorithm's verdict: a strong one is taken, alone and amid others; a
// broken one (or a group name) refuses a line of its own and is left out of a
// list that still holds strong suites.
TEST(CipherConfigTest, EachAlgorithmHasItsVerdict)
{
    const std::string before = "TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384";
    const std::string after = "DHE-RSA-AES128-GCM-SHA256";
    for (const AlgorithmRow& row : kAlgorithms) {
        const std::string line = std::string(row.directive) + " " + row.algorithm;
        std::string merged;
        std::string bad;
        std::string left = "stale";
        EXPECT_EQ(row.strong, bvVPN::sanitizeCipherConfig(line + "\n", merged, bad, &left)) << line;
        EXPECT_EQ(row.strong ? line + "\n" : "", merged) << line;
        if (std::string(row.directive) != "tls-cipher") continue;
        const std::string list = before + ":" + row.algorithm + ":" + after;
        ASSERT_TRUE(bvVPN::sanitizeCipherConfig("tls-cipher " + list + "\n", merged, bad, &left)) << list;
        EXPECT_EQ("tls-cipher " + (row.strong ? list : before + ":" + after) + "\n", merged) << list;
        EXPECT_EQ(row.strong ? "" : row.algorithm, left) << list;
    }
}

// What was left out is told as one list, over all "tls-cipher" lines; nothing
// when nothing was.
TEST(CipherConfigTest, TheSuitesLeftOutAreToldInTheirOrder)
{
    std::string merged;
    std::string bad;
    std::string left = "stale";
    ASSERT_TRUE(bvVPN::sanitizeCipherConfig(
        "tls-cipher EXP-RC2-CBC-MD5:TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:RC4-SHA\n"
        "auth SHA1\ntls-cipher ECDHE-RSA-AES256-SHA:DES-CBC3-SHA\n",
        merged, bad, &left));
    EXPECT_EQ("tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\nauth SHA1\ntls-cipher ECDHE-RSA-AES256-SHA\n",
              merged);
    EXPECT_EQ("EXP-RC2-CBC-MD5:RC4-SHA:DES-CBC3-SHA", left);
    ASSERT_TRUE(bvVPN::sanitizeCipherConfig("tls-cipher ECDHE-RSA-AES256-SHA\n", merged, bad, &left));
    EXPECT_EQ("", left);
    // A refused file tells the refused line, not a list.
    EXPECT_FALSE(bvVPN::sanitizeCipherConfig("tls-cipher RC4-SHA:DES-CBC3-SHA\n", merged, bad, &left));
    EXPECT_EQ("tls-cipher RC4-SHA:DES-CBC3-SHA", bad);
}

// The TLS 1.2 suites OpenSSL, which OpenVPN hands the list to, makes of a list
// (OpenVPN's own spellings aside).
std::vector<std::string> suitesOpenSSLTakes(const std::string& list)
{
    std::vector<std::string> suites;
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    if (context && SSL_CTX_set_cipher_list(context, list.c_str()) == 1) {
        STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(context);
        for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
            const std::string name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(ciphers, i));
            if (name.compare(0, 4, "TLS_") != 0) suites.push_back(name);
        }
    }
    SSL_CTX_free(context);
    return suites;
}

bool namedStrong(const std::string& suite)
{
    for (const AlgorithmRow& row : kAlgorithms)
        if (row.algorithm == suite) return row.strong;
    return false;
}

struct GroupRow
{
    const char* list;
    bool accepted;
    const char* keptAhead;  // what the kept line begins with, before what is excluded
};

// Lists servers send with group names, wildcards and exclusions.
const GroupRow kGroupLists[] = {
    {"DEFAULT:!EXP:!LOW:!MEDIUM:!kDH:!kECDH:!DSS:!PSK:!SRP:!kRSA", true,
     "DEFAULT:!EXP:!LOW:!MEDIUM:!kDH:!kECDH:!DSS:!PSK:!SRP:!kRSA"},
    {"DEFAULT", true, "DEFAULT"},
    {"ALL", true, "ALL"},
    {"HIGH:!aNULL:!MD5", true, "HIGH:!aNULL:!MD5"},
    {"ECDHE+AESGCM", true, "ECDHE+AESGCM"},
    {"EECDH+AESGCM:EDH+AESGCM:", true, "EECDH+AESGCM:EDH+AESGCM"},
    {"AESCCM", true, "AESCCM"},
    {"kEECDH:!SHA1", true, "kEECDH:!SHA1"},
    {"TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH", true, "TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH"},
    {"RC4-SHA:ECDHE+AESGCM:AES128-SHA", true, "ECDHE+AESGCM"},
    // Nothing strong is left of these.
    {"eNULL", false, ""},
    {"aNULL", false, ""},
    {"COMPLEMENTOFALL", false, ""},
    {"MEDIUM", false, ""},
    {"kRSA", false, ""},
    {"ALL:!ECDHE:!DHE", false, ""},
    {"ECDHE-RSA-AES128-SHA:!SHA1", false, ""},
};

// A list with group names keeps them, and what the TLS library makes of the
// kept line holds only strong suites and at least one; a list of which
// nothing strong is left is refused.
TEST(CipherConfigTest, AListWithGroupNamesKeepsThemWithTheBrokenSuitesExcluded)
{
    for (const GroupRow& row : kGroupLists) {
        SCOPED_TRACE(row.list);
        const std::string line = std::string("tls-cipher ") + row.list;
        std::string merged;
        std::string bad;
        EXPECT_EQ(row.accepted, bvVPN::sanitizeCipherConfig(line + "\n", merged, bad));
        if (!row.accepted) {
            EXPECT_EQ(line, bad);
            continue;
        }
        const std::string kept = std::string("tls-cipher ") + row.keptAhead;
        ASSERT_EQ(kept, merged.substr(0, kept.size())) << merged;
        const std::string rest = merged.substr(kept.size());
        EXPECT_TRUE(rest == "\n" || (rest[0] == ':' && rest[1] == '!')) << "only exclusions follow: " << merged;
        EXPECT_LE(merged.size(), 255u) << "OpenVPN reads no longer line";
        std::string list = merged.substr(std::string("tls-cipher ").size());
        list.pop_back();
        const std::vector<std::string> suites = suitesOpenSSLTakes(list);
        EXPECT_FALSE(suites.empty()) << merged;
        for (const std::string& suite : suites) {
            std::string again;
            EXPECT_TRUE(bvVPN::sanitizeCipherConfig("tls-cipher " + suite + "\n", again, bad) ||
                        namedStrong(suite))
                << suite << " is taken from " << merged;
        }
    }
}

// A list that would grow past the longest line OpenVPN reads is refused rather
// than written for OpenVPN to refuse the whole file.
TEST(CipherConfigTest, AListLongerThanOpenVPNReadsIsRefused)
{
    const auto join = [](const std::vector<std::string>& suites) {
        std::string list;
        for (const std::string& suite : suites) list += (list.empty() ? "" : ":") + suite;
        return list;
    };
    const std::string gcm = "ECDHE-RSA-AES256-GCM-SHA384";  // 27 bytes
    const std::string sha = "ECDHE-RSA-AES128-SHA256";      // 23
    std::vector<std::string> longest(7, gcm);
    longest.insert(longest.end(), 2, sha);
    std::vector<std::string> oneMore = longest;
    oneMore[0] = "ECDHE-RSA-CAMELLIA128-SHA256";  // 28
    struct Row
    {
        const char* name;
        std::string list;
        bool accepted;
    };
    const Row rows[] = {
        {"a line of 254 bytes", join(longest), true},
        {"one of 255", join(oneMore), false},
        {"empty items passed over do not count", join(longest) + "::", true},
        {"its exclusions make it too long", join(std::vector<std::string>(8, gcm)) + ":ALL", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string merged;
        std::string bad;
        EXPECT_EQ(row.accepted, bvVPN::sanitizeCipherConfig("tls-cipher " + row.list + "\n", merged, bad));
    }
}

std::string openVPNSays(const std::string& arguments)
{
    std::string out;
    FILE* pipe = ::popen(("/usr/sbin/openvpn " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// What is kept still runs: the installed OpenVPN offers every strong cipher and
// digest, and takes every strong suite as a TLS 1.2 suite list of its own.
TEST(CipherConfigTest, TheInstalledOpenVPNTakesEveryStrongAlgorithm)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    const std::string ciphers = openVPNSays("--show-ciphers");
    const std::string digests = openVPNSays("--show-digests");
    for (const AlgorithmRow& row : kAlgorithms) {
        if (!row.strong) continue;
        const std::string directive = row.directive;
        const std::string name = row.algorithm;
        if (directive == "cipher") {
            EXPECT_NE(std::string::npos, ciphers.find("\n" + name + "  (")) << name;
        } else if (directive == "auth") {
            EXPECT_NE(std::string::npos, digests.find("\n" + name + " ")) << name;
        } else {
            const std::string shown = openVPNSays("--tls-cipher " + name + " --show-tls");
            // At least one TLS 1.2 suite is listed for it.
            // listed by OpenVPN's name for it, or by OpenSSL's where it knows none.
            const std::size_t older = shown.find("(--tls-cipher):");
            EXPECT_TRUE(shown.find("\nTLS-", older) != std::string::npos ||
                        shown.find("\n" + name + " (No IANA name", older) != std::string::npos)
                << name << "\n" << shown;
            EXPECT_EQ(std::string::npos, shown.find("Failed to set")) << name << "\n" << shown;
        }
    }
    // And what is kept of a list with group names, exclusions added.
    for (const GroupRow& row : kGroupLists) {
        std::string merged;
        std::string bad;
        if (!bvVPN::sanitizeCipherConfig(std::string("tls-cipher ") + row.list + "\n", merged, bad)) continue;
        const std::string list = merged.substr(std::string("tls-cipher ").size(), merged.size() - 12);
        const std::string shown = openVPNSays("--tls-cipher '" + list + "' --show-tls");
        const std::size_t older = shown.find("(--tls-cipher):\n\n");
        ASSERT_NE(std::string::npos, older) << list << "\n" << shown;
        EXPECT_NE('\n', shown[older + 17]) << "no suite listed for " << list << "\n" << shown;
        EXPECT_EQ(std::string::npos, shown.find("Failed to set")) << list << "\n" << shown;
    }
}

}  // namespace
