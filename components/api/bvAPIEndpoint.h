#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace bvAPI {

class Endpoint;
typedef boost::shared_ptr<Endpoint> EndpointPtr;

// The URL of one web-API call. Immutable once built; copies share their state.
class Endpoint
{
public:
    // A host text that starts with "https://" or "http://" decides the scheme
    // itself; otherwise `secure` does. The port is kept for appended endpoints
    // but never written into the URL.
    Endpoint(const std::string& host, const std::string& path, bool secure, int port);

    std::string toString() const;
    bool isSecure() const;
    // An endpoint on the same host whose path is this path, "/", then `path`.
    EndpointPtr append(const std::string& path) const;

private:
    struct Impl;
    boost::shared_ptr<const Impl> m_impl;
};

// "https://<current API host>/v<version>"; an empty current host becomes the default first.
EndpointPtr apiEndpoint(int version);

// The host BV_API_HOST names ("name" or "address[:port]", for a service of the
// user's own choosing) when set to such a value; else the staging host while
// BV_STAGING is set (to anything, even ""), else the production host. The
// environment is read at each call.
const std::string& defaultAPIHost();
// The current API host (a name or "address[:port]"); empty before its first use.
std::string apiHost();
void setAPIHost(const std::string& host);
// Makes the default host current when another one is.
void resetAPIHost();

// The locale every call reports; "en" until set.
void setClientLocale(const std::string& locale);
std::string clientLocale();

// The key under which the API's certificate bundle is registered: "root".
std::string rootCertificateName();

// The cache of API server addresses, a file of that name in the application
// cache folder: one scrambled line per address.
// True when the file can be read; otherwise creates it empty and answers false.
bool hasCacheFile(const std::string& name);
// Replaces the file's contents with the first `count` entries of list (fewer when
// the list is shorter). Answers true, also when the file cannot be written.
bool writeCacheFile(const std::string& name, const std::vector<std::string>& list, int count);
// Appends the file's entries to the cached addresses. Answers true, also when the
// file cannot be read.
bool readCacheFile(const std::string& name);

// The built-in addresses tried last when the API host is blocked.
const std::vector<std::string>& fallbackAPIAddresses();
// A copy of the addresses read from the cache file; the list only grows.
std::vector<std::string> cachedAPIAddresses();

}  // namespace bvAPI
