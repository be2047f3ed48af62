#include "vpn/bvVPNTLSSuiteList.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <optional>
#include <unordered_set>
#include <vector>

#include "vpn/bvVPNCipherText.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

using cipherText::isOneOf;
using cipherText::lowerCase;
using cipherText::split;

struct SuiteSpelling
{
    const char* openVPN;
    const char* openSSL;
};

// The strong suites OpenVPN knows by a name of its own, and the name it gives
// OpenSSL for each. OpenVPN passes any other name on as written, which OpenSSL
// does not know: the CCM and ARIA suites, and Camellia with SHA-384, have none.
const SuiteSpelling kOpenVPNSpellings[] = {
    {"TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384", "ECDHE-ECDSA-AES256-GCM-SHA384"},
    {"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384", "ECDHE-RSA-AES256-GCM-SHA384"},
    {"TLS-DHE-DSS-WITH-AES-256-GCM-SHA384", "DHE-DSS-AES256-GCM-SHA384"},
    {"TLS-DHE-RSA-WITH-AES-256-GCM-SHA384", "DHE-RSA-AES256-GCM-SHA384"},
    {"TLS-ECDHE-ECDSA-WITH-CHACHA20-POLY1305-SHA256", "ECDHE-ECDSA-CHACHA20-POLY1305"},
    {"TLS-ECDHE-RSA-WITH-CHACHA20-POLY1305-SHA256", "ECDHE-RSA-CHACHA20-POLY1305"},
    {"TLS-DHE-RSA-WITH-CHACHA20-POLY1305-SHA256", "DHE-RSA-CHACHA20-POLY1305"},
    {"TLS-ECDHE-ECDSA-WITH-AES-128-GCM-SHA256", "ECDHE-ECDSA-AES128-GCM-SHA256"},
    {"TLS-ECDHE-RSA-WITH-AES-128-GCM-SHA256", "ECDHE-RSA-AES128-GCM-SHA256"},
    {"TLS-DHE-DSS-WITH-AES-128-GCM-SHA256", "DHE-DSS-AES128-GCM-SHA256"},
    {"TLS-DHE-RSA-WITH-AES-128-GCM-SHA256", "DHE-RSA-AES128-GCM-SHA256"},
    {"TLS-ECDHE-ECDSA-WITH-AES-256-CBC-SHA384", "ECDHE-ECDSA-AES256-SHA384"},
    {"TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA384", "ECDHE-RSA-AES256-SHA384"},
    {"TLS-DHE-RSA-WITH-AES-256-CBC-SHA256", "DHE-RSA-AES256-SHA256"},
    {"TLS-DHE-DSS-WITH-AES-256-CBC-SHA256", "DHE-DSS-AES256-SHA256"},
    {"TLS-DHE-RSA-WITH-CAMELLIA-256-CBC-SHA256", "DHE-RSA-CAMELLIA256-SHA256"},
    {"TLS-DHE-DSS-WITH-CAMELLIA-256-CBC-SHA256", "DHE-DSS-CAMELLIA256-SHA256"},
    {"TLS-ECDHE-ECDSA-WITH-AES-128-CBC-SHA256", "ECDHE-ECDSA-AES128-SHA256"},
    {"TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA256", "ECDHE-RSA-AES128-SHA256"},
    {"TLS-DHE-RSA-WITH-AES-128-CBC-SHA256", "DHE-RSA-AES128-SHA256"},
    {"TLS-DHE-DSS-WITH-AES-128-CBC-SHA256", "DHE-DSS-AES128-SHA256"},
    {"TLS-ECDHE-ECDSA-WITH-CAMELLIA-128-CBC-SHA256", "ECDHE-ECDSA-CAMELLIA128-SHA256"},
    {"TLS-ECDHE-RSA-WITH-CAMELLIA-128-CBC-SHA256", "ECDHE-RSA-CAMELLIA128-SHA256"},
    {"TLS-DHE-RSA-WITH-CAMELLIA-128-CBC-SHA256", "DHE-RSA-CAMELLIA128-SHA256"},
    {"TLS-DHE-DSS-WITH-CAMELLIA-128-CBC-SHA256", "DHE-DSS-CAMELLIA128-SHA256"},
    {"TLS-ECDHE-ECDSA-WITH-AES-256-CBC-SHA", "ECDHE-ECDSA-AES256-SHA"},
    {"TLS-ECDHE-RSA-WITH-AES-256-CBC-SHA", "ECDHE-RSA-AES256-SHA"},
    {"TLS-DHE-RSA-WITH-AES-256-CBC-SHA", "DHE-RSA-AES256-SHA"},
    {"TLS-DHE-DSS-WITH-AES-256-CBC-SHA", "DHE-DSS-AES256-SHA"},
    {"TLS-DHE-RSA-WITH-CAMELLIA-256-CBC-SHA", "DHE-RSA-CAMELLIA256-SHA"},
    {"TLS-DHE-DSS-WITH-CAMELLIA-256-CBC-SHA", "DHE-DSS-CAMELLIA256-SHA"},
    {"TLS-ECDHE-ECDSA-WITH-AES-128-CBC-SHA", "ECDHE-ECDSA-AES128-SHA"},
    {"TLS-ECDHE-RSA-WITH-AES-128-CBC-SHA", "ECDHE-RSA-AES128-SHA"},
    {"TLS-DHE-RSA-WITH-AES-128-CBC-SHA", "DHE-RSA-AES128-SHA"},
    {"TLS-DHE-DSS-WITH-AES-128-CBC-SHA", "DHE-DSS-AES128-SHA"},
    {"TLS-DHE-RSA-WITH-CAMELLIA-128-CBC-SHA", "DHE-RSA-CAMELLIA128-SHA"},
    {"TLS-DHE-DSS-WITH-CAMELLIA-128-CBC-SHA", "DHE-DSS-CAMELLIA128-SHA"},
};

