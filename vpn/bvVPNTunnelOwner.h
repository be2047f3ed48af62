#pragma once

#include <sys/types.h>

namespace bvVPN {

// The local user whose Start brought the tunnel up. Only they, and root, steer
// it; the server's cipher settings are read from their own drop folder.
struct TunnelOwner
{
    uid_t uid = static_cast<uid_t>(-1);
    gid_t gid = static_cast<gid_t>(-1);

    bool known() const { return uid != static_cast<uid_t>(-1); }
    // Root may always; anyone else only their own tunnel.
    bool maySteer(uid_t caller) const { return caller == 0 || (known() && caller == uid); }
};

}  // namespace bvVPN
