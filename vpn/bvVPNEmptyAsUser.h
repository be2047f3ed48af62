#pragma once

#include <sys/types.h>

namespace bvVPN {

// Empties the open folder `folder` with the file-system rights of uid:gid alone
// (no supplementary groups), in a process of its own that never follows a link
// and stays on the folder's file system: root never walks a tree a user can
// change, and what that user could not remove themselves stays. Waits for it;
// true when the folder was emptied.
bool emptyFolderAsUser(int folder, uid_t uid, gid_t gid);

// The same without waiting: the child's pid (-1 when it could not start), for
// the caller to wait for; its exit status tells with emptiedWithStatus whether
// the folder was emptied.
pid_t startEmptyingAsUser(int folder, uid_t uid, gid_t gid);
bool emptiedWithStatus(int status);

}  // namespace bvVPN
