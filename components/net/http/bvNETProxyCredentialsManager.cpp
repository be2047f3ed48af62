/*
 * Holds one process-wide manager, created on first use by a function-local static. Credentials and
 * authentication methods live in two maps keyed by Proxy, each guarded by its own shared_mutex, so
 * readers share a lock and writers take it alone. requestCredentials asks listeners of a static
 * signal to fill in credentials for a proxy.
 */
#include "components/net/http/bvNETProxyCredentialsManager.h"

#include <map>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace bvNET {

class ProxyCredentialsManager::Impl
{
public:
    mutable boost::shared_mutex credentialsMutex;
    std::map<Proxy, ProxyCredentials> credentials;
    mutable boost::shared_mutex methodsMutex;
    std::map<Proxy, unsigned> methods;
};

ProxyCredentialsManager::ProxyCredentialsManager() : m_impl(new Impl)
{
}

ProxyCredentialsManager& ProxyCredentialsManager::instance()
{
    static ProxyCredentialsManager manager;
    return manager;
}

bool ProxyCredentialsManager::hasCredentials(const Proxy& proxy) const
{
    boost::shared_lock<boost::shared_mutex> lock(m_impl->credentialsMutex);
    return m_impl->credentials.count(proxy) != 0;
}

ProxyCredentialsPtr ProxyCredentialsManager::credentials(const Proxy& proxy) const
{
    boost::shared_lock<boost::shared_mutex> lock(m_impl->credentialsMutex);
    const auto found = m_impl->credentials.find(proxy);
    if (found == m_impl->credentials.end())
        return ProxyCredentialsPtr();
    // A fresh copy, independent of the map entry that a later clear or set may remove.
    return ProxyCredentialsPtr(new ProxyCredentials(found->second));
}

void ProxyCredentialsManager::setCredentials(const Proxy& proxy, const ProxyCredentials& credentials)
{
    boost::unique_lock<boost::shared_mutex> lock(m_impl->credentialsMutex);
    // insert does not overwrite: a second set for the same proxy keeps the first credentials.
    m_impl->credentials.insert(std::make_pair(proxy, credentials));
}

void ProxyCredentialsManager::clearCredentials(const Proxy& proxy)
{
    boost::unique_lock<boost::shared_mutex> lock(m_impl->credentialsMutex);
    m_impl->credentials.erase(proxy);
}

unsigned ProxyCredentialsManager::authMethods(const Proxy& proxy) const
{
    boost::shared_lock<boost::shared_mutex> lock(m_impl->methodsMutex);
    const auto found = m_impl->methods.find(proxy);
    return found == m_impl->methods.end() ? 0 : found->second;
}

void ProxyCredentialsManager::addAuthMethods(const Proxy& proxy, unsigned methods)
{
    boost::unique_lock<boost::shared_mutex> lock(m_impl->methodsMutex);
    // operator[] creates a zero entry when needed, so the bits accumulate: Basic (2), then NTLM
    // (8), gives 10.
    m_impl->methods[proxy] |= methods;
}

void ProxyCredentialsManager::clearAuthMethods(const Proxy& proxy)
{
    boost::unique_lock<boost::shared_mutex> lock(m_impl->methodsMutex);
    // Leaves an entry holding 0 rather than erasing it; authMethods returns 0 either way.
    m_impl->methods[proxy] = 0;
}

bool ProxyCredentialsManager::hasAuthMethod(const Proxy& proxy, unsigned methods) const
{
    // True when any of the given bits is present. Asking for Basic|Digest (6) with only Basic (2)
    // stored gives true.
    return (authMethods(proxy) & methods) != 0;
}

void ProxyCredentialsManager::requestCredentials(const Proxy& proxy, ProxyCredentialsPtr& credentials)
{
    // Every connected slot receives the same pointer reference, so a later slot sees what an
    // earlier one assigned.
    sigCredentialsRequired()(proxy, credentials);
}

ProxyCredentialsManager::CredentialsSignal& ProxyCredentialsManager::sigCredentialsRequired()
{
    // Function-local static, shared by the whole process and independent of instance().
    static CredentialsSignal signal;
    return signal;
}

}  // namespace bvNET
