// Exits 0 when it could take the daemon lock file given as its argument, 1 when
// another process holds it, 2 on any other failure.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const int fd = ::open(argv[1], O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? 1 : 2;
    ::close(fd);
    return 0;
}