// OpenSSL's name for one list item, as OpenVPN translates it: exactly, case and all.
std::string openSSLName(const std::string& item)
{
    for (const SuiteSpelling& spelling : kOpenVPNSpellings)
        if (item == spelling.openVPN) return spelling.openSSL;
    return item;
}

// One named control-channel suite with forward secrecy (ephemeral ECDH or DH),
// a 128-bit block cipher or ChaCha20-Poly1305, and a SHA-1 or SHA-2 MAC, in
// either spelling. Every part must be one of these known words, so NULL,
// EXPORT, RC4, DES, 3DES, Blowfish, CAST, RC2, IDEA, MD5, anonymous, PSK and SRP
// suites are left out. Whether the TLS library knows the name is asked apart.
bool isStrongTLSSuite(const std::string& name)
{
    const std::vector<std::string> parts = split(lowerCase(name), '-');
    if (parts.size() < 4) return false;
    std::size_t at = parts[0] == "tls" ? 1 : 0;
    if (!isOneOf(parts[at], {"ecdhe", "dhe"})) return false;
    bool cipher = false;
    for (++at; at + 1 < parts.size(); ++at) {
        const std::string& part = parts[at];
        if (isOneOf(part, {"aes", "aes128", "aes256", "camellia", "camellia128", "camellia256", "aria", "aria128",
                           "aria256", "chacha20"}))
            cipher = true;
        else if (!isOneOf(part, {"rsa", "ecdsa", "dss", "with", "128", "256", "gcm", "cbc", "ccm", "poly1305"}))
            return false;
    }
    // CCM carries its own 128-bit tag; CCM8's 64-bit one is too short.
    return cipher && isOneOf(parts.back(), {"sha", "sha256", "sha384", "poly1305", "ccm"});
}

bool isModifier(const std::string& item)
{
    return item[0] == '!' || item[0] == '-' || item[0] == '+';
}

// One suite by name, as opposed to a group name (ALL, HIGH, ECDHE+AESGCM) or a
// modifier (!EXP, -SHA1, +RSA): OpenSSL's keywords hold no dash.
bool isSuiteName(const std::string& item)
{
    return item.find('-') != std::string::npos && !isModifier(item);
}

// OpenSSL's Suite B keywords (SUITEB128, SUITEB128ONLY, SUITEB128C2, SUITEB192,
// and anything OpenSSL reads as one of them: it matches their beginning). At the
// head of a list one puts the context in Suite B mode for good: the rest of the
// list is dropped for Suite B's two suites, and certificates, curves and
// signatures are held to Suite B's rules. Anywhere else it means nothing. A
// modifier before it changes neither.
bool isSuiteBKeyword(const std::string& item)
{
    const std::size_t word = item.find_first_not_of("!-+");
    if (word == std::string::npos) return false;
    return item.compare(word, 9, "SUITEB128") == 0 || item.compare(word, 9, "SUITEB192") == 0;
}

// A TLS context into which list after list is read: OpenSSL makes a context
// slowly, and reads a list into one quickly. Only lists that leave a context as
// they found it may be read into it: the Suite B keywords are refused before any
// probe, and OpenSSL's commands (@SECLEVEL) cannot be written in a list taken.
class SuiteProbe
{
public:
    SuiteProbe() : m_context(SSL_CTX_new(TLS_method())) {}
    ~SuiteProbe() { SSL_CTX_free(m_context); }
    SuiteProbe(const SuiteProbe&) = delete;
    SuiteProbe& operator=(const SuiteProbe&) = delete;

