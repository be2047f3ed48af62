/*
 * Builds the client's application information from environment settings, falling back to per-user
 * and system defaults. It also answers the questions the helper's installation depends on: the
 * helper's expected user id, the socket group, whether a client that is not root may ask root to
 * install, and which record folder and install tool to use. Paths from the environment count only
 * when absolute; the uid and group count only when non-empty, and the uid only when well formed.
 */
#include "ui/app/bvUIClientInfo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPServiceConnection.h"
#include "components/filesystem/bvFSRootOnlyFile.h"

namespace bvUI {

namespace {

const char* const kApplicationName = "Brevanto VPN";

// An absolute path from the setting, or an empty path.
boost::filesystem::path pathSetting(const char* name)
{
    const char* value = std::getenv(name);
    // A relative or empty value counts as unset, e.g. "lock" gives an empty path.
    return value && *value == '/' ? boost::filesystem::path(value) : boost::filesystem::path();
}

void applySetting(bvAI::AppInfo& info, const char* key, const char* setting, const boost::filesystem::path& fallback)
{
    const boost::filesystem::path value = pathSetting(setting);
    // The setting wins, then the fallback. When both are empty the key keeps AppInfo's own path,
    // as the bundle folder does when unset.
    if (!value.empty())
        info.overridePath(key, value);
    else if (!fallback.empty())
        info.overridePath(key, fallback);
}

// A real folder of this user's that nobody else may enter.
bool isPrivateFolder(const boost::filesystem::path& folder)
{
    // lstat, so a symbolic link fails the directory check. All group and other bits (077) must be
    // clear: mode 0700 passes, 0750 does not.
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

boost::filesystem::path defaultLockFolder(const bvAI::AppInfo& info)
{
    const boost::filesystem::path runtime = pathSetting("XDG_RUNTIME_DIR");
    if (!runtime.empty() && isPrivateFolder(runtime)) return runtime;
    return info.pathForKey(bvAI::kUserCachePath) / "lock";
}

bvAI::AppInfo clientAppInfo()
{
    bvAI::AppInfo info(bvAPP::code(), kApplicationName, bvAPP::versionString());
    applySetting(info, kClientLockPath, "BREVANTO_CLIENT_LOCK_DIR", defaultLockFolder(info));
    applySetting(info, kHelperSocketPath, "BREVANTO_CLIENT_HELPER_SOCKET", bvAPP::kServiceSocketPath);
    applySetting(info, kHelperInstallRoot, "BREVANTO_CLIENT_INSTALL_ROOT", "/");
    applySetting(info, bvAI::kApplicationBundleContainerPath, "BREVANTO_CLIENT_BUNDLE_DIR", {});
    return info;
}

uid_t expectedHelperUid()
{
    const char* value = std::getenv("BREVANTO_CLIENT_HELPER_UID");
    // Unset or empty means uid 0.
    if (!value || !*value) return 0;
    char* end = nullptr;
    errno = 0;
    const unsigned long uid = std::strtoul(value, &end, 10);
    // Trailing characters, overflow, values above 32 bits or a leading minus all give 0: "1000"
    // gives 1000, "1000x" gives 0.
    if (errno || *end || uid > 0xfffffffful || *value == '-') return 0;
    return static_cast<uid_t>(uid);
}

std::string helperSocketGroup()
{
    const char* value = std::getenv("BREVANTO_CLIENT_HELPER_GROUP");
    return value && *value ? std::string(value) : std::string(bvAPP::kDefaultSocketGroup);
}

bool mayAskRootToInstall(const boost::filesystem::path& root, const std::string& group, std::string& reason)
{
    // Root may ask for anything; anyone else only for the default root and default group together,
    // so "/" with another group is refused.
    if (::geteuid() == 0 || (root == "/" && group == bvAPP::kDefaultSocketGroup)) return true;
    reason = "a client that is not root asks root to install the helper below / for the group " +
             std::string(bvAPP::kDefaultSocketGroup) + " only, not below " + root.string() + " for the group " +
             group + " (BREVANTO_CLIENT_INSTALL_ROOT and BREVANTO_CLIENT_HELPER_GROUP serve a client run as root)";
    return false;
}

boost::filesystem::path installedClientRecordFolder(bool asRoot, const boost::filesystem::path& installRoot)
{
    // The data folder's place does not depend on the socket group.
    return bvAPP::HelperLayout(asRoot ? installRoot : boost::filesystem::path("/"), bvAPP::kDefaultSocketGroup)
        .dataFolder();
}

boost::filesystem::path installToolToRun(bool asRoot, const boost::filesystem::path& installed,
                                         const boost::filesystem::path& built)
{
    std::string ignored;
    // The reason text is discarded; only whether the installed tool is root-only matters.
    return !asRoot && bvFS::isRootOnlyFile(installed, ignored) ? installed : built;
}

}  // namespace bvUI
