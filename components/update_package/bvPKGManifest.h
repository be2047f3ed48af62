#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace bvPKG {

// The signed list of a package's files. Plain text: the line "# sha256", then one
// record per file, "<name>|<size>|<SHA-256 in 64 lower-case hex digits>", every
// line ending in "\n". Names are plain relative names (no "|"), each listed once;
// sizes are decimal without sign or leading zeros. Nothing else is accepted: the
// signature covers these exact bytes, so there is one way to write a manifest.
class PackageManifest
{
public:
    struct File
    {
        std::string name;
        std::uint64_t size = 0;
        std::string sha256;

        bool operator==(const File& other) const
        {
            return name == other.name && size == other.size && sha256 == other.sha256;
        }
    };

    static constexpr const char* kHeader = "# sha256\n";
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFiles = 10000;

    // False with a reason (naming the line) for anything not in the form above.
    static bool parse(const std::string& text, PackageManifest& manifest, std::string& reason);
    std::string text() const;

    // Adds a file; false when the name is no plain name or listed already.
    bool add(const File& file);
    const std::vector<File>& files() const { return m_files; }
    const File* find(const std::string& name) const;

private:
    std::vector<File> m_files;
    std::set<std::string> m_names;
};

}  // namespace bvPKG
