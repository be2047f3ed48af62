#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>

#include "vpn/bvVPNMemberProcess.h"

namespace bvVPN {

// Empties the open folder `folder` with the file-system rights of uid:gid alone
// (no supplementary groups), in a process of its own that holds nothing of the
// helper's, never follows a link and stays on the folder's file system: root
// never walks a tree a user can change, and what that user could not remove
// themselves stays. Waits for it up to `limit`; true when the folder was emptied
// by then. One still at work then is ended and left to end on its own.
bool emptyFolderAsUser(int folder, uid_t uid, gid_t gid, std::chrono::milliseconds limit);

// The same without waiting: the child (null when it could not start), for the
// caller to wait for with a bound; its exit status tells with emptiedWithStatus
// whether the folder was emptied.
std::unique_ptr<MemberProcess> startEmptyingAsUser(int folder, uid_t uid, gid_t gid);
bool emptiedWithStatus(int status);

}  // namespace bvVPN
