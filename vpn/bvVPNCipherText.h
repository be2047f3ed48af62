#pragma once

// Word helpers the checks of the cipher settings share.

#include <initializer_list>
#include <string>
#include <vector>

namespace bvVPN::cipherText {

inline std::string lowerCase(std::string word)
{
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

inline bool isOneOf(const std::string& word, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (word == name) return true;
    return false;
}

// The parts between separators, empty ones included: "a::b:" is a, "", b, "".
inline std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (text.empty()) parts.clear();
    return parts;
}

}  // namespace bvVPN::cipherText
