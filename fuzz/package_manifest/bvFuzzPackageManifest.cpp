// Feeds arbitrary text to the package manifest reader. A manifest it accepts
// has exactly one spelling, since the signature covers its bytes: written
// again it must give the input back. Every name it lists must be a plain
// relative name, found again by name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "components/update_package/bvPKGManifest.h"
#include "components/update_package/bvPKGNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bvPKG::PackageManifest manifest;
    std::string reason;
    if (!bvPKG::PackageManifest::parse(text, manifest, reason)) {
        if (reason.empty()) std::abort();
        return 0;
    }
    if (manifest.text() != text) std::abort();
    for (const bvPKG::PackageManifest::File& file : manifest.files()) {
        if (!bvPKG::isPlainRelativeName(file.name) || file.name.find('|') != std::string::npos) std::abort();
        const bvPKG::PackageManifest::File* found = manifest.find(file.name);
        if (!found || !(*found == file)) std::abort();
    }
    return 0;
}
