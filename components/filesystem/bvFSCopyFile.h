#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvFS {

// Whether a copy may take the place of a file already at the target.
enum class ExistingTarget
{
    Keep,     // the copy fails and the file there is left as it was
    Replace,  // the file there is truncated and rewritten in place
};

// Copies the regular file `source` to `target` by reading and writing its bytes,
// so that it works between any two file systems (the kernel's in-kernel copy
// refuses to cross them on some kernels, and nothing falls back then). The copy
// gets the source's permission bits; a link at the target is never written
// through. On failure nothing is left at the target (a target that was being
// replaced is removed too, since its old bytes are gone) and `failure` says why.
bool copyFile(const boost::filesystem::path& source, const boost::filesystem::path& target, ExistingTarget existing,
              std::string& failure);

}  // namespace bvFS
