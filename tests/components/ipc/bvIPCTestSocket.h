#pragma once

#include <string>

namespace bvIPCTest {

// A blocking TCP client for tests; every receive is bounded in time.
class TestSocket
{
public:
    TestSocket() = default;
    ~TestSocket();
    TestSocket(const TestSocket&) = delete;
    TestSocket& operator=(const TestSocket&) = delete;

    // Connects to address:port; false (with errno kept) when refused or timed out.
    bool connect(const std::string& address, unsigned short port);
    void send(const std::string& bytes);
    // Exactly `size` bytes, or fewer when the wait (5 s) ran out or the peer closed.
    std::string receive(size_t size);
    // Whether the peer closed the connection within the wait.
    bool waitForClose();
    void close();
    // Closes with an immediate reset instead of an orderly shutdown.
    void reset();
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

}  // namespace bvIPCTest
