#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <boost/filesystem/path.hpp>

namespace bvAI {

// Path keys: each key's text is its own name. Other modules add keys of their own
// by the same rule; the map accepts any string.
inline constexpr const char* kApplicationBinaryPath = "kApplicationBinaryPath";
inline constexpr const char* kApplicationContainerPath = "kApplicationContainerPath";
inline constexpr const char* kServiceBinaryPath = "kServiceBinaryPath";
inline constexpr const char* kApplicationBundlePath = "kApplicationBundlePath";
inline constexpr const char* kApplicationBundleContainerPath = "kApplicationBundleContainerPath";
inline constexpr const char* kApplicationResourcePath = "kApplicationResourcePath";
inline constexpr const char* kUserDesktopPath = "kUserDesktopPath";
inline constexpr const char* kUserCachePath = "kUserCachePath";
inline constexpr const char* kApplicationCachePath = "kApplicationCachePath";
inline constexpr const char* kUserApplicationSupportPath = "kUserApplicationSupportPath";
inline constexpr const char* kApplicationSettingsPath = "kApplicationSettingsPath";
inline constexpr const char* kUserCrashLogsPath = "kUserCrashLogsPath";
inline constexpr const char* kLocalSystemCachePath = "kLocalSystemCachePath";
inline constexpr const char* kLocalSystemApplicationSupportPath = "kLocalSystemApplicationSupportPath";

// The platform text the web API knows clients by, until the application frame
// sets its own (a setting of the client).
inline constexpr const char* kDefaultPlatformString = "mac-x86-32";

// Size of the stored product identifier.
inline constexpr std::size_t kProductIdSize = 64;

// Who the program is and where its files are: code, name, version, the web API's
// key and product identification, the locale, operating-system texts, and a map
// from path keys to folders and files. Copies share one state, so a path set
// through one copy is seen by all. No lock: it is filled at start-up, and later
// writers fill an AppInfo of their own before handing it on.
class AppInfo
{
public:
    using PathMap = std::map<std::string, boost::filesystem::path>;

    // Fills the path map from the running program and the user's environment;
    // nothing is created on disk.
    AppInfo(const std::string& code, const std::string& name, const std::string& version);

    // The process default. Default() before setDefault() throws std::logic_error.
    static void setDefault(const AppInfo& info);
    static AppInfo Default();

    const std::string& code() const;
    const std::string& name() const;
    const std::string& version() const;
    const std::string& apiKey() const;
    void setAPIKey(const std::string& key);

    // Copies exactly kProductIdSize bytes: the header name as a zero-terminated
    // text, then the header value, zero-padded (all zero: no header).
    void setProductId(const unsigned char* bytes);
    // The product identification header's name and value; either may be empty.
    std::pair<std::string, std::string> productId() const;

    void setLocale(const std::string& locale);
    std::string systemLocale() const;

    // The system-version code the rest of the system compares against. Linux has
    // no version the table of known systems lists, so this is always 14.
    int osVersion() const;
    // "Linux " and the kernel release, e.g. "Linux 6.1.0-18-amd64".
    std::string osVersionString() const;
    // A fixed text the web API expects, whatever the processor.
    std::string osArch() const;
    // kDefaultPlatformString unless set.
    std::string platformString() const;
    void setPlatformString(const std::string& platform);

    const PathMap& paths() const;
    // The path under `key`, or an empty path when the key is absent (not added).
    const boost::filesystem::path& pathForKey(const std::string& key) const;
    // Sets the key only when it is absent or empty; true when it did.
    bool assignPath(const std::string& key, const boost::filesystem::path& path);
    // Sets the key unconditionally.
    void overridePath(const std::string& key, const boost::filesystem::path& path);

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvAI
