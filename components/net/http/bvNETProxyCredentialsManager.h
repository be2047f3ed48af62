#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// Process-wide store of proxy credentials and of the authentication methods each
// proxy announced, keyed by host and port. Safe to use from any thread.
class ProxyCredentialsManager
{
public:
    typedef boost::signals2::signal<void(const Proxy&, ProxyCredentialsPtr&)> CredentialsSignal;

    static ProxyCredentialsManager& instance();

    bool hasCredentials(const Proxy& proxy) const;
    // A copy taken under the lock, so no other thread can free it under the caller;
    // null when none are stored.
    ProxyCredentialsPtr credentials(const Proxy& proxy) const;
    // Stores only when the proxy has none yet: clear first to replace.
    void setCredentials(const Proxy& proxy, const ProxyCredentials& credentials);
    void clearCredentials(const Proxy& proxy);

    unsigned authMethods(const Proxy& proxy) const;
    void addAuthMethods(const Proxy& proxy, unsigned methods);
    void clearAuthMethods(const Proxy& proxy);
    bool hasAuthMethod(const Proxy& proxy, unsigned methods) const;

    // Asks whoever listens on sigCredentialsRequired; with no listener the pointer stays as it was.
    static void requestCredentials(const Proxy& proxy, ProxyCredentialsPtr& credentials);
    static CredentialsSignal& sigCredentialsRequired();

private:
    ProxyCredentialsManager();
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvNET
