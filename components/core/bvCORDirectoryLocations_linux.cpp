/*
 * Resolves per-user folders on Linux. Application support and caches come from the XDG
 * base-directory variables, with folders under HOME as the fallback. Desktop, documents and
 * downloads come from QStandardPaths, and only while HOME is absolute. findDirectory searches only
 * when the mask holds the user domain, appends an optional component after '/', and fills the
 * caller's error record on failure. The convenience methods log that record to the systemd
 * journal.
 */
#include "components/core/bvCORDirectoryLocations.h"

#include <syslog.h>
#include <systemd/sd-journal.h>

#include <cerrno>
#include <cstdlib>

#include <QCoreApplication>
#include <QStandardPaths>
#include <boost/filesystem/operations.hpp>

namespace bvCOR {

namespace {

// An absolute folder from the environment, or nothing: the XDG rules ignore
// relative values, and without HOME there is no user folder to fall back to.
std::optional<std::string> absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    // A null or empty value fails this test as well, since its first character is then not '/'.
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> baseDirectory(const char* variable, const char* underHome)
{
    // An absolute XDG variable wins; when it is unset, HOME=/home/u gives /home/u plus the suffix,
    // for example /home/u/.cache for caches.
    if (const auto value = absoluteVariable(variable))
        return value;
    if (const auto home = absoluteVariable("HOME"))
        return *home + underHome;
    return std::nullopt;
}

// The xdg-user-dirs folder of the kind; they are named relative to the home
// folder, so there is none without one.
std::optional<std::string> userDirectory(QStandardPaths::StandardLocation location)
{
    if (!absoluteVariable("HOME"))
        return std::nullopt;
    const QString path = QStandardPaths::writableLocation(location);
    // Anything the Qt call returns that is not absolute, an empty result included, counts as no
    // folder.
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> userFolderOf(SearchPathDirectory directory)
{
    switch (directory) {
    case SearchPathDirectory::ApplicationSupport: return baseDirectory("XDG_DATA_HOME", "/.local/share");
    case SearchPathDirectory::Caches: return baseDirectory("XDG_CACHE_HOME", "/.cache");
    case SearchPathDirectory::Desktop: return userDirectory(QStandardPaths::DesktopLocation);
    case SearchPathDirectory::Documents: return userDirectory(QStandardPaths::DocumentsLocation);
    case SearchPathDirectory::Downloads: return userDirectory(QStandardPaths::DownloadLocation);
    }
    // A value that no case matches yields no folder, just as a failed lookup does.
    return std::nullopt;
}

std::string describe(const DirectoryLocationError& error)
{
    // For the error set by findDirectory this gives Error Domain=DirectoryLocationDomain Code=0
    // followed by the translated message in quotes.
    return "Error Domain=" + error.domain + " Code=" + std::to_string(error.code) + " \"" + error.description + "\"";
}

}  // namespace

std::optional<std::string> DirectoryLocations::findDirectory(SearchPathDirectory directory, unsigned domainMask,
                                                             const std::optional<std::string>& component,
                                                             DirectoryLocationError* error)
{
    std::optional<std::string> folder;
    // Only the user domain is searched, so without kUserDomainMask every kind fails; other bits of
    // the mask are only copied into the error.
    if (domainMask & kUserDomainMask)
        folder = userFolderOf(directory);
    if (!folder) {
        // The error record is optional; when it is null, the failure shows only as the empty
        // result.
        if (error) {
            error->domain = "DirectoryLocationDomain";
            error->code = 0;
            error->description =
                QCoreApplication::translate("Errors", "No path found for directory in domain.").toStdString();
            error->directory = directory;
            error->domainMask = domainMask;
        }
        return std::nullopt;
    }
    // For example, /home/u/.local/share with component "app" gives /home/u/.local/share/app; the
    // component is appended as given.
    if (component)
        return *folder + pathSeparator() + *component;
    return folder;
}

std::optional<std::string> DirectoryLocations::applicationSupportDirectory()
{
    DirectoryLocationError error;
    // The application's own folder is the component, so the result is the per-application
    // subfolder of the XDG data folder.
    const auto folder = findDirectory(SearchPathDirectory::ApplicationSupport, kUserDomainMask, applicationName(), &error);
    if (!folder)
        sd_journal_print(LOG_ERR, "Unable to find application support directory:\n%s", describe(error).c_str());
    return folder;
}

std::string DirectoryLocations::applicationSettingsDirectory()
{
    const auto home = absoluteVariable("HOME");
    // With HOME=/home/u and the name app this gives /home/u/.app; without an absolute HOME it is
    // an empty string rather than an error.
    return home ? *home + pathSeparator() + "." + applicationName() : std::string();
}

std::optional<std::string> DirectoryLocations::userDesktopDirectory()
{
    DirectoryLocationError error;
    const auto folder = findDirectory(SearchPathDirectory::Desktop, kUserDomainMask, std::nullopt, &error);
    if (!folder)
        sd_journal_print(LOG_ERR, "Unable to find user's desktop directory:\n%s", describe(error).c_str());
    return folder;
}

std::string DirectoryLocations::applicationName()
{
    boost::system::error_code error;
    const boost::filesystem::path executable = boost::filesystem::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the glibc short invocation name stands in for the
    // executable's file name.
    return error ? std::string(program_invocation_short_name) : executable.filename().string();
}

std::string userDesktopPath()
{
    // An empty string stands for "no desktop folder"; the failure has already been logged by
    // userDesktopDirectory.
    return DirectoryLocations::userDesktopDirectory().value_or(std::string());
}

char pathSeparator()
{
    return '/';
}

}  // namespace bvCOR
