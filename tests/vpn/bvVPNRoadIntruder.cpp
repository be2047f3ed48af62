// A local attacker for the road tests. For the given number of milliseconds it
// connects to every TCP port that starts listening on 127.0.0.1 (read from
// /proc/net/tcp, as any user can) and, again and again, to the Unix socket at the
// given path: it closes some connections at once and holds others silently, and
// counts every byte the helper writes to it. When descriptor 3 is open it writes
// "started" there as it begins to watch. It ends by printing
//   bytes <n> tcp <connections> unix <connections> unix-denied <refusals by the file system>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where a waiting test hears that the intruder has begun to watch.
constexpr int kStartedFd = 3;

std::set<unsigned> loopbackListeners()
{
    std::set<unsigned> ports;
    std::ifstream in("/proc/net/tcp");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state != "0A" || local.compare(0, 9, "0100007F:") != 0) continue;
        ports.insert(static_cast<unsigned>(std::stoul(local.substr(9), nullptr, 16)));
    }
    return ports;
}

int connectTcp(unsigned port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

int connectUnix(const std::string& path, bool& denied)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        denied = errno == EACCES || errno == EPERM;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

// Reads whatever is there without waiting; closed connections are dropped.
long drain(std::vector<int>& held)
{
    long bytes = 0;
    for (auto it = held.begin(); it != held.end();) {
        char buffer[4096];
        const ssize_t n = ::read(*it, buffer, sizeof buffer);
        if (n > 0) {
            bytes += n;
            ++it;
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)) {
            ::close(*it);
            it = held.erase(it);
        } else {
            ++it;
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    const std::string socketPath = argv[1];
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stol(argv[2]));
    const std::set<unsigned> before = loopbackListeners();
    std::set<unsigned> tried;
    std::vector<int> held;
    long bytes = 0;
    int tcp = 0;
    int unixConnections = 0;
    int denied = 0;
    bool holdNext = false;
    if (::fcntl(kStartedFd, F_GETFD) != -1) {
        (void)!::write(kStartedFd, "started\n", 8);
        ::close(kStartedFd);
    }
    while (std::chrono::steady_clock::now() < end) {
        for (const unsigned port : loopbackListeners()) {
            if (before.count(port) || !tried.insert(port).second) continue;
            held.push_back(connectTcp(port));
            ++tcp;
        }
        bool refused = false;
        const int fd = connectUnix(socketPath, refused);
        if (fd >= 0) {
            ++unixConnections;
            // Every other connection is closed at once; the rest are held silently.
            if (holdNext)
                held.push_back(fd);
            else
                ::close(fd);
            holdNext = !holdNext;
        } else if (refused) {
            ++denied;
        }
        bytes += drain(held);
        ::usleep(5000);
    }
    bytes += drain(held);
    std::printf("bytes %ld tcp %d unix %d unix-denied %d\n", bytes, tcp, unixConnections, denied);
    return 0;
}
