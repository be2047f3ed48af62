/*
 * Parses and holds a proxy's host and port. Every credential and authentication-method call is
 * forwarded to the process-wide ProxyCredentialsManager with this proxy as the key. Since the
 * manager's maps order keys by operator<, that is by host and then port, all Proxy objects with
 * equal host and port reach the same entries.
 */
#include "components/net/http/bvNETProxy.h"

#include <tuple>

#include <boost/lexical_cast.hpp>

#include "components/net/http/bvNETProxyCredentialsManager.h"

namespace bvNET {

namespace {

// Only plain decimal digits: a signed port such as "-1" must not wrap to 65535.
uint16_t parsePort(const std::string& text)
{
    // At most five digits keeps std::stoul far from overflow. "", "-1", "+80" and " 80" fail the
    // digit test, and "65536" passes it but fails the range check.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        throw boost::bad_lexical_cast(typeid(std::string), typeid(uint16_t));
    const unsigned long value = std::stoul(text);
    if (value > 65535)
        throw boost::bad_lexical_cast(typeid(std::string), typeid(uint16_t));
    return static_cast<uint16_t>(value);
}

}  // namespace

Proxy::Proxy(const std::string& host, uint16_t port) : m_host(host), m_port(port)
{
}

// Without a colon the whole text is the host and the port is 80.
Proxy::Proxy(const std::string& text) : m_host(text), m_port(80)
{
    const std::string::size_type colon = text.find(':');
    if (colon == std::string::npos)
        return;
    m_host = text.substr(0, colon);
    const std::string::size_type next = text.find(':', colon + 1);
    // Only the text between the first and second colon is the port: "p:8080:x" gives host "p" and
    // port 8080. "p:" gives an empty port, which throws.
    m_port = parsePort(text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
}

void Proxy::swap(Proxy& other)
{
    m_host.swap(other.m_host);
    std::swap(m_port, other.m_port);
}

std::string Proxy::toString() const
{
    return m_host + ":" + std::to_string(m_port);
}

bool Proxy::operator<(const Proxy& other) const
{
    // Lexicographic: first host, then port for equal hosts.
    return std::tie(m_host, m_port) < std::tie(other.m_host, other.m_port);
}

bool Proxy::hasCredentials() const
{
    return ProxyCredentialsManager::instance().hasCredentials(*this);
}

ProxyCredentialsPtr Proxy::credentials() const
{
    return ProxyCredentialsManager::instance().credentials(*this);
}

void Proxy::setCredentials(const ProxyCredentials& credentials) const
{
    ProxyCredentialsManager::instance().setCredentials(*this, credentials);
}

void Proxy::clearCredentials() const
{
    ProxyCredentialsManager::instance().clearCredentials(*this);
}

unsigned Proxy::authMethods() const
{
    return ProxyCredentialsManager::instance().authMethods(*this);
}

void Proxy::addAuthMethods(unsigned methods) const
{
    ProxyCredentialsManager::instance().addAuthMethods(*this, methods);
}

void Proxy::clearAuthMethods() const
{
    ProxyCredentialsManager::instance().clearAuthMethods(*this);
}

bool Proxy::hasAuthMethod(unsigned methods) const
{
    return ProxyCredentialsManager::instance().hasAuthMethod(*this, methods);
}

}  // namespace bvNET
