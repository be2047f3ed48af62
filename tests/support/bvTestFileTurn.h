#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/support/bvTestWait.h"

namespace bvTest {

// Tests in different processes that must not overlap take turns: an exclusive
// flock on a file that always exists (a program of the build), held while this
// object lives, so no lock file is left behind. Waits at most `timeoutMs`.
class FileTurn
{
public:
    FileTurn(const char* path, int timeoutMs) : m_fd(::open(path, O_RDONLY | O_CLOEXEC))
    {
        m_taken = m_fd >= 0 && waitUntil([this] { return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }, timeoutMs);
    }
    ~FileTurn()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;

    bool taken() const { return m_taken; }

private:
    int m_fd;
    bool m_taken = false;
};

}  // namespace bvTest
