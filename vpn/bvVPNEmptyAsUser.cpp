#include "vpn/bvVPNEmptyAsUser.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bvVPN {

namespace {

// Deletes depth first, removing each link itself (find never follows one
// unless told to).
const char* const kFind = "/usr/bin/find";

// In the child: nothing but system calls, since the parent has other threads.
[[noreturn]] void emptyChild(int folder, uid_t uid, gid_t gid)
{
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0 || ::fchdir(folder) != 0) ::_exit(2);
    for (int standard = 0; standard < 3; ++standard) ::dup2(null, standard);
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, gid, gid, gid) != 0 ||
        ::syscall(SYS_setresuid, uid, uid, uid) != 0)
        ::_exit(2);
    // Once it runs as the user, the user may look into it: it holds none of
    // the helper's descriptors.
    if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0) {
        for (int fd = 3; fd < 65536; ++fd) ::close(fd);
    }
    char* const arguments[] = {const_cast<char*>("find"),    const_cast<char*>("."),
                               const_cast<char*>("-xdev"),   const_cast<char*>("-mindepth"),
                               const_cast<char*>("1"),       const_cast<char*>("-delete"),
                               nullptr};
    char* const environment[] = {nullptr};
    ::execve(kFind, arguments, environment);
    ::_exit(127);
}

}  // namespace

pid_t startEmptyingAsUser(int folder, uid_t uid, gid_t gid)
{
    const pid_t child = ::fork();
    if (child == 0) emptyChild(folder, uid, gid);
    return child;
}

bool emptiedWithStatus(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool emptyFolderAsUser(int folder, uid_t uid, gid_t gid)
{
    const pid_t child = startEmptyingAsUser(folder, uid, gid);
    if (child < 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return emptiedWithStatus(status);
}

}  // namespace bvVPN
