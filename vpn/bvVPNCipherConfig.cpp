#include "vpn/bvVPNCipherConfig.h"

#include <initializer_list>
#include <sstream>
#include <vector>

namespace bvVPN {

namespace {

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

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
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

// Message digests of the SHA-2, SHA-3 and BLAKE2 families. MD5 and SHA-1 have
// known collisions; "none" authenticates nothing.
bool isStrongDigest(const std::string& name)
{
    return isOneOf(lowerCase(name), {"sha224", "sha256", "sha384", "sha512", "sha512-224", "sha512-256", "sha3-224",
                                     "sha3-256", "sha3-384", "sha3-512", "blake2s256", "blake2b512"});
}

// One named control-channel suite with forward secrecy (ephemeral ECDH or DH)
// and authenticated encryption (GCM or ChaCha20-Poly1305), in OpenVPN's or
// OpenSSL's spelling. Group names such as ALL, DEFAULT or HIGH take in whatever
// the TLS library still offers, including suites without encryption, without
// server authentication or with broken ciphers.
bool isStrongTLSSuite(const std::string& name)
{
    const std::string suite = lowerCase(name);
    const bool forwardSecret = startsWith(suite, "tls-ecdhe-") || startsWith(suite, "tls-dhe-") ||
                               startsWith(suite, "ecdhe-") || startsWith(suite, "dhe-");
    const bool aead = contains(suite, "-gcm-") || contains(suite, "-chacha20-poly1305");
    const bool weakened = contains(suite, "psk") || contains(suite, "anon") || contains(suite, "null");
    return forwardSecret && aead && !weakened;
}

bool isStrongTLSSuiteList(const std::string& list)
{
    if (list.empty() || list.back() == ':') return false;
    std::string suite;
    std::istringstream in(list);
    while (std::getline(in, suite, ':'))
        if (!isStrongTLSSuite(suite)) return false;
    return true;
}

bool acceptable(const std::vector<std::string>& w)
{
    const std::string& name = w[0];
    if (name == "cipher") return w.size() == 2 && isStrongCipher(w[1]);
    if (name == "auth") return w.size() == 2 && isStrongDigest(w[1]);
    if (name == "tls-version-min") return w.size() == 2 && isModernTLSVersion(w[1]);
    if (name == "tls-cipher") return w.size() == 2 && isCipherSettingWord(w[1]) && isStrongTLSSuiteList(w[1]);
    if (name == "tls-auth") return w.size() == 3 && isBareFileName(w[1]) && (w[2] == "0" || w[2] == "1");
    return false;
}

}  // namespace

bool isCipherSettingWord(const std::string& word)
{
    return onlyCharacters(word, ":._+-");
}

bool sanitizeCipherConfig(const std::string& text, std::string& merged, std::string& badLine)
{
    merged.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (!acceptable(w)) {
            badLine = line;
            merged.clear();
            return false;
        }
        std::string joined = w[0];
        for (std::size_t i = 1; i < w.size(); ++i) joined += " " + w[i];
        merged += joined + "\n";
    }
    return true;
}

}  // namespace bvVPN
