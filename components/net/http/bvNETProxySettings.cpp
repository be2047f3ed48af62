/*
 * Keeps one ProxySettings per thread, created on first use, holding a stack of configurations with
 * their credentials callbacks. ScopedProxySettings pushes a pair when constructed and pops the top
 * one when destroyed. config and credentialsCallback read the top and give empty values on an
 * empty stack.
 */
#include "components/net/http/bvNETProxySettings.h"

#include <boost/thread/tss.hpp>

namespace bvNET {

ProxySettings& ProxySettings::current()
{
    // thread_specific_ptr deletes each thread's object when that thread exits.
    static boost::thread_specific_ptr<ProxySettings> settings;
    if (!settings.get())
        settings.reset(new ProxySettings);
    return *settings;
}

void ProxySettings::push(const ProxyConfigPtr& config, const ProxyCredentialsCallback& callback)
{
    // Both vectors always change together, so they stay the same length and index the same pairs.
    m_configs.push_back(config);
    m_callbacks.push_back(callback);
}

void ProxySettings::pop()
{
    if (m_configs.empty())
        return;
    m_configs.pop_back();
    m_callbacks.pop_back();
}

ProxyConfigPtr ProxySettings::config() const
{
    return m_configs.empty() ? ProxyConfigPtr() : m_configs.back();
}

ProxyCredentialsCallback ProxySettings::credentialsCallback() const
{
    return m_callbacks.empty() ? ProxyCredentialsCallback() : m_callbacks.back();
}

ScopedProxySettings::ScopedProxySettings(const ProxyConfigPtr& config)
    : ScopedProxySettings(config, ProxyCredentialsCallback())
{
}

ScopedProxySettings::ScopedProxySettings(const ProxyConfigPtr& config, const ProxyCredentialsCallback& callback)
    : m_config(config), m_callback(callback)
{
    ProxySettings::current().push(m_config, m_callback);
}

ScopedProxySettings::~ScopedProxySettings()
{
    // Pops the top of the destroying thread's stack, whichever pair that is.
    ProxySettings::current().pop();
}

}  // namespace bvNET
