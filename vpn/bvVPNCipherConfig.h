#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// The cipher settings the unprivileged client receives from the web API and hands
// to the helper. Only the directives the client's discovery writes are taken, each
// with a checked argument: "cipher" naming a 128-bit block cipher (AES, Camellia)
// or ChaCha20-Poly1305, "auth" a SHA-1, SHA-2, SHA-3 or BLAKE2 digest,
// "tls-cipher" a list of forward-secret suites (see filterTLSSuiteList),
// "tls-version-min" 1.2 or 1.3, alone or with "or-highest" (1.0 and 1.1 are
// raised to 1.2, and that is logged), and "tls-auth" with a key direction of 0
// or 1 and the bare name of a static key installed in `keyFolder`, the folder
// OpenVPN runs in. Blank lines are skipped. A line is refused whatever OpenVPN
// would refuse the whole configuration over, among them a line longer than
// OpenVPN reads (254 bytes as merged).
//
// On success `merged` holds the accepted lines, one per line, each ended by "\n",
// and `left` (when given) the suites left out of "tls-cipher" lists, joined by
// ":". On failure `badLine` holds the first line that was refused.
bool sanitizeCipherConfig(const std::string& text, const boost::filesystem::path& keyFolder, std::string& merged,
                          std::string& badLine, std::string* left = nullptr);

// The argument "cipher", "auth", "tls-cipher" and "tls-version-min" take: one
// word of [A-Za-z0-9:._+!-]. Anything else could end the line or add a directive.
bool isCipherSettingWord(const std::string& word);

}  // namespace bvVPN
