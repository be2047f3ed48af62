#pragma once

#include <string>

namespace bvOVPN {
namespace Command {

// Whether a user name or password can be written as one management line at all:
// a CR, LF or NUL inside it would end or cut the line.
bool isSendableCredential(const std::string& value);

// The credential as a parameter that OpenVPN's management parser reads back exactly:
// plain values stay as they are; a value with white space, a quote or a backslash, or
// one that would start a comment or a single-quoted parameter, goes in double quotes
// with "\" and '"' escaped.
std::string quoteCredential(const std::string& value);

}  // namespace Command
}  // namespace bvOVPN
