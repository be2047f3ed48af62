#include "vpn/bvVPNCipherConfig.h"

#include <openssl/ssl.h>

#include <initializer_list>
#include <sstream>
#include <vector>

#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

// The longest line OpenVPN reads from its configuration, without its line end.
const std::size_t kMaxOptionLineBytes = 254;

bool onlyCharacters(const std::string& word, const char* allowedPunctuation)
{
    if (word.empty()) return false;
    for (const char c : word) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum && std::string(allowedPunctuation).find(c) == std::string::npos) return false;
    }
    return true;
}

// A file OpenVPN resolves in its own working folder: no folder part, no option-like
// or dot-only names.
bool isBareFileName(const std::string& word)
{
    return onlyCharacters(word, "._-") && word[0] != '-' && word[0] != '.';
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::string current;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

std::string lowerCase(std::string word)
{
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// "1.2" and later: older TLS versions are broken.
bool isModernTLSVersion(const std::string& word)
{
    const std::size_t dot = word.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size() || word.size() > 8) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (i != dot && (word[i] < '0' || word[i] > '9')) return false;
    const int major = std::stoi(word.substr(0, dot));
    const int minor = std::stoi(word.substr(dot + 1));
    return major > 1 || (major == 1 && minor >= 2);
}

bool isOneOf(const std::string& word, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (word == name) return true;
    return false;
}

// Data-channel ciphers with 128-bit blocks, or ChaCha20-Poly1305. The 64-bit
// block ciphers (Blowfish, DES, triple DES, CAST5, IDEA, RC2) leak plain text
// after a few gigabytes of one session; "none" encrypts nothing.
bool isStrongCipher(const std::string& name)
{
    const std::string value = lowerCase(name);
    for (const char* size : {"128", "192", "256"}) {
        const std::string aes = std::string("aes-") + size + "-";
        for (const char* mode : {"gcm", "cbc", "cfb", "ofb"})
            if (value == aes + mode) return true;
        if (value == std::string("camellia-") + size + "-cbc") return true;
    }
    return value == "chacha20-poly1305";
}

// HMAC digests of the SHA-1, SHA-2, SHA-3 and BLAKE2 families. Collisions in
// SHA-1 do not weaken it as an HMAC; MD5 is broken even there, and "none"
// authenticates nothing.
bool isStrongDigest(const std::string& name)
{
    return isOneOf(lowerCase(name), {"sha1", "sha224", "sha256", "sha384", "sha512", "sha512-224", "sha512-256",
                                     "sha3-224", "sha3-256", "sha3-384", "sha3-512", "blake2s256", "blake2b512"});
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// One named control-channel suite with forward secrecy (ephemeral ECDH or DH),
// a 128-bit block cipher or ChaCha20-Poly1305, and a SHA-1 or SHA-2 MAC, in
// OpenVPN's ("TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384") or OpenSSL's
// ("ECDHE-RSA-AES256-GCM-SHA384") spelling. Every part must be one of these
// known words, so NULL, EXPORT, RC4, DES, 3DES, Blowfish, CAST, RC2, IDEA, MD5,
// anonymous, PSK and SRP suites are left out, and so are group names (ALL,
// DEFAULT, HIGH, ECDHE+AESGCM, ...), which take in whatever the TLS library
// still offers.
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

// One suite by name, as opposed to a group name (ALL, HIGH, ECDHE+AESGCM) or a
// modifier (!EXP, -SHA1, +RSA): OpenSSL's keywords hold no dash.
bool isSuiteName(const std::string& item)
{
    return item.find('-') != std::string::npos && item[0] != '!' && item[0] != '-' && item[0] != '+';
}

// The TLS 1.2 and older suites OpenSSL makes of `list`, in its order; none when
// it takes nothing from it. OpenVPN hands its list to the same library.
std::vector<std::string> suitesOf(const std::string& list)
{
    std::vector<std::string> suites;
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    if (!context) return suites;
    if (SSL_CTX_set_cipher_list(context, list.c_str()) == 1) {
        STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(context);
        for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
            const std::string name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(ciphers, i));
            // TLS 1.3's suites ("TLS_AES_256_GCM_SHA384") are not this list's.
            if (name.compare(0, 4, "TLS_") != 0) suites.push_back(name);
        }
    }
    SSL_CTX_free(context);
    return suites;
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

// What a list with group names or modifiers needs after it, as OpenSSL reads
// it: the classes of broken suites it would take in, then any single suite
// still broken by name, each as an exclusion. False when nothing strong is left.
bool brokenExcluded(const std::string& list, std::string& exclusions)
{
    exclusions.clear();
    std::vector<std::string> suites = suitesOf(list);
    for (const char* broken : kBrokenClasses) {
        if (!anyBroken(suites)) break;
        const std::vector<std::string> fewer = suitesOf(list + exclusions + ":" + broken);
        if (fewer.size() == suites.size()) continue;  // none of this class there: no need to say it
        exclusions += std::string(":") + broken;
        suites = fewer;
    }
    for (const std::string& suite : suites)
        if (!isStrongTLSSuite(suite)) exclusions += ":!" + suite;
    for (const std::string& suite : suitesOf(list + exclusions))
        if (isStrongTLSSuite(suite)) return true;
    return false;
}

// A colon-separated suite list, empty items passed over. Suites named are kept
// when strong and the others collected in `left`; group names and modifiers
// stay, with the broken suites they would take in excluded at the end. What
// is kept keeps its order. Empty when nothing strong is left.
std::string filterTLSSuiteList(const std::string& list, std::string& left)
{
    std::string kept;
    std::string grouped;  // what OpenSSL reads itself; OpenVPN's own spellings it does not
    bool groups = false;
    bool named = false;  // a strong suite in OpenVPN's spelling is kept
    for (const std::string& item : split(list, ':')) {
        if (item.empty()) continue;
        std::string unused;
        const bool group = item[0] != '!' && item[0] != '-' && item[0] != '+' && !isSuiteName(item);
        // A broken suite by name, or a group of nothing but broken ones (aNULL).
        if ((isSuiteName(item) && !isStrongTLSSuite(item)) || (group && !brokenExcluded(item, unused))) {
            left += (left.empty() ? "" : ":") + item;
            continue;
        }
        kept += (kept.empty() ? "" : ":") + item;
        if (!isSuiteName(item)) groups = true;
        if (lowerCase(item).compare(0, 4, "tls-") == 0)
            named = true;
        else
            grouped += (grouped.empty() ? "" : ":") + item;
    }
    if (!groups) return kept;
    std::string exclusions;
    const bool strong = brokenExcluded(grouped, exclusions);
    return strong || named ? kept + exclusions : "";
}

// "1.0" and "1.1", which OpenVPN takes but which are broken.
bool isOldTLSVersion(const std::string& word)
{
    return word == "1.0" || word == "1.1";
}

// The line as it is merged, or "" when it is refused. Suites left out of a
// "tls-cipher" list are added to `left`.
std::string acceptedLine(const std::vector<std::string>& w, std::string& left)
{
    const std::string& name = w[0];
    bool accepted = false;
    if (name == "cipher") accepted = w.size() == 2 && isStrongCipher(w[1]);
    if (name == "auth") accepted = w.size() == 2 && isStrongDigest(w[1]);
    if (name == "tls-version-min" && w.size() == 2 && isOldTLSVersion(w[1])) {
        // A server that allows 1.0 allows 1.2 as well: raised, it stays usable.
        BV_LOG_WARN(getLogger(), "Raising tls-version-min " << w[1] << " to 1.2.");
        return name + " 1.2";
    }
    if (name == "tls-version-min") accepted = w.size() == 2 && isModernTLSVersion(w[1]);
    if (name == "tls-auth") accepted = w.size() == 3 && isBareFileName(w[1]) && (w[2] == "0" || w[2] == "1");
    if (name == "tls-cipher") {
        if (w.size() != 2 || !isCipherSettingWord(w[1])) return "";
        std::string weak;
        const std::string kept = filterTLSSuiteList(w[1], weak);
        // OpenVPN refuses the whole file over a line longer than it reads.
        if (kept.empty() || name.size() + 1 + kept.size() > kMaxOptionLineBytes) return "";
        if (!weak.empty()) left += (left.empty() ? "" : ":") + weak;
        return name + " " + kept;
    }
    if (!accepted) return "";
    std::string joined = w[0];
    for (std::size_t i = 1; i < w.size(); ++i) joined += " " + w[i];
    return joined;
}

}  // namespace

bool isCipherSettingWord(const std::string& word)
{
    return onlyCharacters(word, ":._+-!");
}

bool sanitizeCipherConfig(const std::string& text, std::string& merged, std::string& badLine, std::string* left)
{
    merged.clear();
    std::string leftOut;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        const std::string accepted = acceptedLine(w, leftOut);
        if (accepted.empty()) {
            badLine = line;
            merged.clear();
            return false;
        }
        merged += accepted + "\n";
    }
    if (left) *left = leftOut;
    return true;
}

}  // namespace bvVPN
