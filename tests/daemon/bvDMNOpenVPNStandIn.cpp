// Stands in for OpenVPN when the helper's handling of a fatal error is tested:
// connects to the management channel named by "--management <address> <port>"
// on the command line, or by a "management <path> unix" line of the file that
// "--config" names (where the helper puts it), announces itself, reports
// ">FATAL:<the text of BV_STANDIN_FATAL, or a default>" and ends as OpenVPN
// does after a fatal error, once the helper has closed the channel or after 5 s.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

const char* const kFatalText = "Cannot open TUN/TAP dev /dev/net/tun: No such device (errno=19)";

int connectTo(const std::string& address, const std::string& portOrUnix)
{
    if (portOrUnix == "unix") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un un{};
        un.sun_family = AF_UNIX;
        std::strncpy(un.sun_path, address.c_str(), sizeof(un.sun_path) - 1);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&un), sizeof(un)) == 0 ? fd : -1;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(static_cast<uint16_t>(std::atoi(portOrUnix.c_str())));
    ::inet_pton(AF_INET, address.c_str(), &in.sin_addr);
    return ::connect(fd, reinterpret_cast<sockaddr*>(&in), sizeof(in)) == 0 ? fd : -1;
}

// The "management <path> unix" line of a configuration file, the path unquoted.
int connectFromConfig(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword, path, kind;
        words >> keyword;
        if (keyword != "management") continue;
        if (!(words >> std::quoted(path) >> kind)) continue;
        return connectTo(path, kind);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    int fd = -1;
    for (int i = 1; i + 2 < argc; ++i) {
        if (std::strcmp(argv[i], "--management") == 0) fd = connectTo(argv[i + 1], argv[i + 2]);
    }
    for (int i = 1; fd < 0 && i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0) fd = connectFromConfig(argv[i + 1]);
    }
    if (fd < 0) return 2;
    const std::string lines = ">INFO:OpenVPN Management Interface Version 3 -- type 'help' for more info\r\n"
                              ">FATAL:" + std::string(kFatalText) + "\r\n";
    if (::send(fd, lines.data(), lines.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(lines.size())) return 3;
    // Whatever the helper sends is read and dropped until it closes.
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, 5000) == 1 && ::read(fd, buffer, sizeof buffer) > 0) {
    }
    return 1;
}
