#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace bvTest {

// While it lives, the process may map only `headroom` more bytes of address
// space: a larger allocation fails as on a machine out of memory (operator new
// throws std::bad_alloc). Small allocations still come from heaps already
// mapped. The limit is process-wide: keep the window short.
class MemoryCeiling
{
public:
    explicit MemoryCeiling(std::uint64_t headroom)
    {
        if (::getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        rlimit limited = m_old;
        limited.rlim_cur = static_cast<rlim_t>(mappedBytes() + headroom);
        m_active = ::setrlimit(RLIMIT_AS, &limited) == 0;
    }
    ~MemoryCeiling() { lift(); }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

    bool active() const { return m_active; }
    void lift()
    {
        if (m_active)
            ::setrlimit(RLIMIT_AS, &m_old);
        m_active = false;
    }

    // The address space the process has mapped now.
    static std::uint64_t mappedBytes()
    {
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    }

private:
    rlimit m_old{};
    bool m_active = false;
};

}  // namespace bvTest
