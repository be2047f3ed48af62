#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// Checks on what the helper runs and reads as root. Each returns false with a
// reason for the log; none changes a file's owner or mode.
namespace InstallData {

// A regular file (links followed) owned by root, executable, not writable by
// group or others.
bool isTrustedExecutable(const boost::filesystem::path& path, std::string& reason);

// Creates the folder 0700 when missing; then it must be a real folder (not a
// link), owned by the effective user, with no access for group or others.
bool ensurePrivateFolder(const boost::filesystem::path& path, std::string& reason);

// Reads a file an unprivileged user may have placed: opened without following a
// link, it must be a regular file of at most maxBytes.
bool readUntrustedFile(const boost::filesystem::path& path, std::size_t maxBytes, std::string& contents,
                       std::string& reason);

// The same for a file already opened for reading (`file`, named `shown` in the
// reason), from its current offset to its end.
bool readOpenedFile(int file, const boost::filesystem::path& shown, std::size_t maxBytes, std::string& contents,
                    std::string& reason);

// Reads a file a user left for the helper through `pathFile`, its path
// descriptor (O_PATH|O_NOFOLLOW, checked to be on a file system root may
// believe): it must be a regular file of at most maxBytes with a single link (a
// hard link could make the helper read someone else's file), owned by that user.
// It is reopened through the descriptor, so what was checked is what is read.
// `shown` names it in the reason.
bool readUsersFile(int pathFile, const boost::filesystem::path& shown, std::size_t maxBytes, uid_t owner,
                   std::string& contents, std::string& reason);

}  // namespace InstallData
}  // namespace bvVPN
