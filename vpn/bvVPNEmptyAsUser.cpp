#include "vpn/bvVPNEmptyAsUser.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bvVPN {

namespace {

// Deletes depth first, removing each link itself (find never follows one
// unless told to).
const char* const kFind = "/usr/bin/find";

// In the child, which holds nothing of the helper's but `folder`: nothing but
// system calls, since the parent has other threads.
[[noreturn]] void emptyChild(int folder, uid_t uid, gid_t gid)
{
    if (::fchdir(folder) != 0) ::_exit(2);
    ::close(folder);
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, gid, gid, gid) != 0 ||
        ::syscall(SYS_setresuid, uid, uid, uid) != 0)
        ::_exit(2);
    char* const arguments[] = {const_cast<char*>("find"),    const_cast<char*>("."),
                               const_cast<char*>("-xdev"),   const_cast<char*>("-mindepth"),
                               const_cast<char*>("1"),       const_cast<char*>("-delete"),
                               nullptr};
    char* const environment[] = {nullptr};
    ::execve(kFind, arguments, environment);
    ::_exit(127);
}

}  // namespace

std::unique_ptr<MemberProcess> startEmptyingAsUser(int folder, uid_t uid, gid_t gid)
{
    auto child = std::make_unique<MemberProcess>(folder, [=] { emptyChild(folder, uid, gid); });
    if (!child->started()) return nullptr;
    return child;
}

bool emptiedWithStatus(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool emptyFolderAsUser(int folder, uid_t uid, gid_t gid, std::chrono::milliseconds limit)
{
    const std::unique_ptr<MemberProcess> child = startEmptyingAsUser(folder, uid, gid);
    int status = 0;
    return child && child->waitUntil(std::chrono::steady_clock::now() + limit, status) && emptiedWithStatus(status);
}

}  // namespace bvVPN
