#include "vpn/bvVPNCipherConfig.h"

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

// A suite without encryption (NULL) or without authentication of the server
// (anonymous Diffie-Hellman) would let anyone on the path read or take over the
// control channel.
bool namesWeakTLSSuite(const std::string& list)
{
    std::string suite;
    std::istringstream in(lowerCase(list));
    while (std::getline(in, suite, ':')) {
        if (contains(suite, "null") || contains(suite, "anon") || suite.rfind("adh", 0) == 0 ||
            suite.rfind("aecdh", 0) == 0)
            return true;
    }
    return false;
}

bool acceptable(const std::vector<std::string>& w)
{
    const std::string& name = w[0];
    if (w.size() == 2 && (name == "cipher" || name == "auth")) {
        // No encryption or no authentication would turn the tunnel into plain
        // text; Blowfish's 64-bit blocks and MD5 are broken.
        const std::string value = lowerCase(w[1]);
        const char* const refused = name == "cipher" ? "bf-cbc" : "md5";
        return isCipherSettingWord(w[1]) && value != "none" && value != refused;
    }
    if (name == "tls-version-min") return w.size() == 2 && isModernTLSVersion(w[1]);
    if (name == "tls-cipher") return w.size() == 2 && isCipherSettingWord(w[1]) && !namesWeakTLSSuite(w[1]);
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
