#pragma once

#include <cstdint>
#include <list>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace bvNET {

class ProxyCredentials;
typedef boost::shared_ptr<ProxyCredentials> ProxyCredentialsPtr;

// Proxy authentication schemes as bits of a set.
enum ProxyAuthMethod : unsigned
{
    kProxyAuthBasic = 2,
    kProxyAuthDigest = 4,
    kProxyAuthNTLM = 8,
    kProxyAuthNegotiate = 16,
};

// An HTTP proxy, identified by host and port. Its credentials and announced
// authentication methods live in the process-wide ProxyCredentialsManager, so
// every copy of the same host and port shares them.
class Proxy
{
public:
    Proxy(const std::string& host, uint16_t port);
    // "host" (port 80) or "host:port"; throws boost::bad_lexical_cast when the
    // port is empty, not a plain decimal number, signed or above 65535.
    explicit Proxy(const std::string& text);

    void swap(Proxy& other);

    const std::string& host() const { return m_host; }
    uint16_t port() const { return m_port; }
    std::string toString() const;

    bool operator<(const Proxy& other) const;

    bool hasCredentials() const;
    // A copy of the stored credentials, null when there are none.
    ProxyCredentialsPtr credentials() const;
    void setCredentials(const ProxyCredentials& credentials) const;
    void clearCredentials() const;

    unsigned authMethods() const;
    void addAuthMethods(unsigned methods) const;
    void clearAuthMethods() const;
    bool hasAuthMethod(unsigned methods) const;

private:
    std::string m_host;
    uint16_t m_port;
};

// Null means a direct connection.
typedef boost::shared_ptr<Proxy> ProxyPtr;
// The proxies to try for a URL, in order.
typedef std::list<ProxyPtr> ProxyList;

// Answers which proxies to try for a URL.
class ProxyConfig
{
public:
    virtual ~ProxyConfig() = default;
    virtual ProxyList proxiesForUrl(const std::string& url) = 0;
};
typedef boost::shared_ptr<ProxyConfig> ProxyConfigPtr;

class ProxyCredentials
{
public:
    ProxyCredentials(const std::string& user, const std::string& password)
        : m_user(user), m_password(password)
    {
    }

    const std::string& user() const { return m_user; }
    const std::string& password() const { return m_password; }
    void setUser(const std::string& user) { m_user = user; }
    void setPassword(const std::string& password) { m_password = password; }

private:
    std::string m_user;
    std::string m_password;
};

// Asked for credentials for a proxy; answers by setting the pointer.
typedef boost::function<void(const Proxy&, ProxyCredentialsPtr&)> ProxyCredentialsCallback;

}  // namespace bvNET
