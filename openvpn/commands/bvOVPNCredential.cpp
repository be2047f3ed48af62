#include "openvpn/commands/bvOVPNCredential.h"

#include "openvpn/bvOVPNLogText.h"

namespace bvOVPN {
namespace Command {

namespace {

bool needsQuotes(const std::string& value)
{
    if (value.empty()) return true;
    // Only at the start of a parameter do these begin a comment or a single-quoted value.
    if (value[0] == '#' || value[0] == ';' || value[0] == '\'') return true;
    for (char c : value) {
        switch (c) {
        case ' ': case '\t': case '\v': case '\f': case '"': case '\\': return true;
        default: break;
        }
    }
    return false;
}

}  // namespace

bool isSendableCredential(const std::string& value)
{
    // "username 'Auth' " and "password 'Auth' " are as long as each other.
    static const std::size_t kPrefixBytes = std::string("password 'Auth' ").size();
    return isPrintableUtf8(value) && kPrefixBytes + quoteCredential(value).size() + 2 <= kMaxManagementLineBytes;
}

std::string quoteCredential(const std::string& value)
{
    if (!needsQuotes(value)) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace Command
}  // namespace bvOVPN
