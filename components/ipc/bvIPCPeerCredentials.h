#pragma once

#include <sys/types.h>

#include <vector>

namespace bvIPC {

// Who is at the other end of a Unix-socket connection, as the kernel reported
// it when the connection was made. TCP peers have none (uid stays -1).
struct PeerCredentials
{
    pid_t pid = 0;
    uid_t uid = static_cast<uid_t>(-1);
    gid_t gid = static_cast<gid_t>(-1);
    std::vector<gid_t> groups;  // supplementary groups

    bool known() const { return uid != static_cast<uid_t>(-1); }
};

}  // namespace bvIPC
