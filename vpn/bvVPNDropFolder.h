#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include <boost/filesystem/path.hpp>

#include "vpn/bvVPNStaleFolders.h"

namespace bvVPN {

// Where each local user leaves files for the helper (the server's cipher
// settings): a folder per uid below the helper's drop folder, made by the helper,
// owned by that user and open to no one else. No user can touch another's files,
// and nothing a user leaves there is read with more than that user's rights.
namespace DropFolder {

// "<dropFolder>/<uid>".
boost::filesystem::path forUser(const boost::filesystem::path& dropFolder, uid_t uid);

// Makes the user's folder (0700, owned by uid:gid) when missing, or closes it
// again when they opened it up; the drop folder itself must be a real folder of
// root's that no one else may write (it is made 0711 when missing). Root
// changes folders only through descriptors and never walks one by path:
// whatever else an earlier layout left at the user's name is set aside, closed
// to its owner, and emptied by `stale` in the background. Whatever the user
// mounted on their folder is neither entered nor asked anything (it could hold
// the helper for good): the folder is refused as a mount point, as it is when
// the drop folder lies on a file system users may mount. False with a reason.
bool prepare(const boost::filesystem::path& dropFolder, uid_t uid, gid_t gid, StaleFolders& stale,
             std::string& reason);

// Reads the user's file with the user's own file-system rights (on this thread
// only), without following a link: it must be a regular file of theirs with one
// link and at most maxBytes, on the drop folder's own mount (nothing mounted on
// the user's folder or file is read), and it is read through the descriptor it
// was checked by. A file that is not there is not an error: `found` is false then.
bool readAsUser(const boost::filesystem::path& file, uid_t uid, gid_t gid, std::size_t maxBytes,
                std::string& contents, bool& found, std::string& reason);

}  // namespace DropFolder
}  // namespace bvVPN
