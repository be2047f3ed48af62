#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>

namespace bvNET {

// IPv4 addresses in dotted text, sorted byte-wise, without duplicates.
using IPList = std::set<std::string>;

// Where validated lookups start from. These are settings: the defaults are the
// DNS root's current key-signing keys and libunbound's own list of root servers.
struct DnsResolverSettings
{
    // The root zone's key-signing keys as Debian's dns-root-data ships them.
    static const char* const kBuiltInRootTrustAnchor;

    // Zone-file DNSKEY or DS records of the root, one per line. A missing
    // trust-anchor file is seeded with them; once it exists, libunbound keeps
    // the file up to date and it is never written over.
    std::string trustAnchor = kBuiltInRootTrustAnchor;
    // A root hints file; empty for libunbound's built-in root servers.
    std::string rootHints;
};

// Looks a host name up, either validated by DNSSEC from the root down (an answer
// that cannot be proved authentic is a failure) or through the system's
// resolver. Blocks the calling thread, for at most kTimeLimit and no longer
// than until the thread is interrupted; every lookup starts afresh. Copies share
// their state. Logs to "net"; the validated lookup's steps only with BV_TESTING set.
class DnsResolver
{
public:
    // How long one lookup may take as a whole, whatever the resolver beneath
    // retries: on a network whose name servers never answer, libunbound and the
    // system's resolver each wait out timeouts for up to a minute, and the
    // client's first check of the web API waits on them. A name server that
    // answers at all does so well within it, and a lost answer is asked for
    // again within it: libunbound by itself, the system's resolver every 2 s.
    static constexpr std::chrono::milliseconds kTimeLimit{5000};

    DnsResolver(const std::string& host, bool useDNSSEC, const DnsResolverSettings& settings = DnsResolverSettings());

    // Adds the addresses found to addresses(); a failure sets status() to -1 for good.
    void resolve();
    int status() const;
    const IPList& addresses() const;
    int addressCount() const;

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvNET
