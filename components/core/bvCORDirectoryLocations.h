#pragma once

#include <optional>
#include <string>

namespace bvCOR {

// Kinds of standard folders a lookup can ask for.
enum class SearchPathDirectory {
    ApplicationSupport,  // $XDG_DATA_HOME, else ~/.local/share
    Caches,              // $XDG_CACHE_HOME, else ~/.cache
    Desktop,             // the xdg-user-dirs folders, else ~/Desktop ...
    Documents,
    Downloads,
};

// Where to look; only the user's own folders exist on this system.
enum SearchPathDomainMask : unsigned {
    kUserDomainMask = 1,
    kLocalDomainMask = 2,
    kNetworkDomainMask = 4,
    kSystemDomainMask = 8,
    kAllDomainsMask = 0x0ffff,
};

// Why a lookup found nothing.
struct DirectoryLocationError
{
    std::string domain;       // "DirectoryLocationDomain"
    int code = 0;             // always 0
    std::string description;  // "No path found for directory in domain.", translated
    SearchPathDirectory directory = SearchPathDirectory::ApplicationSupport;
    unsigned domainMask = 0;
};

// Standard folders of the user: XDG base directories and xdg-user-dirs.
// Nothing is created on disk. Failures of the convenience lookups are written to
// the journal.
class DirectoryLocations
{
public:
    DirectoryLocations() = delete;

    // The first folder of the kind in the domains, with `component` appended
    // when given; nothing, and `error` filled when given, when there is none.
    static std::optional<std::string> findDirectory(SearchPathDirectory directory, unsigned domainMask,
                                                    const std::optional<std::string>& component,
                                                    DirectoryLocationError* error);
    // The application's own data folder: $XDG_DATA_HOME/<application name>.
    static std::optional<std::string> applicationSupportDirectory();
    // "~/.<application name>"; "" when the home folder is unknown.
    static std::string applicationSettingsDirectory();
    static std::optional<std::string> userDesktopDirectory();
    // The running executable's file name.
    static std::string applicationName();
};

// The user's desktop folder; "" when there is none.
std::string userDesktopPath();
char pathSeparator();

}  // namespace bvCOR
