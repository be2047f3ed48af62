#pragma once

#include <sys/types.h>

#include <string>

namespace bvVPN {

// Whether `port` is one the update's installer, run as root, may report to: a
// TCP port on which a process of `uid` listens on a loopback address
// (127.0.0.1 or ::1), and on which no other uid listens at all, so that the
// installer's connection to 127.0.0.1 can reach no one else's program. A
// listener on every address (0.0.0.0 or ::) does not count: it is no loopback
// port. Read from the kernel's socket tables. False with the reason.
bool isOwnLoopbackListener(int port, uid_t uid, std::string& reason);

}  // namespace bvVPN
