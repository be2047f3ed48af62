#pragma once

#include <sys/types.h>

#include <string>

namespace bvVPN {

// Whether `port` is one the update's installer, run as root, may report to: a
// TCP port on which a process of `uid` listens on 127.0.0.1 (also as
// ::ffff:127.0.0.1), the address the installer connects to, and on which no
// other uid listens at all, so that the installer's connection can reach no one
// else's program. A listener on ::1 alone does not count: it leaves 127.0.0.1
// free for anyone to take after this check. Nor does one on every address
// (0.0.0.0 or ::): it is no loopback port. Read from the kernel's socket
// tables. False with the reason.
bool isOwnLoopbackListener(int port, uid_t uid, std::string& reason);

}  // namespace bvVPN
