#pragma once

#include <string>

namespace bvVPN {

// What is merged of one "tls-cipher" list.
struct TLSSuiteList
{
    bool accepted = false;
    std::string kept;  // the list to merge, when accepted
    std::string left;  // the suites named that were left out, joined by ":"
};

// Checks a colon-separated "tls-cipher" list as OpenVPN hands it to OpenSSL.
// Suites named are kept when strong, in OpenVPN's spelling
// ("TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384") or OpenSSL's
// ("ECDHE-RSA-AES256-GCM-SHA384"), and the broken ones left out; group names
// (ALL, DEFAULT, ECDHE+AESGCM) and modifiers (!EXP, -SHA1, +RSA) stay, followed
// by exclusions of the broken suites OpenSSL would take in for them. Empty items
// are passed over; what is kept keeps its order. The list is refused when it
// names a strong-looking suite the TLS library does not know (OpenVPN has no
// name of its own for the CCM and ARIA suites, and OpenSSL's are case-sensitive),
// or when what OpenSSL makes of what is kept holds no suite, or when it holds one
// of OpenSSL's Suite B keywords (SUITEB128, SUITEB192, ...; the reason is logged),
// which change how OpenSSL reads the list it heads and checks certificates. A
// list with group names or modifiers is read by OpenSSL into one TLS context
// made for it.
TLSSuiteList filterTLSSuiteList(const std::string& list);

// The list OpenSSL gets from OpenVPN for a list this filter keeps: each suite
// named in OpenVPN's spelling becomes OpenSSL's name for it; group names,
// modifiers and OpenSSL's names pass as written.
std::string openSSLSpelling(const std::string& list);

}  // namespace bvVPN
