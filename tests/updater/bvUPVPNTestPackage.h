#pragma once

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "tests/components/update_package/bvPKGTestPackage.h"

// Update packages and metafiles made by the tests themselves.
namespace bvUPVPNTest {

// `text` gzip-compressed into `path`.
void writeGzip(const boost::filesystem::path& path, const std::string& text);
// The decompressed content of `path`; "" when it is no gzip file.
std::string gunzip(const boost::filesystem::path& path);
std::string sha1Hex(const std::string& data);

// One entry of a ZIP archive, as minizip writes it; `mode` is the Unix mode put
// in the external attributes (S_IFLNK makes `content` a link target), `host`
// the "made by" system (3 Unix, 0 FAT), `extra` goes into both extra fields.
// With `declaredSize` set the entry is written raw (already deflated here) and
// claims that size, whatever `content` inflates to.
struct ZipEntry
{
    std::string name;
    std::string content;
    mode_t mode = S_IFREG | 0644;
    unsigned host = 3;
    std::string extra{};
    long long declaredSize = -1;
};

// The bytes of a ZIP archive holding the entries in order.
std::string zipArchive(const std::vector<ZipEntry>& entries);

// The key update packages are signed with in this test run; its public half
// is written where a test says the client or the helper finds it.
const bvPKGTest::TestKey& packageKey();
void writePackageKey(const boost::filesystem::path& file);

// A well-formed signed package: files relative to "update" (installer, monitor,
// Commands) listed by a signed manifest, that a test may then change.
struct Package
{
    Package();

    // The manifest listing `files` as they are now.
    std::string manifestText() const;
    // The archive: each file below "update/", then "update/Manifest" (from
    // `manifest` when set, else manifestText()) and "update/Manifest.sig"
    // (from `signature` when set, else signed over that manifest with
    // packageKey() at `version`), then `extra` entries.
    std::string zip() const;

    std::map<std::string, std::string> files;  // name below "update" -> bytes
    std::string version = "3.9.700";
    std::string manifest;
    std::string signature;
    bool withManifest = true;
    std::vector<ZipEntry> extra;
};

}  // namespace bvUPVPNTest
