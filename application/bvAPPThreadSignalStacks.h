#pragma once

#include <cstddef>

namespace bvAPP {

constexpr std::size_t kThreadSignalStackBytes = 64 * 1024;

// An alternate signal stack for the calling thread while the object lives: a
// fatal signal raised by a stack overflow is handled there. Every thread the
// program starts gets one (see bvAPPThreadSignalStacks_linux.cpp); the main
// thread's is the crash handler's own.
class ThreadSignalStack
{
public:
    ThreadSignalStack();
    ~ThreadSignalStack();
    ThreadSignalStack(const ThreadSignalStack&) = delete;
    ThreadSignalStack& operator=(const ThreadSignalStack&) = delete;

private:
    void* m_mapping = nullptr;
    std::size_t m_bytes = 0;
};

}  // namespace bvAPP
