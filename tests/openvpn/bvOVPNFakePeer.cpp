// A stand-in for OpenVPN's side of the management connection: connects to the
// helper's line server on 127.0.0.1 and plays a transcript, one directive a line:
//   send <text>     writes <text> and CR LF
//   expect <text>   the next line from the helper must be exactly <text> (5 s wait)
//   quiet <ms>      nothing may arrive from the helper for <ms> milliseconds
//   close           closes the connection and ends with success
//   expect-close    the helper must close the connection (5 s wait)
// Exits 0 when the whole transcript was played, 1 with the reason on standard error.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const int kWaitMs = 5000;

int g_fd = -1;
std::string g_buffer;

[[noreturn]] void fail(int lineNumber, const std::string& why)
{
    std::cerr << "transcript line " << lineNumber << ": " << why << std::endl;
    std::exit(1);
}

// Reads more bytes within `timeoutMs`: >0 bytes read, 0 closed, -1 nothing arrived.
int readMore(int timeoutMs)
{
    pollfd p{g_fd, POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0) return -1;
    char chunk[4096];
    ssize_t got = ::read(g_fd, chunk, sizeof chunk);
    if (got <= 0) return 0;
    g_buffer.append(chunk, static_cast<size_t>(got));
    return static_cast<int>(got);
}

bool readLine(std::string& line)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    for (;;) {
        size_t end = g_buffer.find("\r\n");
        if (end != std::string::npos) {
            line = g_buffer.substr(0, end);
            g_buffer.erase(0, end + 2);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || readMore(static_cast<int>(left)) <= 0) return false;
    }
}

void sendLine(const std::string& text)
{
    std::string bytes = text + "\r\n";
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t sent = ::send(g_fd, data, left, MSG_NOSIGNAL);
        if (sent <= 0) return;
        data += sent;
        left -= static_cast<size_t>(sent);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <port> <transcript>" << std::endl;
        return 2;
    }
    std::ifstream transcript(argv[2]);
    if (!transcript) fail(0, "cannot read the transcript");

    g_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[1])));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(g_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        fail(0, "cannot connect");

    std::string directive;
    int lineNumber = 0;
    while (std::getline(transcript, directive)) {
        ++lineNumber;
        size_t blank = directive.find(' ');
        std::string verb = directive.substr(0, blank);
        std::string text = blank == std::string::npos ? "" : directive.substr(blank + 1);
        if (verb == "send") {
            sendLine(text);
        } else if (verb == "expect") {
            std::string line;
            if (!readLine(line)) fail(lineNumber, "expected '" + text + "', got nothing");
            if (line != text) fail(lineNumber, "expected '" + text + "', got '" + line + "'");
        } else if (verb == "quiet") {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(text.c_str()));
            while (g_buffer.empty()) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now()).count();
                if (left <= 0) break;
                if (readMore(static_cast<int>(left)) == 0) fail(lineNumber, "connection closed");
            }
            if (!g_buffer.empty()) fail(lineNumber, "expected silence, got '" + g_buffer + "'");
        } else if (verb == "close") {
            ::close(g_fd);
            return 0;
        } else if (verb == "expect-close") {
            std::string line;
            if (readLine(line)) fail(lineNumber, "expected the close, got '" + line + "'");
            if (!g_buffer.empty()) fail(lineNumber, "expected the close, got '" + g_buffer + "'");
            if (readMore(0) != 0) fail(lineNumber, "the connection is still open");
        } else if (!directive.empty()) {
            fail(lineNumber, "unknown directive '" + directive + "'");
        }
    }
    ::close(g_fd);
    return 0;
}
