#pragma once

#include <string>

#include <sys/types.h>

#include <boost/filesystem/path.hpp>

namespace bvFS {

// Writes `contents` to `path` with the given mode through a fresh file in the same
// folder, synced and renamed into place: a link planted at `path` is replaced, never
// followed, and a failed write leaves no half-written file. True on success.
bool writeFileAtomically(const boost::filesystem::path& path, const std::string& contents, mode_t mode);

}  // namespace bvFS
