#pragma once

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

// Update packages and metafiles made by the tests themselves.
namespace bvUPVPNTest {

// `text` gzip-compressed into `path`.
void writeGzip(const boost::filesystem::path& path, const std::string& text);
// The decompressed content of `path`; "" when it is no gzip file.
std::string gunzip(const boost::filesystem::path& path);
std::string sha1Hex(const std::string& data);

// One entry of a ZIP archive, as minizip writes it; `mode` is the Unix mode put
// in the external attributes (S_IFLNK makes `content` a link target).
struct ZipEntry
{
    std::string name;
    std::string content;
    mode_t mode = S_IFREG | 0644;
};

// The bytes of a ZIP archive holding the entries in order.
std::string zipArchive(const std::vector<ZipEntry>& entries);

// A well-formed package: files relative to "update" (installer, its signature,
// Commands, a manifest listing them all) that a test may then change.
struct Package
{
    Package();

    // Manifest lines, one per file, "name|size|SHA-1".
    std::string manifestText() const;
    // The archive: each file below "update/", plus "update/Manifest" (from
    // `manifest` when set, else from manifestText()) and `extra` entries.
    std::string zip() const;

    std::map<std::string, std::string> files;  // name below "update" -> bytes
    std::string manifest;
    bool withManifest = true;
    std::vector<ZipEntry> extra;
};

}  // namespace bvUPVPNTest
