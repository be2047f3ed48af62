// A local user's process for the helper tests, run through setpriv as that
// user: connects to the helper's socket `count` times and hands every connected
// socket to the test over descriptor 3, so the test drives connections whose
// peer credentials are that user's. Exits 0 once all were handed over.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool handOver(const std::vector<int>& fds)
{
    char byte = 0;
    iovec data{&byte, 1};
    std::vector<char> control(CMSG_SPACE(fds.size() * sizeof(int)));
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(fds.size() * sizeof(int));
    std::memcpy(CMSG_DATA(header), fds.data(), fds.size() * sizeof(int));
    return ::sendmsg(3, &message, 0) == 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const int count = std::atoi(argv[2]);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof(address.sun_path) - 1);
    std::vector<int> batch;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            std::fprintf(stderr, "connect %d: %s\n", i, std::strerror(errno));
            return 1;
        }
        batch.push_back(fd);
        if (batch.size() == 64 || i + 1 == count) {
            if (!handOver(batch)) return 3;
            for (int handed : batch) ::close(handed);
            batch.clear();
        }
    }
    return 0;
}
