#pragma once

#include <stdexcept>
#include <string>

#include <boost/filesystem/path.hpp>

#include "components/filesystem/bvFSCopyFile.h"

namespace bvTest {

// The product's copy, which works between file systems (the system temporary
// folder, /run and the build tree may each be another), throwing on failure so
// that a fixture stops where its copy failed.
inline void copyFile(const boost::filesystem::path& source, const boost::filesystem::path& target,
                     bvFS::ExistingTarget existing = bvFS::ExistingTarget::Keep)
{
    std::string failure;
    if (!bvFS::copyFile(source, target, existing, failure)) throw std::runtime_error(failure);
}

}  // namespace bvTest
