#include "components/net/http/bvNETBrowserProxySettings.h"

#include <proxy.h>

#include <mutex>

#include <boost/algorithm/string/case_conv.hpp>

#include "components/net/http/bvNETLogger.h"

namespace bvNET {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(const std::string& text)
{
    std::string out;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A proxy from "http://[user[:password]@]host:port[/...]"; null without host or port.
ProxyPtr proxyFromEntry(const std::string& entry, std::string::size_type authorityStart)
{
    const std::string authority =
        entry.substr(authorityStart, entry.find_first_of("/?#", authorityStart) - authorityStart);
    const std::string::size_type at = authority.rfind('@');
    const std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);

    // A bracketed IPv6 literal keeps its brackets, as libcurl wants it.
    const std::string::size_type colon =
        hostPort.find(':', hostPort.compare(0, 1, "[") == 0 ? hostPort.find(']') : 0);
    if (colon == std::string::npos || colon == 0)
        return ProxyPtr();
    const std::string host = hostPort.substr(0, colon);
    const std::string portText = hostPort.substr(colon + 1);
    if (portText.empty() || portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos)
        return ProxyPtr();
    const unsigned long port = std::stoul(portText);
    if (port == 0 || port > 65535)
        return ProxyPtr();

    ProxyPtr proxy(new Proxy(host, static_cast<uint16_t>(port)));
    if (at != std::string::npos) {
        const std::string userInfo = authority.substr(0, at);
        const std::string::size_type separator = userInfo.find(':');
        const std::string user = percentDecoded(userInfo.substr(0, separator));
        const std::string password =
            separator == std::string::npos ? std::string() : percentDecoded(userInfo.substr(separator + 1));
        proxy->setCredentials(ProxyCredentials(user, password));  // stored ones take precedence
    }
    return proxy;
}

// One libproxy factory for the process, made on first use and never freed:
// freeing a factory that has run an auto-configuration script can crash inside
// libproxy's script engine. Queries are serialised, as the factory keeps the
// fetched script between them.
class SystemProxyFactory
{
public:
    static SystemProxyFactory* instance()
    {
        static SystemProxyFactory* factory = create();
        return factory;
    }

    // The entries for the URL; empty when libproxy gave no answer.
    std::vector<std::string> proxiesFor(const std::string& url)
    {
        std::vector<std::string> entries;
        std::lock_guard<std::mutex> lock(m_mutex);
        char** answer = px_proxy_factory_get_proxies(m_factory, url.c_str());
        if (!answer)
            return entries;
        for (char** entry = answer; *entry; ++entry)
            entries.push_back(*entry);
        px_proxy_factory_free_proxies(answer);
        return entries;
    }

private:
    explicit SystemProxyFactory(pxProxyFactory* factory) : m_factory(factory) {}

    static SystemProxyFactory* create()
    {
        pxProxyFactory* factory = px_proxy_factory_new();
        return factory ? new SystemProxyFactory(factory) : nullptr;
    }

    std::mutex m_mutex;
    pxProxyFactory* m_factory;
};

// The system's settings through libproxy, which reads them anew for every URL,
// so a change of the settings is seen at once.
class SystemProxyConfig : public ProxyConfig
{
public:
    explicit SystemProxyConfig(SystemProxyFactory* factory) : m_factory(factory) {}

    ProxyList proxiesForUrl(const std::string& url) override
    {
        return proxyListFromSystemAnswer(m_factory->proxiesFor(url));
    }

private:
    SystemProxyFactory* m_factory;
};

}  // namespace

ProxyList proxyListFromSystemAnswer(const std::vector<std::string>& entries)
{
    ProxyList list;
    bool haveDirect = false;
    for (const std::string& entry : entries) {
        const std::string::size_type schemeEnd = entry.find("://");
        if (schemeEnd == std::string::npos)
            continue;
        const std::string scheme = boost::algorithm::to_lower_copy(entry.substr(0, schemeEnd));
        if (scheme == "direct") {
            if (!haveDirect)
                list.push_back(ProxyPtr());
            haveDirect = true;
        } else if (scheme == "http" || scheme == "https") {
            if (const ProxyPtr proxy = proxyFromEntry(entry, schemeEnd + 3))
                list.push_back(proxy);
        }
    }
    return list;
}

ProxyConfigPtr createBrowserProxyConfig()
{
    SystemProxyFactory* factory = SystemProxyFactory::instance();
    if (!factory) {
        BV_LOG_WARN(getLogger(), "Could not read the system proxy settings.");
        return ProxyConfigPtr();
    }
    return ProxyConfigPtr(new SystemProxyConfig(factory));
}

}  // namespace bvNET
