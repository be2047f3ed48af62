#pragma once

#include <cstddef>
#include <string>

namespace bvOVPN {
namespace Command {

// OpenVPN reads a management line into a buffer of this many bytes; what is past it
// is read as the next line, that is as a command of its own.
constexpr std::size_t kMaxManagementLineBytes = 1024;

// Whether a user name or password can be written as one management line: printable
// valid UTF-8 (a control character could end or cut the line), and short enough
// that its credential line, quoted and with its CR LF, fits OpenVPN's buffer.
bool isSendableCredential(const std::string& value);

// The credential as a parameter that OpenVPN's management parser reads back exactly:
// plain values stay as they are; a value with white space, a quote or a backslash, or
// one that would start a comment or a single-quoted parameter, goes in double quotes
// with "\" and '"' escaped.
std::string quoteCredential(const std::string& value);

}  // namespace Command
}  // namespace bvOVPN
