#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "components/update_framework/bvUPTypes.h"

namespace bvUP {
namespace VPN {

// The list of a package's files, "name|size|digest" per record, names relative
// to the folder that holds it and digests SHA-1 in upper-case hexadecimal. A
// comment on line 1 names the digest algorithm. A handle: copies share one state.
class Manifest
{
public:
    struct FileEntry
    {
        std::string name;
        std::uint64_t size = 0;
        std::string digest;
    };

    Manifest();
    explicit Manifest(const std::string& path);

    // Reads the file, appending to what an earlier load read. A record of other
    // than three fields or with a size that is no number makes the manifest
    // invalid, whatever follows it.
    bool load();
    bool isValid() const;
    void setPath(const std::string& path);
    const std::string& path() const;
    HashFunction hashFunction() const;
    const std::vector<FileEntry>& entries() const;
    // The last entry of that name; an empty entry when there is none.
    const FileEntry& entry(const std::string& name) const;

    // A manifest size: optional sign, then decimal digits only, up to 2^64 - 1;
    // "-" negates modulo 2^64. False for anything else.
    static bool parseSize(const std::string& text, std::uint64_t& size);

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
