/*
 * Implements the namespace helpers with the ip tool and setns. NetNamespace creates a named
 * namespace and deletes it again on destruction. NamespaceLoop starts a thread that enters the
 * namespace and runs a PollMainLoop, and it registers that loop as the process's main loop only
 * once entry has succeeded.
 */
#include "tests/components/net/state/bvNETTestNamespace.h"

#include <atomic>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "tests/components/net/state/bvNETTestProcess.h"

namespace bvNETTest {

namespace {
std::atomic<int> s_counter{0};
const char* const kIp = "/usr/sbin/ip";
}  // namespace

// The process id and a counter make the name unique across processes and within one; pid 4321, for
// example, gives bvns4321x0, then bvns4321x1.
NetNamespace::NetNamespace()
    : m_name("bvns" + std::to_string(::getpid()) + "x" + std::to_string(s_counter++))
{
    // Ready only when the namespace exists and its loopback is up; if the add fails, the second
    // command is not run.
    m_ready = runCommand({kIp, "netns", "add", m_name}).exitCode == 0 &&
              runCommand({kIp, "-n", m_name, "link", "set", "lo", "up"}).exitCode == 0;
}

NetNamespace::~NetNamespace()
{
    // Runs whether or not the namespace became ready.
    runCommand({kIp, "netns", "del", m_name});
}

void NetNamespace::ip(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{kIp, "-n", m_name};
    argv.insert(argv.end(), args.begin(), args.end());
    const CommandResult result = runCommand(argv);
    if (result.exitCode != 0) {
        std::string line;
        for (const std::string& a : args)
            line += " " + a;
        // For example, a failing {"link","del","bv1"} throws "ip link del bv1: " followed by ip's
        // output.
        throw std::runtime_error("ip" + line + ": " + result.output);
    }
}

void NetNamespace::addLink(const std::string& name, const std::string& cidr, bool peerUp) const
{
    // The peer is named `name` followed by "p"; a veth link has carrier only with both ends up, so
    // leaving the peer down keeps `name` without carrier.
    ip({"link", "add", name, "type", "veth", "peer", "name", name + "p"});
    if (peerUp)
        ip({"link", "set", name + "p", "up"});
    ip({"link", "set", name, "up"});
    if (!cidr.empty())
        ip({"addr", "add", cidr, "dev", name});
}

NamespaceLoop::NamespaceLoop(const NetNamespace& ns) : m_loop(std::make_shared<PollMainLoop>())
{
    const int nsFd = ::open(("/run/netns/" + ns.name()).c_str(), O_RDONLY | O_CLOEXEC);
    if (nsFd < 0)
        throw std::runtime_error("cannot open namespace " + ns.name());
    std::promise<bool> entered;
    auto enteredResult = entered.get_future();
    // The thread reports whether setns succeeded before doing anything else, and runs the loop
    // only after entering the namespace; the constructor blocks on that report.
    m_thread = std::thread([this, nsFd, &entered] {
        const bool ok = ::setns(nsFd, CLONE_NEWNET) == 0;
        ::close(nsFd);
        entered.set_value(ok);
        if (ok)
            m_loop->run();
    });
    m_threadId = m_thread.get_id();
    // On failure the thread has already returned, so the join does not block.
    if (!enteredResult.get()) {
        m_thread.join();
        throw std::runtime_error("setns into " + ns.name() + " failed");
    }
    // Installed only after the thread is inside the namespace.
    bvNET::MainLoop::setInstance(m_loop);
}

NamespaceLoop::~NamespaceLoop()
{
    // Uninstalled first; then the loop is told to quit and its thread is joined.
    bvNET::MainLoop::setInstance(nullptr);
    m_loop->quit();
    m_thread.join();
}

}  // namespace bvNETTest
