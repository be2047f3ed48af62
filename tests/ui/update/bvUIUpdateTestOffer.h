#pragma once

#include <cstdint>
#include <string>

#include "components/update_framework/bvUPConfig.h"

namespace bvUITest {

// An update offer as the record file keeps it: ten bytes, all of them
// downloaded when `complete`.
inline bvUP::Config storedOffer(const std::string& version, bool complete)
{
    bvUP::Config config;
    config.setUrl("https://dl.example/p.zip");
    config.setNewVersion(version);
    config.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    config.setFileFormat(bvUP::ZIP);
    config.setTotalSize(std::uint64_t(10));
    config.setDownloadedSize(complete ? 10 : 0);
    return config;
}

}  // namespace bvUITest
