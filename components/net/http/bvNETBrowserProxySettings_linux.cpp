#include "components/net/http/bvNETBrowserProxySettings.h"

#include <proxy.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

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

// How long one answer of libproxy may take. libproxy fetches a proxy
// auto-configuration file without a time limit and runs it to its end, so a
// stalled server or a script that never returns would hold the asking thread for
// good.
constexpr std::chrono::seconds kAnswerLimit(10);

// Addresses whose answers tell whether any proxy is enabled.
const char* const kProbeUrls[] = {"http://www.example.com/", "https://www.example.com/"};

// One libproxy factory for the process, made on first use and never freed:
// freeing a factory that has run an auto-configuration script can crash inside
// libproxy's script engine. Its queries run one at a time on a thread of its own
// (the factory keeps the fetched script between them), so an asking thread can
// give up after kAnswerLimit.
class SystemProxyFactory
{
public:
    enum class Outcome { Answered, Failed, TimedOut };
    struct Answer
    {
        Outcome outcome = Outcome::Failed;
        std::vector<std::string> entries;
    };

    static SystemProxyFactory* instance()
    {
        static SystemProxyFactory* factory = create();
        made() = factory;
        return factory;
    }

    // The factory if one was made, without making one.
    static std::atomic<SystemProxyFactory*>& made()
    {
        static std::atomic<SystemProxyFactory*> factory{nullptr};
        return factory;
    }

    // Ends the serving thread once the query it runs (if any) is over, waiting up
    // to `limit`; later queries are answered TimedOut at once. False when a query
    // still runs in libproxy past the limit: libproxy cannot be interrupted, and
    // the thread, still joinable, is left to the process's end.
    bool end(std::chrono::milliseconds limit)
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
            if (!m_changed.wait_for(lock, limit, [this] { return m_served; }))
                return false;
        }
        if (m_server.joinable())
            m_server.join();
        return true;
    }

    // The entries for the URL. Failed: libproxy gave no answer (it could not
    // evaluate the configuration). TimedOut: none within the limit, or an earlier
    // query is still running past it.
    Answer proxiesFor(const std::string& url)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_overdue || m_stopping)
            return Answer{Outcome::TimedOut, {}};
        const auto query = std::make_shared<Query>();
        query->url = url;
        m_queue.push_back(query);
        m_changed.notify_all();
        if (!m_changed.wait_for(lock, kAnswerLimit, [&] { return query->done; })) {
            query->abandoned = true;
            m_overdue = true;
            return Answer{Outcome::TimedOut, {}};
        }
        return query->answer;
    }

private:
    struct Query
    {
        std::string url;
        bool done = false;
        bool abandoned = false;
        Answer answer;
    };

    explicit SystemProxyFactory(pxProxyFactory* factory) : m_factory(factory), m_server([this] { serve(); }) {}

    static SystemProxyFactory* create()
    {
        pxProxyFactory* factory = px_proxy_factory_new();
        return factory ? new SystemProxyFactory(factory) : nullptr;
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
            if (m_stopping) {
                // Those still waiting hear at once that no answer comes.
                for (const std::shared_ptr<Query>& waiting : m_queue) {
                    waiting->answer = Answer{Outcome::TimedOut, {}};
                    waiting->done = true;
                }
                m_queue.clear();
                m_served = true;
                m_changed.notify_all();
                return;
            }
            const std::shared_ptr<Query> query = m_queue.front();
            m_queue.pop_front();
            if (query->abandoned)
                continue;
            lock.unlock();
            Answer answer = ask(query->url);
            lock.lock();
            query->answer = std::move(answer);
            query->done = true;
            m_overdue = false;
            m_changed.notify_all();
        }
    }

    Answer ask(const std::string& url)
    {
        char** entries = px_proxy_factory_get_proxies(m_factory, url.c_str());
        if (!entries)
            return Answer{Outcome::Failed, {}};
        Answer answer{Outcome::Answered, {}};
        for (char** entry = entries; *entry; ++entry)
            answer.entries.push_back(*entry);
        px_proxy_factory_free_proxies(entries);
        return answer;
    }

    pxProxyFactory* const m_factory;  // used by the serving thread alone
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Query>> m_queue;
    bool m_overdue = false;   // an abandoned query has not ended yet
    bool m_stopping = false;  // the program ends: no more queries
    bool m_served = false;    // the serving thread has returned
    // Last: it starts serving at once, with every member above in place.
    std::thread m_server;
};

// Whether the system's settings name any proxy: an auto-configuration file, a
// discovery or a proxy that answers either probe with anything but a direct
// connection, or gives no answer in time.
bool anyProxyEnabled(SystemProxyFactory& factory)
{
    for (const char* url : kProbeUrls) {
        const SystemProxyFactory::Answer answer = factory.proxiesFor(url);
        if (answer.outcome != SystemProxyFactory::Outcome::Answered)
            return true;
        for (const std::string& entry : answer.entries)
            if (entry.compare(0, 9, "direct://") != 0)
                return true;
    }
    return false;
}

// The system's settings through libproxy, which reads them anew for every URL,
// so a change of the settings is seen at once.
class SystemProxyConfig : public ProxyConfig
{
public:
    explicit SystemProxyConfig(SystemProxyFactory* factory) : m_factory(factory) {}

    // A configuration that cannot be evaluated, or not in time, contributes
    // nothing: the list is empty, a direct connection.
    ProxyList proxiesForUrl(const std::string& url) override
    {
        const SystemProxyFactory::Answer answer = m_factory->proxiesFor(url);
        switch (answer.outcome) {
        case SystemProxyFactory::Outcome::Answered:
            return proxyListFromSystemAnswer(answer.entries);
        case SystemProxyFactory::Outcome::Failed:
            BV_LOG_WARN(getLogger(),
                        "Error executing .pac file. libproxy could not evaluate the proxy configuration for this address.");
            return ProxyList();
        case SystemProxyFactory::Outcome::TimedOut:
            BV_LOG_WARN(getLogger(), "Timeout occurred while executing .pac file.");
            return ProxyList();
        }
        return ProxyList();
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

bool endBrowserProxyQueries(std::chrono::milliseconds limit)
{
    SystemProxyFactory* factory = SystemProxyFactory::made();
    return !factory || factory->end(limit);
}

ProxyConfigPtr createBrowserProxyConfig()
{
    SystemProxyFactory* factory = SystemProxyFactory::instance();
    if (!factory) {
        BV_LOG_WARN(getLogger(), "Could not read the system proxy settings.");
        return ProxyConfigPtr();
    }
    if (!anyProxyEnabled(*factory))
        return ProxyConfigPtr();
    return ProxyConfigPtr(new SystemProxyConfig(factory));
}

}  // namespace bvNET
