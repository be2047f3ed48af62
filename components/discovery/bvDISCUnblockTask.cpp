#include "components/discovery/bvDISCUnblockTask.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <utility>

#include <curl/curl.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/discovery/bvDISCLogger.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpGetRequest.h"

// Unblocking runs while the user waits on a blocked network; its lines are for
// test runs only.
#define BV_UNBLOCK_LOG(LEVEL, message)                    \
    do {                                                  \
        if (std::getenv("BV_TESTING"))                    \
            BV_LOG_##LEVEL(bvDISC::getLogger(), message); \
    } while (0)

namespace bvDISC {

namespace {

const char* const kCacheFileName = "ips.txt";
const std::size_t kFallbacksTried = 3;

// Cached entries come from server replies. Anything but a plain dotted IPv4
// address ("host:port", "user@host", a name, a path) could send the probe, and
// then every API call, somewhere else.
bool isDottedIPv4(const std::string& entry)
{
    in_addr address;
    char text[INET_ADDRSTRLEN];
    return ::inet_pton(AF_INET, entry.c_str(), &address) == 1 &&
           ::inet_ntop(AF_INET, &address, text, sizeof(text)) && entry == text;
}

std::vector<std::string> dottedIPv4Only(const std::vector<std::string>& entries)
{
    std::vector<std::string> kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept), isDottedIPv4);
    if (kept.size() != entries.size())
        BV_UNBLOCK_LOG(INFO, "Skipping " << entries.size() - kept.size() << " entries that are not IPv4 addresses.");
    return kept;
}

// The host part of a host setting ("name", "address[:port]", "[v6 address][:port]").
std::string hostPart(const std::string& host)
{
    if (!host.empty() && host.front() == '[') {
        const std::size_t end = host.find(']');
        return end == std::string::npos ? host : host.substr(1, end - 1);
    }
    const std::size_t colon = host.find(':');
    // More than one colon: a bare IPv6 address, which has no port.
    return colon == std::string::npos || host.find(':', colon + 1) != std::string::npos ? host : host.substr(0, colon);
}

bool isAddress(const std::string& host)
{
    unsigned char address[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, host.c_str(), address) == 1 || ::inet_pton(AF_INET6, host.c_str(), address) == 1;
}

void logAddresses(const char* what, const std::string& host, const bvNET::IPList& addresses)
{
    BV_UNBLOCK_LOG(DEBUG, what << host << ":");
    for (const std::string& address : addresses)
        BV_UNBLOCK_LOG(DEBUG, "    IP: " << address);
}

}  // namespace

UnblockTask::UnblockTask()
    : m_certificateKey(bvAPI::rootCertificateName()),
      m_defaultHost(bvAPI::defaultAPIHost()),
      m_fallbackAddresses(bvAPI::fallbackAPIAddresses())
{
}

void UnblockTask::findAPIHost()
{
    const bool poisoned = isDNSPoisoned();
    // An interrupted lookup found nothing: that says nothing of the network.
    if (isInterrupted()) {
        BV_UNBLOCK_LOG(INFO, "Unblock check terminated by task cancellation.");
        return;
    }
    if (bvAPI::apiHost().empty())
        bvAPI::setAPIHost(m_defaultHost);

    if (!poisoned) {
        const std::string current = bvAPI::apiHost();
        BV_UNBLOCK_LOG(INFO, "Trying default API hostname \"" << current << "\" as an API proxy...");
        if (findAPIProxyFromList({current}))
            return;
    } else {
        BV_UNBLOCK_LOG(INFO, "Default API hostname has been DNS poisoned, skipping default API check.");
    }

    m_started();
    if (bvAPI::hasCacheFile(kCacheFileName)) {
        BV_UNBLOCK_LOG(INFO, "Trying cached list of IPs as API proxy...");
        bvAPI::readCacheFile(kCacheFileName);
        if (findAPIProxyFromList(dottedIPv4Only(bvAPI::cachedAPIAddresses()))) {
            m_finished();
            return;
        }
    }

    BV_UNBLOCK_LOG(INFO, "Trying hardcoded list of IPs as API proxy...");
    if (!findAPIProxyFromList(probedFallbacks()))
        BV_UNBLOCK_LOG(INFO, "No available API proxies.");
    m_finished();
}

// Three of the fallback addresses in an order that changes from run to run, so
// that clients do not all crowd the same one.
std::vector<std::string> UnblockTask::probedFallbacks() const
{
    std::vector<std::string> addresses = dottedIPv4Only(m_fallbackAddresses);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (std::size_t i = 0; i + 1 < addresses.size(); ++i) {
        const std::size_t remaining = addresses.size() - i;
        std::swap(addresses[i], addresses[i + static_cast<std::size_t>(std::rand()) % remaining]);
    }
    if (addresses.size() > kFallbacksTried)
        addresses.resize(kFallbacksTried);
    return addresses;
}

bool UnblockTask::isDNSPoisoned()
{
    // A host set as an address (BV_API_HOST) is called as it stands: there is
    // no name to falsify, and asking the DNS about it would only wait on it.
    const std::string name = hostPart(m_defaultHost);
    if (isAddress(name)) {
        BV_UNBLOCK_LOG(DEBUG, "API host " << m_defaultHost << " is an address: no name to check.");
        return false;
    }
    bvNET::DnsResolver secure(name, true, m_resolverSettings);
    secure.resolve();
    if (secure.addressCount() == 0) {
        BV_UNBLOCK_LOG(DEBUG, "no secure domains found for " << name);
        return true;
    }
    bvNET::DnsResolver local(name, false, m_resolverSettings);
    local.resolve();
    if (local.addressCount() == 0) {
        BV_UNBLOCK_LOG(DEBUG, "DNS resolver returned 0 DNS records for API domain.");
        return true;
    }
    logAddresses("secure DNS IPs found for ", name, secure.addresses());
    logAddresses("local resolver DNS IPs found for ", name, local.addresses());

    std::vector<std::string> shared;
    std::set_intersection(secure.addresses().begin(), secure.addresses().end(), local.addresses().begin(),
                          local.addresses().end(), std::back_inserter(shared));
    return shared.empty();
}

bool UnblockTask::findAPIProxyFromList(const std::vector<std::string>& hosts)
{
    for (const std::string& host : hosts) {
        bvNET::HttpGetRequest request;
        request.setUrl("https://" + host + "/version");
        request.setSSLVersion(1);
        request.setCipherList(bvNET::defaultCipherList());
        // The address stands in for the API host, which the server still expects to be named.
        request.setHeader("Host", m_defaultHost);
        request.setCertificates(bvNET::CertificateManager::instance().certificates(m_certificateKey));
        // An interrupt aborts the probe at once instead of after its time-out.
        request.setAsyncTask(this);
        const bvNET::HttpResponsePtr response = request.perform();
        const int error = response ? response->errorCode() : CURLE_FAILED_INIT;

        if (isInterrupted()) {
            BV_UNBLOCK_LOG(INFO, "Unblock check terminated by task cancellation.");
            return true;
        }
        if (error == CURLE_ABORTED_BY_CALLBACK) {
            BV_UNBLOCK_LOG(INFO, "Unblock check terminated by callback");
            return false;
        }
        if (error == CURLE_OK) {
            BV_UNBLOCK_LOG(INFO, host << " is available as an API proxy.");
            bvAPI::setAPIHost(host);
            return true;
        }
        BV_UNBLOCK_LOG(INFO, host << " is not available as an API proxy. (error = " << error << ")");
    }
    return false;
}

}  // namespace bvDISC
