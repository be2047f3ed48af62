#pragma once

#include <string>

namespace bvUP {
namespace VPN {

// What an archive says about one entry, as read from its central directory and
// its local header.
struct ZipEntryFacts
{
    std::string rawName;      // the name bytes of the central directory
    std::string centralExtra;  // the extra field of the central directory
    std::string localExtra;    // the extra field of the local header
    unsigned long versionMadeBy = 0;
    unsigned long externalAttributes = 0;
    unsigned long flags = 0;
    unsigned long compressionMethod = 0;
};

struct CheckedZipEntry
{
    std::string name;  // without the trailing "/" of a folder
    bool folder = false;
};

// Decides what an entry may become when a package is unpacked: a regular file
// or a folder under a plain relative name, and nothing else. Every place an
// unpacking program could take a name or a type from is checked, not only the
// one this program uses: the name bytes (UTF-8 when flagged, plain ASCII
// otherwise, as other encodings read differently elsewhere), any Unicode-path
// extra field (which must name the same thing), the Unix mode in the external
// attributes whatever host made the archive, and the DOS folder bit.
// Encrypted entries and methods other than stored and deflate are refused.
bool checkZipEntry(const ZipEntryFacts& facts, CheckedZipEntry& entry, std::string& reason);

}  // namespace VPN
}  // namespace bvUP
