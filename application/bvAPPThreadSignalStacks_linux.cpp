// Every thread of a program that links the crash handler gets an alternate signal
// stack of its own when it starts, so a stack overflow on any thread still leaves
// a crash note: the kernel can only run the handler for an overflowed stack on
// another one, and sigaltstack() covers the calling thread alone. Threads are
// started by our code, by Boost, Qt, glib and libcurl; the one place they all pass
// is pthread_create, which the program defines here ahead of the C library's (the
// executable comes first in every library's symbol lookup) and forwards to it.
//
// Under a sanitizer, whose runtime defines pthread_create itself and gives each
// thread an alternate stack of its own, nothing is defined here.
#include "application/bvAPPThreadSignalStacks.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BV_SANITIZER_OWNS_THREADS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BV_SANITIZER_OWNS_THREADS 1
#endif

namespace bvAPP {

namespace {

// Room for the handler's note and backtrace, as on the main thread.
std::size_t stackBytes()
{
    const long minimum = ::sysconf(_SC_SIGSTKSZ);
    return std::max<std::size_t>(kThreadSignalStackBytes, minimum > 0 ? static_cast<std::size_t>(minimum) : 0);
}

}  // namespace

ThreadSignalStack::ThreadSignalStack()
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = (stackBytes() + page - 1) / page * page;
    // One inaccessible page below: a handler that runs out of room faults there
    // instead of writing over other memory.
    void* mapping = ::mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) return;
    ::mprotect(mapping, page, PROT_NONE);
    stack_t stack = {};
    stack.ss_sp = static_cast<char*>(mapping) + page;
    stack.ss_size = size;
    if (::sigaltstack(&stack, nullptr) != 0) {
        ::munmap(mapping, size + page);
        return;
    }
    m_mapping = mapping;
    m_bytes = size + page;
}

ThreadSignalStack::~ThreadSignalStack()
{
    if (!m_mapping) return;
    stack_t off = {};
    off.ss_flags = SS_DISABLE;
    ::sigaltstack(&off, nullptr);
    ::munmap(m_mapping, m_bytes);
}

}  // namespace bvAPP

#ifndef BV_SANITIZER_OWNS_THREADS

namespace {

typedef int (*CreateThread)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

struct Launch
{
    void* (*start)(void*);
    void* argument;
};

void* startWithSignalStack(void* data)
{
    const Launch launch = *static_cast<Launch*>(data);
    delete static_cast<Launch*>(data);
    // Given back when the thread returns, and when it ends by pthread_exit or
    // cancellation, which unwind through this frame.
    const bvAPP::ThreadSignalStack stack;
    return launch.start(launch.argument);
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument)
{
    static const CreateThread create = reinterpret_cast<CreateThread>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!create) return EAGAIN;
    Launch* launch = new (std::nothrow) Launch{start, argument};
    if (!launch) return create(thread, attributes, start, argument);
    const int result = create(thread, attributes, startWithSignalStack, launch);
    if (result != 0) delete launch;
    return result;
}

#endif
