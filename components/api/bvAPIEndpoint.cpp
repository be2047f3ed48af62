/*
 * Builds web-API URLs and keeps the client's shared network settings: the current API host, the
 * reported locale and a file cache of server addresses. An Endpoint holds a const Impl behind a
 * shared pointer, so append makes a new Endpoint instead of changing one. The host, locale and
 * cached addresses live in one SharedState guarded by its mutex. apiEndpoint fills an empty
 * current host from defaultAPIHost on first use, and setAPIHost or resetAPIHost change it later.
 * Cache files are written and read line by line through the same XOR scramble, and readCacheFile
 * merges what it reads into the shared address list.
 */
#include "components/api/bvAPIEndpoint.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/net/bvNETHostSetting.h"

namespace bvAPI {

namespace {

const std::string kProductionHost = "api.brevanto.com";
const std::string kStagingHost = "api-staging.brevanto.com";
const char* const kAPIHostSetting = "BV_API_HOST";

// No digit or "." combined with this key gives a line feed, so a scrambled
// address never splits its own line.
const unsigned char kCacheScrambleKey = 0x5A;

// The current host, the locale and the cached addresses are set on the GUI
// thread and by unblocking, and read by every call on the workers: one lock,
// and readers take copies.
struct SharedState
{
    std::mutex mutex;
    std::string currentHost;
    std::string locale = "en";
    std::vector<std::string> cachedAddresses;
};

// A function-local static, so the state is built on first use and, under C++11, that first
// construction is thread-safe.
SharedState& shared()
{
    static SharedState state;
    return state;
}

// XOR with one key undoes itself, so the same function scrambles lines for writing and unscrambles
// them on reading.
std::string scrambled(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kCacheScrambleKey);
    return out;
}

// The folder is asked from the application information at each call and joined to the name by
// plain concatenation with "/".
std::string cacheFilePath(const std::string& name)
{
    const boost::filesystem::path& folder = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath);
    return folder.string() + "/" + name;
}

// defaultAPIHost hands out references: each distinct setting is kept for the
// whole run, so a reference stays valid when the environment changes.
const std::string& keptHost(const std::string& host)
{
    static std::mutex mutex;
    static std::set<std::string> hosts;
    std::lock_guard<std::mutex> lock(mutex);
    // insert returns the existing element for a duplicate, and std::set nodes never move, so the
    // reference stays valid as long as the set lives.
    return *hosts.insert(host).first;
}

}  // namespace

struct Endpoint::Impl
{
    bool secure;
    std::string host;
    std::string path;
    int port;
    std::string url;
};

Endpoint::Endpoint(const std::string& host, const std::string& path, bool secure, int port)
{
    auto impl = boost::make_shared<Impl>();
    impl->host = host;
    impl->path = path;
    impl->port = port;
    if (boost::algorithm::starts_with(host, "https://")) {
        impl->secure = true;
        impl->url = host + "/" + path;
    } else if (boost::algorithm::starts_with(host, "http://")) {
        impl->secure = false;
        impl->url = host + "/" + path;
    } else {
        impl->secure = secure;
        impl->url = (secure ? "https://" : "http://") + host + "/" + path;
    }
    m_impl = impl;
}

std::string Endpoint::toString() const
{
    return m_impl->url;
}

bool Endpoint::isSecure() const
{
    return m_impl->secure;
}

EndpointPtr Endpoint::append(const std::string& path) const
{
    std::vector<std::string> components;
    // Both paths are split on "/" and joined again: "v2" plus "users/me" gives "v2/users/me".
    // Empty pieces are kept, so a trailing or doubled slash survives into the result.
    boost::algorithm::split(components, m_impl->path, boost::algorithm::is_any_of("/"));
    std::vector<std::string> added;
    boost::algorithm::split(added, path, boost::algorithm::is_any_of("/"));
    components.insert(components.end(), added.begin(), added.end());
    return boost::make_shared<Endpoint>(m_impl->host, boost::algorithm::join(components, "/"), m_impl->secure,
                                        m_impl->port);
}

EndpointPtr apiEndpoint(int version)
{
    std::string host;
    {
        SharedState& state = shared();
        std::lock_guard<std::mutex> lock(state.mutex);
        // The default is filled in only while the current host is empty; after that, changes to
        // the environment reach it only through setAPIHost or resetAPIHost.
        if (state.currentHost.empty())
            state.currentHost = defaultAPIHost();
        // Copied under the lock so the Endpoint is built after the lock is released.
        host = state.currentHost;
    }
    return boost::make_shared<Endpoint>(host, "v" + std::to_string(version), true, 0);
}

const std::string& defaultAPIHost()
{
    // A value that is not a plain host setting is ignored and falls through to the staging or
    // production choice.
    const char* own = std::getenv(kAPIHostSetting);
    if (own && bvNET::isPlainHostSetting(own))
        return keptHost(own);
    // Both constants live for the whole run, so handing out references to them is valid.
    return std::getenv("BV_STAGING") ? kStagingHost : kProductionHost;
}

std::string apiHost()
{
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.currentHost;
}

void setAPIHost(const std::string& host)
{
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.currentHost = host;
}

void resetAPIHost()
{
    // Read before the lock is taken, so the environment read and keptHost's own lock run without
    // the state lock held here.
    const std::string& defaultHost = defaultAPIHost();
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.currentHost != defaultHost)
        state.currentHost = defaultHost;
}

void setClientLocale(const std::string& locale)
{
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.locale = locale;
}

std::string clientLocale()
{
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.locale;
}

std::string rootCertificateName()
{
    return "root";
}

bool hasCacheFile(const std::string& name)
{
    const std::string path = cacheFilePath(name);
    if (std::ifstream(path, std::ios::binary).is_open())
        return true;
    // A missing file is created empty, so the next call answers true although no address has been
    // written yet.
    std::ofstream(path, std::ios::binary);  // a failure to create it changes nothing
    return false;
}

bool writeCacheFile(const std::string& name, const std::vector<std::string>& list, int count)
{
    std::ofstream file(cacheFilePath(name), std::ios::binary | std::ios::trunc);
    if (!file.is_open())
        return true;
    // A count beyond the list would read past its end.
    const size_t entries = count < 0 ? 0 : std::min(list.size(), static_cast<size_t>(count));
    // Example: count 10 with a 3-entry list writes 3 lines; a negative count writes none, leaving
    // the file empty because it was truncated on open.
    for (size_t i = 0; i < entries; ++i)
        file << scrambled(list[i]) << '\n';
    return true;
}

bool readCacheFile(const std::string& name)
{
    std::ifstream file(cacheFilePath(name), std::ios::binary);
    if (!file.is_open())
        return true;
    // The whole file is read and unscrambled before the shared lock is taken, so file access never
    // holds it.
    std::vector<std::string> entries;
    std::string line;
    while (std::getline(file, line))
        entries.push_back(scrambled(line));
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    // No duplicate check: reading the same file twice lists its addresses twice.
    state.cachedAddresses.insert(state.cachedAddresses.end(), entries.begin(), entries.end());
    return true;
}

const std::vector<std::string>& fallbackAPIAddresses()
{
    static const std::vector<std::string> addresses{"203.0.113.21", "203.0.113.22", "198.51.100.31",
                                                    "198.51.100.32"};
    // Built once on the first call and handed out by reference afterwards.
    return addresses;
}

std::vector<std::string> cachedAPIAddresses()
{
    SharedState& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Returned by value so callers walk the list without holding the lock while readCacheFile may
    // append to it.
    return state.cachedAddresses;
}

}  // namespace bvAPI
