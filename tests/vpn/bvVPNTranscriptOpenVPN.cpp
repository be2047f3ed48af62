// Stands in for OpenVPN on the management channel by replaying a transcript, so
// that the service's handling of what OpenVPN reports after a connection can be
// driven step by step. It connects to the "management <path> unix" socket named in
// the file given by "--config", answers every command with "SUCCESS:" ("quit"
// gets no answer, as from OpenVPN), appends every command it receives to
// "<executable>.received", and follows "<executable>.transcript", one step a line:
//   send TEXT        writes TEXT as one line
//   await PREFIX     reads until a command starting with PREFIX arrives
//   await-file NAME  waits until NAME exists next to the executable
//   ignore-term      ignores SIGTERM from now on
//   touch NAME       creates NAME next to the executable
//   hold             reads until the helper closes the channel
//   exit N           ends with status N
// Every wait is bounded (20 s); running out of a step's time ends it with status 4.
// After the last step it ends with status 0.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStepLimitMs = 20000;

int connectFromConfig(const std::string& file)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string keyword, path, kind;
        words >> keyword;
        if (keyword != "management" || !(words >> std::quoted(path) >> kind) || kind != "unix") continue;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? fd : -1;
    }
    return -1;
}

class Channel
{
public:
    Channel(int fd, const std::string& record) : m_fd(fd), m_record(record, std::ios::app) {}

    bool send(const std::string& line)
    {
        const std::string framed = line + "\r\n";
        return ::send(m_fd, framed.data(), framed.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(framed.size());
    }

    // The next command, answered and recorded; false when the channel closed or
    // nothing came in time.
    bool receive(std::string& command, Clock::time_point deadline)
    {
        for (;;) {
            const std::size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                command = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (!command.empty() && command.back() == '\r') command.pop_back();
                m_record << command << std::endl;
                if (command != "quit") send("SUCCESS: " + command.substr(0, command.find(' ')));
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd p{m_fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) != 1) return false;
            char chunk[4096];
            const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
            if (got <= 0) return false;
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    int m_fd;
    std::ofstream m_record;
    std::string m_buffer;
};

std::string executablePath()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    int fd = -1;
    for (int i = 1; fd < 0 && i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0) fd = connectFromConfig(argv[i + 1]);
    }
    if (fd < 0) return 2;
    const std::string self = executablePath();
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    std::ifstream transcript(self + ".transcript");
    if (!transcript) return 3;
    Channel channel(fd, self + ".received");

    for (std::string step; std::getline(transcript, step);) {
        const std::size_t space = step.find(' ');
        const std::string verb = step.substr(0, space);
        const std::string argument = space == std::string::npos ? std::string() : step.substr(space + 1);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kStepLimitMs);
        std::string command;
        if (verb == "send") {
            if (!channel.send(argument)) return 4;
        } else if (verb == "await") {
            do {
                if (!channel.receive(command, deadline)) return 4;
            } while (command.compare(0, argument.size(), argument) != 0);
        } else if (verb == "await-file") {
            struct stat st {};
            while (::stat((folder + argument).c_str(), &st) != 0) {
                if (Clock::now() >= deadline) return 4;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } else if (verb == "ignore-term") {
            ::signal(SIGTERM, SIG_IGN);
        } else if (verb == "touch") {
            std::ofstream(folder + argument).flush();
        } else if (verb == "hold") {
            while (channel.receive(command, deadline)) {
            }
        } else if (verb == "exit") {
            return std::atoi(argument.c_str());
        }
    }
    return 0;
}
