#pragma once

#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/dns/bvNETDnsResolver.h"

namespace bvDISC {

// Finds a way to the web API when its host name is blocked or falsified, and
// makes every later API call use it (bvAPI::setAPIHost). Tries the current API
// host unless the default host name looks DNS-poisoned, then the addresses cached
// by server discovery ("ips.txt"), then three of the fallback addresses; the
// first that answers "https://<address>/version" wins. Runs once on a worker;
// must be owned by a shared pointer. Logs to "discovery", only with BV_TESTING set.
class UnblockTask : public bvCOR::AsyncTask
{
public:
    using Signal = boost::signals2::signal<void()>;

    // Picks the default host by BV_STAGING now.
    UnblockTask();

    void run() override { findAPIHost(); }

    void findAPIHost();
    // True when the validated and the system lookup of the default host's name
    // share no address, or either finds none; false without a lookup when the
    // default host (as BV_API_HOST may set it) is an address.
    bool isDNSPoisoned();
    // Probes each host in order; true when the search is to stop (one answered,
    // or the task was interrupted).
    bool findAPIProxyFromList(const std::vector<std::string>& hosts);

    // Raised on the worker when the current host did not answer (or was skipped)
    // and the address lists are about to be tried; finished once they have been.
    Signal& sigUnblockingStarted() { return m_started; }
    Signal& sigUnblockingFinished() { return m_finished; }

    // Where the validated lookup starts from; the root's by default.
    void setResolverSettings(const bvNET::DnsResolverSettings& settings) { m_resolverSettings = settings; }
    // The last-resort addresses; bvAPI::fallbackAPIAddresses() by default.
    void setFallbackAddresses(const std::vector<std::string>& addresses) { m_fallbackAddresses = addresses; }

private:
    std::vector<std::string> probedFallbacks() const;

    Signal m_started;
    Signal m_finished;
    std::string m_certificateKey;
    std::string m_defaultHost;
    bvNET::DnsResolverSettings m_resolverSettings;
    std::vector<std::string> m_fallbackAddresses;
};

}  // namespace bvDISC
