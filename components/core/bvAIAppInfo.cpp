/*
 * Implements AppInfo as a handle onto a shared Impl, so a key or path set through any copy shows
 * in all of them. The process default is a heap copy guarded by a mutex, and Default() returns
 * another handle onto that same state. The product identification is kept as a fixed-size byte
 * array and is split into name and value on each read.
 */
#include "components/core/bvAIAppInfo.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "components/core/bvAIAppInfoImpl.h"

namespace bvAI {

namespace {

// Guards only the default pointer, not the shared state it points at.
std::mutex s_defaultMutex;
// A copy shares the caller's state and keeps it alive, so the default cannot
// dangle when the caller's object goes.
std::unique_ptr<AppInfo> s_defaultAppInfo;

// pathForKey returns a reference, so a missing key needs a path that outlives the call.
const boost::filesystem::path emptyPath;

// The zero-terminated text at `from`, never reading past `end`.
std::string textAt(const unsigned char* from, const unsigned char* end)
{
    // Stops at the first zero byte or at `end`, whichever comes first, so a block without a
    // terminator still yields at most end - from bytes.
    const unsigned char* stop = std::find(from, end, 0);
    return std::string(reinterpret_cast<const char*>(from), stop - from);
}

}  // namespace

AppInfo::Impl::Impl(const std::string& code, const std::string& name, const std::string& version)
    : code(code), name(name), version(version)
{
}

void AppInfo::Impl::setPathOrDefault(const std::string& key, const boost::filesystem::path& path)
{
    overridePath(key, path.empty() ? boost::filesystem::path(".") : path);
}

void AppInfo::Impl::overridePath(const std::string& key, const boost::filesystem::path& path)
{
    paths[key] = path;
}

AppInfo::AppInfo(const std::string& code, const std::string& name, const std::string& version)
    : m_impl(std::make_shared<Impl>(code, name, version))
{
    m_impl->initializePathMap();
}

void AppInfo::setDefault(const AppInfo& info)
{
    std::lock_guard<std::mutex> lock(s_defaultMutex);
    s_defaultAppInfo = std::make_unique<AppInfo>(info);
}

AppInfo AppInfo::Default()
{
    std::lock_guard<std::mutex> lock(s_defaultMutex);
    if (!s_defaultAppInfo) throw std::logic_error("no default application information has been set");
    return *s_defaultAppInfo;
}

const std::string& AppInfo::code() const { return m_impl->code; }
const std::string& AppInfo::name() const { return m_impl->name; }
const std::string& AppInfo::version() const { return m_impl->version; }
const std::string& AppInfo::apiKey() const { return m_impl->apiKey; }
void AppInfo::setAPIKey(const std::string& key) { m_impl->apiKey = key; }

void AppInfo::setProductId(const unsigned char* bytes)
{
    std::memcpy(m_impl->productId.data(), bytes, kProductIdSize);
}

std::pair<std::string, std::string> AppInfo::productId() const
{
    const unsigned char* begin = m_impl->productId.data();
    const unsigned char* end = begin + kProductIdSize;
    std::string name = textAt(begin, end);
    // The value starts one past the name's terminator. When the name fills all 64 bytes, the start
    // is clamped to `end` and the value is empty. Example: bytes "X\0Y\0..." give the name "X" and
    // the value "Y", read from offset 2.
    const unsigned char* valueStart = std::min(begin + name.size() + 1, end);
    return {name, textAt(valueStart, end)};
}

void AppInfo::setLocale(const std::string& locale) { m_impl->locale = locale; }
std::string AppInfo::systemLocale() const { return m_impl->locale; }

int AppInfo::osVersion() const
{
    return 14;
}

std::string AppInfo::osArch() const { return "32"; }
std::string AppInfo::platformString() const { return m_impl->platform; }
void AppInfo::setPlatformString(const std::string& platform) { m_impl->platform = platform; }

const AppInfo::PathMap& AppInfo::paths() const { return m_impl->paths; }

const boost::filesystem::path& AppInfo::pathForKey(const std::string& key) const
{
    const auto found = m_impl->paths.find(key);
    return found == m_impl->paths.end() ? emptyPath : found->second;
}

bool AppInfo::assignPath(const std::string& key, const boost::filesystem::path& path)
{
    const auto found = m_impl->paths.find(key);
    // An existing empty path counts as unset and can still be filled; any non-empty path is kept.
    if (found != m_impl->paths.end() && !found->second.empty()) return false;
    m_impl->paths[key] = path;
    return true;
}

void AppInfo::overridePath(const std::string& key, const boost::filesystem::path& path)
{
    m_impl->overridePath(key, path);
}

}  // namespace bvAI
