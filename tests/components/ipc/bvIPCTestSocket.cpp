/*
 * Blocking IPv4 TCP client for tests. connect makes a socket with a 5 s send timeout. send loops
 * until every byte is written, while receive and waitForClose each wait at most 5 s per poll.
 * close can be called again safely, and reset makes the close send a reset. The destructor closes
 * the socket.
 */
#include "tests/components/ipc/bvIPCTestSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace bvIPCTest {

namespace {
const int kWaitMs = 5000;
}

TestSocket::~TestSocket()
{
    close();
}

// Any earlier socket is closed first. It throws when the socket cannot be created or the address
// does not parse, and returns false when connect fails.
bool TestSocket::connect(const std::string& address, unsigned short port)
{
    close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        throw std::runtime_error("socket() failed");
    timeval timeout{5, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    // inet_pton returns 1 only for a valid dotted IPv4 address.
    if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        throw std::runtime_error("bad address " + address);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        close();
        return false;
    }
    return true;
}

void TestSocket::send(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; the failure shows up as n <= 0
        // and is thrown.
        ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("send() failed");
        sent += static_cast<size_t>(n);
    }
}

std::string TestSocket::receive(size_t size)
{
    std::string bytes;
    while (bytes.size() < size) {
        pollfd p{m_fd, POLLIN, 0};
        // A timeout or a poll error ends the loop early, so the result can be shorter than size.
        if (::poll(&p, 1, kWaitMs) <= 0)
            break;
        char buffer[4096];
        // Each read asks for no more than what is still missing, so bytes past size stay in the
        // socket.
        ssize_t n = ::recv(m_fd, buffer, std::min(sizeof buffer, size - bytes.size()), 0);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool TestSocket::waitForClose()
{
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, kWaitMs) <= 0)
        return false;
    char c;
    // MSG_PEEK leaves any byte unread; 0 means an orderly close, while data that arrives first
    // makes this return false.
    return ::recv(m_fd, &c, 1, MSG_PEEK) <= 0;
}

void TestSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void TestSocket::reset()
{
    // Linger on with a zero timeout makes the close that follows send a reset instead of a normal
    // shutdown.
    linger immediate{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &immediate, sizeof immediate);
    close();
}

}  // namespace bvIPCTest
