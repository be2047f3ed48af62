#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/vpn/bvVPNCipherTestSupport.h"
#include "tests/vpn/bvVPNTLSSuiteOracle.h"

#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNTLSSuiteList.h"

namespace {

using bvVPNCipherTest::openVPNSays;

// No key folder: none of these lines names a key.
bool sanitize(const std::string& text, std::string& merged, std::string& bad, std::string* left = nullptr)
{
    return bvVPN::sanitizeCipherConfig(text, "", merged, bad, left);
}

enum class Verdict
{
    Strong,  // taken
    Broken,  // refuses a line of its own; left out of a list that holds strong ones
    Unknown  // the TLS library does not know it: refuses any line it is in
};

struct AlgorithmRow
{
    const char* directive;
    const char* algorithm;
    Verdict verdict;
};

// What servers may name, with the verdict each must get.
const AlgorithmRow kAlgorithms[] = {
    {"cipher", "AES-256-GCM", Verdict::Strong},
    {"cipher", "AES-128-CBC", Verdict::Strong},
    {"cipher", "AES-256-CBC", Verdict::Strong},
    {"cipher", "CAMELLIA-256-CBC", Verdict::Strong},
    {"cipher", "CHACHA20-POLY1305", Verdict::Strong},
    {"cipher", "none", Verdict::Broken},
    {"cipher", "BF-CBC", Verdict::Broken},
    {"cipher", "DES-CBC", Verdict::Broken},
    {"cipher", "DES-EDE-CBC", Verdict::Broken},
    {"cipher", "DES-EDE3-CBC", Verdict::Broken},
    {"cipher", "CAST5-CBC", Verdict::Broken},
    {"cipher", "RC2-CBC", Verdict::Broken},
    {"cipher", "IDEA-CBC", Verdict::Broken},
    {"auth", "SHA1", Verdict::Strong},
    {"auth", "SHA256", Verdict::Strong},
    {"auth", "SHA512", Verdict::Strong},
    {"auth", "SHA3-256", Verdict::Strong},
    {"auth", "BLAKE2b512", Verdict::Strong},
    {"auth", "none", Verdict::Broken},
    {"auth", "MD5", Verdict::Broken},
    {"auth", "MD4", Verdict::Broken},
    {"auth", "MD5-SHA1", Verdict::Broken},
    // Suites in OpenVPN's spelling.
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384", Verdict::Strong},
    {"tls-cipher", "TLS-DHE-RSA-WITH-AES-256-CBC-SHA256", Verdict::Strong},
    {"tls-cipher", "TLS-ECDHE-ECDSA-WITH-AES-128-CBC-SHA256", Verdict::Strong},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA384", Verdict::Strong},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA", Verdict::Strong},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256", Verdict::Strong},
    {"tls-cipher", "TLS-DHE-RSA-WITH-CAMELLIA-256-CBC-SHA256", Verdict::Strong},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-NULL-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-RSA-WITH-NULL-SHA256", Verdict::Broken},
    {"tls-cipher", "TLS-RSA-EXPORT-WITH-RC4-40-MD5", Verdict::Broken},
    {"tls-cipher", "TLS-DHE-RSA-EXPORT-WITH-DES40-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-RC4-128-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-3DES-EDE-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-DHE-RSA-WITH-DES-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-DHE-RSA-WITH-IDEA-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-DH-anon-WITH-AES-256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "TLS-ECDH-anon-WITH-AES-256-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-ECDHE-PSK-WITH-AES-256-CBC-SHA384", Verdict::Broken},
    {"tls-cipher", "TLS-DHE-PSK-WITH-AES-256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "TLS-SRP-SHA-WITH-AES-256-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-SRP-SHA-RSA-WITH-AES-256-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "TLS-RSA-WITH-AES-256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-AES-256-CBC-MD5", Verdict::Broken},
    {"tls-cipher", "TLS-ECDHE-ECDSA-WITH-AES-128-CCM-8", Verdict::Broken},
    // Strong suites OpenVPN has no name of its own for, and wrongly written names.
    {"tls-cipher", "TLS-ECDHE-ECDSA-WITH-AES-256-CCM", Verdict::Unknown},
    {"tls-cipher", "TLS-DHE-RSA-WITH-AES-128-CCM", Verdict::Unknown},
    {"tls-cipher", "TLS-ECDHE-RSA-WITH-ARIA-128-GCM-SHA256", Verdict::Unknown},
    {"tls-cipher", "TLS-ECDHE-ECDSA-WITH-CAMELLIA-256-CBC-SHA384", Verdict::Unknown},
    {"tls-cipher", "tls-ecdhe-rsa-with-aes-256-gcm-sha384", Verdict::Unknown},
    {"tls-cipher", "ecdhe-rsa-aes256-gcm-sha384", Verdict::Unknown},
    {"tls-cipher", "ECDHE-RSA-ARIA256-GCM-SHA384", Verdict::Unknown},
    {"tls-cipher", "DHE-RSA-AES256-GCM-SHA256", Verdict::Unknown},
    // Suites in OpenSSL's spelling.
    {"tls-cipher", "ECDHE-RSA-AES256-GCM-SHA384", Verdict::Strong},
    {"tls-cipher", "ECDHE-ECDSA-CHACHA20-POLY1305", Verdict::Strong},
    {"tls-cipher", "DHE-RSA-AES256-SHA256", Verdict::Strong},
    {"tls-cipher", "ECDHE-RSA-AES128-SHA", Verdict::Strong},
    {"tls-cipher", "ECDHE-ARIA256-GCM-SHA384", Verdict::Strong},
    {"tls-cipher", "ECDHE-ECDSA-CAMELLIA256-SHA384", Verdict::Strong},
    {"tls-cipher", "ECDHE-RSA-NULL-SHA", Verdict::Broken},
    {"tls-cipher", "ECDHE-RSA-DES-CBC3-SHA", Verdict::Broken},
    {"tls-cipher", "EDH-RSA-DES-CBC3-SHA", Verdict::Broken},
    {"tls-cipher", "ECDHE-RSA-RC4-SHA", Verdict::Broken},
    {"tls-cipher", "EXP-RC2-CBC-MD5", Verdict::Broken},
    {"tls-cipher", "EXP1024-DHE-DSS-DES-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "ADH-AES256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "AECDH-AES256-SHA", Verdict::Broken},
    {"tls-cipher", "ECDHE-PSK-CHACHA20-POLY1305", Verdict::Broken},
    {"tls-cipher", "DHE-PSK-AES256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "SRP-RSA-AES-256-CBC-SHA", Verdict::Broken},
    {"tls-cipher", "AES256-GCM-SHA384", Verdict::Broken},
    {"tls-cipher", "DHE-RSA-AES256-GCM-SHA384-EXTRA", Verdict::Broken},
    {"tls-cipher", "ECDHE-ECDSA-AES256-CCM", Verdict::Strong},
    {"tls-cipher", "DHE-RSA-AES128-CCM", Verdict::Strong},
    {"tls-cipher", "ECDHE-ECDSA-AES128-CCM8", Verdict::Broken},
    {"tls-cipher", "AES256-CCM", Verdict::Broken},
    // Shaped like a suite's name but none.
    {"tls-cipher", "ECDHE-RSA", Verdict::Broken},
    {"tls-cipher", "ECDHE-RSA-AES256", Verdict::Broken},
};

// Each algorithm's verdict: a strong one is taken, alone and amid others; a
// broken one (or a group name) refuses a line of its own and is left out of a
// list that still holds strong suites; an unknown one refuses the list too.
TEST(CipherConfigSuitesTest, EachAlgorithmHasItsVerdict)
{
    const std::string before = "TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384";
    const std::string after = "DHE-RSA-AES128-GCM-SHA256";
    for (const AlgorithmRow& row : kAlgorithms) {
        const bool strong = row.verdict == Verdict::Strong;
        const std::string line = std::string(row.directive) + " " + row.algorithm;
        std::string merged;
        std::string bad;
        std::string left = "stale";
        EXPECT_EQ(strong, sanitize(line + "\n", merged, bad, &left)) << line;
        EXPECT_EQ(strong ? line + "\n" : "", merged) << line;
        EXPECT_EQ(strong ? "" : line, bad) << line;
        if (std::string(row.directive) != "tls-cipher") continue;
        const std::string list = before + ":" + row.algorithm + ":" + after;
        const bool accepted = sanitize("tls-cipher " + list + "\n", merged, bad, &left);
        EXPECT_EQ(row.verdict != Verdict::Unknown, accepted) << list;
        if (!accepted) {
            EXPECT_EQ("tls-cipher " + list, bad);
            continue;
        }
        EXPECT_EQ("tls-cipher " + (strong ? list : before + ":" + after) + "\n", merged) << list;
        EXPECT_EQ(strong ? "" : row.algorithm, left) << list;
    }
}

// What was left out is told as one list, over all "tls-cipher" lines; nothing
// when nothing was.
TEST(CipherConfigSuitesTest, TheSuitesLeftOutAreToldInTheirOrder)
{
    std::string merged;
    std::string bad;
    std::string left = "stale";
    ASSERT_TRUE(sanitize("tls-cipher EXP-RC2-CBC-MD5:TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:RC4-SHA\n"
                         "auth SHA1\ntls-cipher ECDHE-RSA-AES256-SHA:DES-CBC3-SHA\n",
                         merged, bad, &left));
    EXPECT_EQ("tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\nauth SHA1\ntls-cipher ECDHE-RSA-AES256-SHA\n",
              merged);
    EXPECT_EQ("EXP-RC2-CBC-MD5:RC4-SHA:DES-CBC3-SHA", left);
    ASSERT_TRUE(sanitize("tls-cipher ECDHE-RSA-AES256-SHA\n", merged, bad, &left));
    EXPECT_EQ("", left);
    // A refused file tells the refused line, not a list.
    EXPECT_FALSE(sanitize("tls-cipher RC4-SHA:DES-CBC3-SHA\n", merged, bad, &left));
    EXPECT_EQ("tls-cipher RC4-SHA:DES-CBC3-SHA", bad);
}

struct GroupRow
{
    const char* list;
    bool accepted;
    const char* keptAhead;  // what the kept line begins with, before what is excluded
};

// Lists servers send with group names, wildcards and modifiers.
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
    {"ALL:+kRSA:-SHA1", true, "ALL:+kRSA:-SHA1"},
    {"TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH", true, "TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:HIGH"},
    {"RC4-SHA:ECDHE+AESGCM:AES128-SHA", true, "ECDHE+AESGCM"},
    // "-" takes suites out for a later item to put back; "!" takes them out for good.
    {"ECDHE+AESGCM:-ALL:TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA", true,
     "ECDHE+AESGCM:-ALL:TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA"},
    {"ECDHE+AESGCM:!ALL:TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA", false, ""},
    // Nothing strong is left of these.
    {"eNULL", false, ""},
    {"aNULL", false, ""},
    {"COMPLEMENTOFALL", false, ""},
    {"MEDIUM", false, ""},
    {"kRSA", false, ""},
    {"!aNULL", false, ""},
    {"ALL:!ECDHE:!DHE", false, ""},
    {"ALL:-ALL", false, ""},
    {"ECDHE-RSA-AES128-SHA:!SHA1", false, ""},
    {"TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA:!SHA1", false, ""},
    {"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:-ALL", false, ""},
};

// A list with group names keeps them, and what OpenSSL makes of the kept line,
// as OpenVPN hands it on, holds at least one suite and only sound ones (as
// OpenSSL describes them); a list of which nothing strong is left is refused.
TEST(CipherConfigSuitesTest, AListWithGroupNamesKeepsThemWithTheBrokenSuitesExcluded)
{
    for (const GroupRow& row : kGroupLists) {
        SCOPED_TRACE(row.list);
        const std::string line = std::string("tls-cipher ") + row.list;
        std::string merged;
        std::string bad;
        EXPECT_EQ(row.accepted, sanitize(line + "\n", merged, bad));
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
        const bvVPNTest::SuitesTaken taken = bvVPNTest::suitesOpenSSLTakes(bvVPN::openSSLSpelling(list));
        EXPECT_FALSE(taken.sound.empty()) << merged;
        EXPECT_TRUE(taken.broken.empty()) << taken.broken.front() << " is taken from " << merged;
    }
}

// What is kept still runs: the installed OpenVPN offers every strong cipher and
// digest, and takes every strong suite as a TLS 1.2 suite list of its own.
TEST(CipherConfigSuitesTest, TheInstalledOpenVPNTakesEveryStrongAlgorithm)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    const std::string ciphers = openVPNSays("--show-ciphers");
    const std::string digests = openVPNSays("--show-digests");
    for (const AlgorithmRow& row : kAlgorithms) {
        if (row.verdict != Verdict::Strong) continue;
        const std::string directive = row.directive;
        const std::string name = row.algorithm;
        if (directive == "cipher") {
            EXPECT_NE(std::string::npos, ciphers.find("\n" + name + "  (")) << name;
        } else if (directive == "auth") {
            EXPECT_NE(std::string::npos, digests.find("\n" + name + " ")) << name;
        } else {
            const std::string shown = openVPNSays("--tls-cipher " + name + " --show-tls");
            // At least one TLS 1.2 suite is listed for it, by OpenVPN's name for
            // it, or by OpenSSL's where it knows none.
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
        if (!sanitize(std::string("tls-cipher ") + row.list + "\n", merged, bad)) continue;
        const std::string list = merged.substr(std::string("tls-cipher ").size(), merged.size() - 12);
        const std::string shown = openVPNSays("--tls-cipher '" + list + "' --show-tls");
        const std::size_t older = shown.find("(--tls-cipher):\n\n");
        ASSERT_NE(std::string::npos, older) << list << "\n" << shown;
        EXPECT_NE('\n', shown[older + 17]) << "no suite listed for " << list << "\n" << shown;
        EXPECT_EQ(std::string::npos, shown.find("Failed to set")) << list << "\n" << shown;
    }
}

// The TLS 1.2 suites `openvpn --show-tls` lists for `list`, each as OpenSSL has
// it (null where OpenSSL has none of that name), in OpenVPN's order; none when
// OpenVPN sets up no list from it.
std::vector<const SSL_CIPHER*> suitesOpenVPNShows(const std::string& list, std::string& shown)
{
    shown = openVPNSays("--tls-cipher '" + list + "' --show-tls");
    std::vector<const SSL_CIPHER*> suites;
    const std::string heading = "(--tls-cipher):\n\n";
    const std::size_t start = shown.find(heading);
    if (start == std::string::npos || shown.find("Failed to set") != std::string::npos) return suites;
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    SSL_CTX_set_cipher_list(context, "ALL:COMPLEMENTOFALL");
    STACK_OF(SSL_CIPHER)* all = SSL_CTX_get_ciphers(context);
    std::istringstream lines(shown.substr(start + heading.size()));
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        // OpenVPN's own log lines among them begin with their time.
        if (std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        // OpenVPN's name ("TLS-" and the standard name with dashes), or
        // OpenSSL's followed by a note where OpenVPN knows none.
        std::string name = line.substr(0, line.find(' '));
        if (name.compare(0, 4, "TLS-") == 0) {
            std::replace(name.begin(), name.end(), '-', '_');
            name = OPENSSL_cipher_name(name.c_str());
        }
        const SSL_CIPHER* found = nullptr;
        for (int i = 0; i < sk_SSL_CIPHER_num(all) && !found; ++i)
            if (name == SSL_CIPHER_get_name(sk_SSL_CIPHER_value(all, i))) found = sk_SSL_CIPHER_value(all, i);
        suites.push_back(found);
    }
    SSL_CTX_free(context);
    return suites;
}

struct KeywordRow
{
    const char* list;
    bool accepted;
};

// Lists with OpenSSL's keywords, the Suite B ones among them: at the head of a
// list one reads the rest as its own two suites and holds certificates to its
// rules, elsewhere it means nothing to OpenSSL. The lists the filter always took
// stay taken.
const KeywordRow kKeywordLists[] = {
    {"HIGH:SUITEB128", false},
    {"ECDHE-RSA-AES128-GCM-SHA256:SUITEB128:kRSA", false},
    {"SUITEB128:kRSA", false},
    {"SUITEB128ONLY", false},
    {"ALL:SUITEB128C2:COMPLEMENTOFALL", false},
    {"kRSA:SUITEB192:ECDHE+AESGCM", false},
    {"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:!SUITEB128:AES256-SHA", false},
    {"HIGH:+SUITEB192", false},
    {"SUITEB1280:kRSA", false},  // OpenSSL takes the keyword's beginning
    {"SUITEB12:ECDHE+AESGCM", true},
    {"HIGH", true},
    {"DEFAULT:!EXP", true},
    {"ECDHE+AESGCM:-SHA1", true},
    {"ALL:COMPLEMENTOFALL:+kRSA", true},
    {"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305", true},
};

// Whatever keyword a list carries, what the installed OpenVPN makes of an
// accepted one offers forward-secret suites only, and at least one.
TEST(CipherConfigSuitesTest, WhatTheInstalledOpenVPNOffersOfAnAcceptedListIsForwardSecretWhateverKeywordItCarries)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    for (const KeywordRow& row : kKeywordLists) {
        SCOPED_TRACE(row.list);
        std::string merged;
        std::string bad;
        bvTest::LogCapture log;
        const bool accepted = sanitize(std::string("tls-cipher ") + row.list + "\n", merged, bad);
        EXPECT_EQ(row.accepted, accepted) << merged;
        EXPECT_EQ(!row.accepted, log.containsText("Refusing a tls-cipher list with a Suite B keyword")) << log.dump();
        if (!accepted) continue;
        const std::string kept = merged.substr(std::string("tls-cipher ").size(), merged.size() - 12);
        std::string shown;
        const std::vector<const SSL_CIPHER*> suites = suitesOpenVPNShows(kept, shown);
        EXPECT_FALSE(suites.empty()) << kept << "\n" << shown;
        for (const SSL_CIPHER* suite : suites)
            EXPECT_TRUE(suite && bvVPNTest::isSoundSuite(suite))
                << (suite ? SSL_CIPHER_get_name(suite) : "a suite OpenSSL has no name for") << " offered for "
                << kept << "\n" << shown;
    }
}

