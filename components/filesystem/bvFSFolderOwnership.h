#pragma once

#include <sys/types.h>

#include <boost/filesystem/path.hpp>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvFS {

// Opens the folder `name` of the open folder `parent` (AT_FDCWD: `name` is a
// path) for changing its owner and mode, without following a link at `name`:
// invalid, with errno set, when it is not a real folder.
Descriptor openFolder(int parent, const char* name);

// Opens the folder at the absolute `path` one name at a time from "/", following
// no link on the way: invalid, with errno set, when a part of it is a link, is not
// a folder, or is "." or "..". What it opens is what the path plainly names, even
// while someone swaps a link in for a folder along it.
Descriptor openFolderPath(const boost::filesystem::path& path);

// Gives the opened folder to uid:gid with `mode`, through its descriptor, so that
// nothing done to its path meanwhile can turn the change onto something else.
// Nothing below the folder is touched. False with errno set.
bool giveFolder(int folder, uid_t uid, gid_t gid, mode_t mode);

}  // namespace bvFS
