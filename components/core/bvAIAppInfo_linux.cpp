// Where the program's folders are on Linux: the XDG base directories for the
// user's folders, /var/cache and /var/lib for the system-wide ones, the running
// executable from /proc/self/exe.
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/core/bvCORAccountDatabase.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvAIAppInfoImpl.h"

namespace bvAI {

namespace fs = boost::filesystem;

namespace {

const char* const kServiceBinaryName = "BrevantoService";
const char* const kSystemCacheFolder = "/var/cache";
const char* const kSystemDataFolder = "/var/lib";

fs::path executablePath()
{
    boost::system::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : path;
}

fs::path homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // No HOME (a service started without one): the account's home.
    bvCOR::UserAccount account;
    return bvCOR::findUser(::getuid(), account) ? fs::path(account.home) : fs::path();
}

// An XDG folder variable, or `fallback` below the home folder. Relative values
// are not valid there and are ignored.
fs::path xdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / fallback;
}

bool isWithin(const fs::path& path, const fs::path& folder)
{
    const fs::path p = path.lexically_normal();
    const fs::path f = folder.lexically_normal();
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (*fi == "." && std::next(fi) == f.end()) break;  // "dir/" normalises to "dir/."
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

}  // namespace

namespace detail {

fs::path resourceFolderFor(const fs::path& executable, const fs::path& buildDir, const fs::path& prefix)
{
    // An installed program finds its resources beside its own "bin" folder, so
    // a client installed below another root (a lab's, a package's staging
    // folder) reads the files installed with it, never another install's.
    const fs::path folder = executable.parent_path();
    if (folder.filename() == "bin") return folder.parent_path() / "share" / "brevanto-vpn";
    if (!executable.empty() && !buildDir.empty() && isWithin(executable, buildDir)) return buildDir / "resources";
    return prefix / "share" / "brevanto-vpn";
}

}  // namespace detail

void AppInfo::Impl::initializePathMap()
{
    const fs::path binary = executablePath();
    const fs::path binaryFolder = binary.parent_path();
    const std::string cacheName = "com.brevanto." + code;

    setPathOrDefault(kApplicationBinaryPath, binary);
    setPathOrDefault(kApplicationContainerPath, binaryFolder);
    setPathOrDefault(kServiceBinaryPath, binaryFolder.empty() ? fs::path() : binaryFolder / kServiceBinaryName);
    // Linux programs have no bundle: the executable's folder stands for it.
    setPathOrDefault(kApplicationBundlePath, binaryFolder);
    setPathOrDefault(kApplicationBundleContainerPath, binaryFolder.parent_path());
    setPathOrDefault(kApplicationResourcePath,
                     detail::resourceFolderFor(binary, BV_BUILD_DIR, BV_INSTALL_PREFIX));

    const fs::path desktop = xdgFolder("XDG_DESKTOP_DIR", "Desktop");
    const fs::path userCache = xdgFolder("XDG_CACHE_HOME", ".cache");
    const fs::path userData = xdgFolder("XDG_DATA_HOME", ".local/share");
    setPathOrDefault(kUserDesktopPath, desktop);
    setPathOrDefault(kUserCachePath, userCache.empty() ? fs::path() : userCache / cacheName);
    setPathOrDefault(kApplicationCachePath, paths[kUserCachePath]);
    setPathOrDefault(kUserApplicationSupportPath, userData.empty() ? fs::path() : userData / name);
    setPathOrDefault(kApplicationSettingsPath, paths[kUserApplicationSupportPath]);
    // Crash reports sit beside the client's log in its cache folder.
    setPathOrDefault(kUserCrashLogsPath, userCache.empty() ? fs::path() : userCache / cacheName / "CrashLogs");
    setPathOrDefault(kLocalSystemCachePath, fs::path(kSystemCacheFolder) / cacheName);
    setPathOrDefault(kLocalSystemApplicationSupportPath, fs::path(kSystemDataFolder) / name);
}

std::string AppInfo::osVersionString() const
{
    utsname system{};
    if (::uname(&system) != 0) return "Linux";
    return std::string("Linux ") + system.release;
}

}  // namespace bvAI