// Every suite OpenSSL has, by both its names: OpenSSL's is taken alone exactly
// when the suite is sound, and OpenVPN's ("TLS-" and the standard name with
// dashes) exactly when it is sound and the installed OpenVPN turns it into a
// suite; a sound one OpenVPN does not know refuses the list it is in.
TEST(CipherConfigSuitesTest, EverySuiteByEitherNameGetsTheInstalledOpenVPNsVerdict)
{
    BV_REQUIRE(bvTest::missingOpenVPN());
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    ASSERT_TRUE(context);
    ASSERT_EQ(1, SSL_CTX_set_cipher_list(context, "ALL:COMPLEMENTOFALL"));
    STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(context);
    int sound = 0;
    int unknownToOpenVPN = 0;
    for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
        const SSL_CIPHER* suite = sk_SSL_CIPHER_value(ciphers, i);
        if (std::string(SSL_CIPHER_get_version(suite)) == "TLSv1.3") continue;
        const std::string openSSL = SSL_CIPHER_get_name(suite);
        std::string openVPN = SSL_CIPHER_standard_name(suite);
        for (char& c : openVPN)
            if (c == '_') c = '-';
        SCOPED_TRACE(openSSL + " " + openVPN);
        const bool isSound = bvVPNTest::isSoundSuite(suite);
        const bool openVPNKnows =
            openVPNSays("--tls-cipher " + openVPN + " --show-tls").find("Failed to set") == std::string::npos;
        std::string merged;
        std::string bad;
        EXPECT_EQ(isSound, sanitize("tls-cipher " + openSSL + "\n", merged, bad));
        EXPECT_EQ(isSound && openVPNKnows, sanitize("tls-cipher " + openVPN + "\n", merged, bad));
        const bool amidOthers = sanitize("tls-cipher ECDHE-RSA-AES256-GCM-SHA384:" + openVPN + "\n", merged, bad);
        EXPECT_EQ(!isSound || openVPNKnows, amidOthers);
        sound += isSound ? 1 : 0;
        unknownToOpenVPN += isSound && !openVPNKnows ? 1 : 0;
    }
    SSL_CTX_free(context);
    // The judge judged: OpenSSL has sound suites, and some OpenVPN cannot name.
    EXPECT_GT(sound, 0);
    EXPECT_GT(unknownToOpenVPN, 0);
}

}  // namespace
