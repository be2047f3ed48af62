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

bool acceptable(const std::vector<std::string>& w)
{
    const std::string& name = w[0];
    if (name == "cipher" || name == "auth" || name == "tls-cipher" || name == "tls-version-min")
        return w.size() == 2 && isCipherSettingWord(w[1]);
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
