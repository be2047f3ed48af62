#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvFS {

// Whether `path` is a regular file that only root can change or replace: the
// file and every folder from "/" down to it are root's and writable by neither
// group nor others, and no part of the path is a link. Walked from "/" through
// descriptors, each part opened below the one before without following a link,
// so what is checked is what the path reaches. No part may lie on a file system
// users may mount (FUSE), whatever owner it claims: each part's file system is
// checked before the part itself is looked at, so such a file system is never
// asked anything. False with the reason.
bool isRootOnlyFile(const boost::filesystem::path& path, std::string& reason);

// Opens the folder at the absolute `path` for root to write in, walked the same
// way: the folder and every folder above it real folders, root's and writable by
// neither group nor others, except that one with the sticky bit (the system's
// temporary folder) may be writable by others, since no one else can rename or
// remove what root has in it, and none on a file system users may mount. With
// `create`, what is missing is made, root's with mode 0755. Invalid, with the
// reason, otherwise.
Descriptor openRootOnlyFolder(const boost::filesystem::path& path, bool create, std::string& reason);

// The same for `relative` below the open folder `base`, which the caller has found
// root's alone; `shownBase` names it in the reason.
Descriptor openRootOnlyFolderAt(int base, const std::string& shownBase, const boost::filesystem::path& relative,
                                bool create, std::string& reason);

}  // namespace bvFS