    // The TLS 1.2 and older suites OpenSSL makes of `list`, in its order; none
    // when it takes nothing from it.
    std::vector<std::string> suitesOf(const std::string& list)
    {
        std::vector<std::string> suites;
        if (!m_context || SSL_CTX_set_cipher_list(m_context, list.c_str()) != 1) {
            ERR_clear_error();  // the thread's error queue is not ours to fill
            return suites;
        }
        STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(m_context);
        for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
            const std::string name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(ciphers, i));
            // TLS 1.3's suites ("TLS_AES_256_GCM_SHA384") are not this list's.
            if (name.compare(0, 4, "TLS_") != 0) suites.push_back(name);
        }
        return suites;
    }

private:
    SSL_CTX* m_context;
};

// Every suite name OpenSSL knows, read once: a name it does not know it passes over.
bool openSSLKnows(const std::string& name)
{
    static const std::unordered_set<std::string> known = [] {
        const std::vector<std::string> all = SuiteProbe().suitesOf("ALL:COMPLEMENTOFALL");
        return std::unordered_set<std::string>(all.begin(), all.end());
    }();
    return known.count(name) != 0;
}

// Classes of suites that are broken whatever a group name takes in: no
// authentication or no encryption, no forward secrecy, pre-shared keys and SRP,
// 64-bit CCM tags; the 64-bit block ciphers, RC4 and MD5 where a TLS library
// still has them.
const char* const kBrokenClasses[] = {"!aNULL", "!eNULL", "!kRSA", "!PSK", "!SRP", "!AESCCM8",
                                      "!3DES",  "!DES",   "!RC4",  "!IDEA", "!SEED", "!MD5"};

bool anyBroken(const std::vector<std::string>& suites)
{
    for (const std::string& suite : suites)
        if (!isStrongTLSSuite(suite)) return true;
    return false;
}

bool anyStrong(const std::vector<std::string>& suites)
{
    for (const std::string& suite : suites)
        if (isStrongTLSSuite(suite)) return true;
    return false;
}

// What `list` (in OpenSSL's spelling) needs after it, as OpenSSL reads it: the
// classes of broken suites it would take in, then any single suite still broken
// by name, each as an exclusion. False when nothing strong is left.
bool brokenExcluded(SuiteProbe& probe, const std::string& list, std::string& exclusions)
{
    exclusions.clear();
    std::vector<std::string> suites = probe.suitesOf(list);
    for (const char* broken : kBrokenClasses) {
        if (!anyBroken(suites)) break;
        const std::vector<std::string> fewer = probe.suitesOf(list + exclusions + ":" + broken);
        if (fewer.size() == suites.size()) continue;  // none of this class there: no need to say it
        exclusions += std::string(":") + broken;
        suites = fewer;
    }
    for (const std::string& suite : suites)
        if (!isStrongTLSSuite(suite)) exclusions += ":!" + suite;
    const std::vector<std::string> left = probe.suitesOf(list + exclusions);
    return !left.empty() && !anyBroken(left);
}

void append(std::string& list, const std::string& item)
{
    list += (list.empty() ? "" : ":") + item;
}

}  // namespace

std::string openSSLSpelling(const std::string& list)
{
    std::string spelt;
    bool first = true;
    for (const std::string& item : split(list, ':')) {
        spelt += (first ? "" : ":") + openSSLName(item);
        first = false;
    }
    return spelt;
}

TLSSuiteList filterTLSSuiteList(const std::string& list)
{
    TLSSuiteList result;
    std::optional<SuiteProbe> probe;  // made for the first group name or modifier
    std::string kept;
    for (const std::string& item : split(list, ':')) {
        if (isSuiteBKeyword(item)) {
            BV_LOG_WARN(getLogger(), "Refusing a tls-cipher list with a Suite B keyword: at its head it drops the "
                                     "rest of the list and holds certificates to Suite B's rules, elsewhere it "
                                     "means nothing.");
            return {};
        }
    }
    for (const std::string& item : split(list, ':')) {
        if (item.empty()) continue;
        if (!isSuiteName(item) && !probe) probe.emplace();
        // A broken suite by name, or a group of nothing but broken ones (aNULL).
        if (isSuiteName(item) ? !isStrongTLSSuite(item) : !isModifier(item) && !anyStrong(probe->suitesOf(item))) {
            append(result.left, item);
            continue;
        }
        // OpenVPN stops at a list OpenSSL takes nothing from, and OpenSSL passes
        // over a name it does not know: a strong suite meant would be lost.
        if (isSuiteName(item) && !openSSLKnows(openSSLName(item))) return {};
        append(kept, item);
    }
    std::string exclusions;
    // Suites named alone need no exclusions: each is strong, and OpenSSL knows it.
    if (kept.empty() || (probe && !brokenExcluded(*probe, openSSLSpelling(kept), exclusions))) return {};
    result.accepted = true;
    result.kept = kept + exclusions;
    return result;
}

}  // namespace bvVPN
