#pragma once

#include <cstdint>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvUP {
namespace VPN {

// What may come out of an update package, judged from the archive's central
// directory before anything is unpacked and from the unpacked tree after.
class PackageArchive
{
public:
    // True when every entry has a plain relative name (no leading "/", no ".."
    // component, no backslash), is a file or folder (no link or device in its
    // Unix mode), appears once, and all entries together unpack to at most
    // `maxUnpackedBytes`. `reason` says why not.
    static bool checkEntries(const boost::filesystem::path& zipFile, std::uint64_t maxUnpackedBytes,
                             std::string& reason);
    // True when everything below `folder` (not following links) is a folder or
    // a regular file; `reason` names the first item that is not.
    static bool holdsOnlyFilesAndFolders(const boost::filesystem::path& folder, std::string& reason);
    // A name that stays inside the folder it is relative to.
    static bool isConfinedName(const std::string& name);
};

}  // namespace VPN
}  // namespace bvUP
