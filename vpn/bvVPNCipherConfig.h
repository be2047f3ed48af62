#pragma once

#include <string>

namespace bvVPN {

// The cipher settings the unprivileged client receives from the web API and hands
// to the helper. Only the directives the client's discovery writes are taken, each
// with a checked argument: "cipher" naming a 128-bit block cipher (AES, Camellia)
// or ChaCha20-Poly1305, "auth" a SHA-1, SHA-2, SHA-3 or BLAKE2 digest,
// "tls-cipher" a list of forward-secret suites, "tls-version-min" 1.2 or later
// (1.0 and 1.1 are raised to 1.2, and that is logged), and "tls-auth" with a
// bare file name and a key direction of 0 or 1. Blank lines are skipped. From
// a "tls-cipher" list the broken suites named are left out and the strong ones
// kept; group names (ALL, DEFAULT, ECDHE+AESGCM) and exclusions (!EXP) stay,
// followed by exclusions of the broken suites the TLS library would take in
// for them. Empty list items are passed over. The line is refused only when
// nothing strong is left, or when it grows longer than OpenVPN reads.
//
// On success `merged` holds the accepted lines, one per line, each ended by "\n",
// and `left` (when given) the suites left out, joined by ":". On failure
// `badLine` holds the first line that was refused.
bool sanitizeCipherConfig(const std::string& text, std::string& merged, std::string& badLine,
                          std::string* left = nullptr);

// The argument "cipher", "auth", "tls-cipher" and "tls-version-min" take: one
// word of [A-Za-z0-9:._+!-]. Anything else could end the line or add a directive.
bool isCipherSettingWord(const std::string& word);

}  // namespace bvVPN
