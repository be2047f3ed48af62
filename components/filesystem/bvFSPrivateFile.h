#pragma once

#include <string>

#include <sys/types.h>

#include <boost/filesystem/path.hpp>

namespace bvFS {

// Writes `contents` to `path` with the given mode through a fresh file in the same
// folder (created exclusively, hidden), synced and renamed into place, and the
// rename synced too: a link planted at `path` is replaced, never followed, and a
// failure at any point leaves the previous file as it was and no temporary file.
// True on success; else false with the reason in `error`, when given.
bool writeFileAtomically(const boost::filesystem::path& path, const std::string& contents, mode_t mode,
                         std::string* error = nullptr);

// The same for the file `name` of the open folder `folder`, never walking a path:
// for root writing into a folder it opened without following links. `shown`
// names the file in `error` (the name when empty).
bool writeFileAtomicallyAt(int folder, const std::string& name, const std::string& contents, mode_t mode,
                           std::string* error = nullptr, const std::string& shown = std::string());

}  // namespace bvFS
