#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvFS {

// Whether `path` is a regular file that only root can change or replace: the
// file and every folder from "/" down to it are root's and writable by neither
// group nor others, and no part of the path is a link. Walked from "/" through
// descriptors, each part opened below the one before without following a link,
// so what is checked is what the path reaches. False with the reason.
bool isRootOnlyFile(const boost::filesystem::path& path, std::string& reason);

}  // namespace bvFS
