#include "components/api/bvAPISecretMask.h"

#include <algorithm>
#include <cstring>

namespace bvAPI {

namespace {

const char* const kSecretNames[] = {"device_password", "password",      "auto_login_token",       "token",
                                    "api_session",     "referral_link", "referral_email_template"};

bool isSecretName(const std::string& name)
{
    return std::any_of(std::begin(kSecretNames), std::end(kSecretNames),
                       [&](const char* secret) { return name == secret; });
}

// The end (one past the closing quote) of the string token that starts at `begin`,
// or text.size() when it is cut short.
size_t stringEnd(const std::string& text, size_t begin)
{
    for (size_t i = begin + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

size_t skipSpace(const std::string& text, size_t i)
{
    while (i < text.size() && std::strchr(" \t\r\n", text[i]) && text[i] != '\0')
        ++i;
    return i;
}

// The end of a value that is not a string: up to the next delimiter. Objects and
// arrays under a secret name are masked whole.
size_t scalarEnd(const std::string& text, size_t begin)
{
    if (begin < text.size() && (text[begin] == '{' || text[begin] == '[')) {
        int depth = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            if (text[i] == '"') {
                i = stringEnd(text, i) - 1;
            } else if (text[i] == '{' || text[i] == '[') {
                ++depth;
            } else if ((text[i] == '}' || text[i] == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    size_t i = begin;
    while (i < text.size() && !std::strchr(",}] \t\r\n", text[i]) && text[i] != '\0')
        ++i;
    return i;
}

}  // namespace

std::string maskSecrets(const std::string& body)
{
    std::string out;
    out.reserve(body.size());
    size_t i = 0;
    while (i < body.size()) {
        if (body[i] != '"') {
            out += body[i++];
            continue;
        }
        const size_t end = stringEnd(body, i);
        out.append(body, i, end - i);
        const bool secret = end - i >= 2 && isSecretName(body.substr(i + 1, end - i - 2));
        i = end;
        if (!secret)
            continue;
        const size_t colon = skipSpace(body, i);
        if (colon >= body.size() || body[colon] != ':')
            continue;
        const size_t value = skipSpace(body, colon + 1);
        out.append(body, i, value - i);
        if (value >= body.size())
            break;
        out += "\"***\"";
        i = body[value] == '"' ? stringEnd(body, value) : scalarEnd(body, value);
        if (i == value)  // nothing that could be a value: keep going from here
            out.resize(out.size() - 5);
    }
    return out;
}

}  // namespace bvAPI
