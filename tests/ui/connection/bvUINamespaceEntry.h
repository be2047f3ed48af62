#pragma once

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/components/net/state/bvNETTestNamespace.h"

namespace bvUITest {

// The calling (GUI) thread inside a namespace of the test's own while it exists:
// the network watchers read the network state of the thread that asks.
class ScopedNamespaceEntry
{
public:
    explicit ScopedNamespaceEntry(const bvNETTest::NetNamespace& ns) : ScopedNamespaceEntry(ns.name()) {}
    // A namespace by its name under /run/netns.
    explicit ScopedNamespaceEntry(const std::string& name)
        : m_original(::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC))
    {
        const int target = ::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        m_entered = m_original >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
    }
    ~ScopedNamespaceEntry()
    {
        if (m_entered && ::setns(m_original, CLONE_NEWNET) != 0)
            std::abort();  // the rest of the run would test the wrong network
        if (m_original >= 0)
            ::close(m_original);
    }
    bool entered() const { return m_entered; }

private:
    int m_original;
    bool m_entered = false;
};

}  // namespace bvUITest
