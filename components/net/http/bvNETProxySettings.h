#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// The calling thread's stack of proxy configurations with their credentials
// callbacks. A request performed without a configuration of its own takes the
// top pair of the thread that performs it.
class ProxySettings
{
public:
    static ProxySettings& current();

    void push(const ProxyConfigPtr& config, const ProxyCredentialsCallback& callback);
    // Ignored on an empty stack (a scope ended on another thread than its own).
    void pop();
    ProxyConfigPtr config() const;
    ProxyCredentialsCallback credentialsCallback() const;

private:
    std::vector<ProxyConfigPtr> m_configs;
    std::vector<ProxyCredentialsCallback> m_callbacks;
};

// Puts a configuration in force on the constructing thread for its lifetime.
// Scopes nest: when the inner one ends, the outer one is in force again.
class ScopedProxySettings
{
public:
    explicit ScopedProxySettings(const ProxyConfigPtr& config);
    ScopedProxySettings(const ProxyConfigPtr& config, const ProxyCredentialsCallback& callback);
    ~ScopedProxySettings();
    ScopedProxySettings(const ScopedProxySettings&) = delete;
    ScopedProxySettings& operator=(const ScopedProxySettings&) = delete;

private:
    ProxyConfigPtr m_config;
    ProxyCredentialsCallback m_callback;
};
typedef boost::shared_ptr<ScopedProxySettings> ScopedProxySettingsPtr;

}  // namespace bvNET
