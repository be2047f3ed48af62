#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/components/net/state/bvNETTestPollLoop.h"

namespace bvNETTest {

// A network namespace of its own with a unique name, removed when the object goes.
class NetNamespace
{
public:
    NetNamespace();
    ~NetNamespace();
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    const std::string& name() const { return m_name; }
    bool isReady() const { return m_ready; }

    // Runs `ip -n <namespace> <args>`; throws with ip's message when it fails.
    void ip(const std::vector<std::string>& args) const;
    // A veth pair `name` / `name`p, both up, with `cidr` (198.18.x.y/n) on `name`; an
    // empty cidr leaves it without an address. peerUp false leaves it without carrier.
    void addLink(const std::string& name, const std::string& cidr, bool peerUp = true) const;

private:
    std::string m_name;
    bool m_ready = false;
};

// A thread inside a namespace running a PollMainLoop, installed as the process's main
// loop while it exists. Code that must run in the namespace goes through call().
class NamespaceLoop
{
public:
    explicit NamespaceLoop(const NetNamespace& ns);
    ~NamespaceLoop();
    NamespaceLoop(const NamespaceLoop&) = delete;
    NamespaceLoop& operator=(const NamespaceLoop&) = delete;

    std::thread::id threadId() const { return m_threadId; }

    // Runs `f` on the loop thread and returns its result; throws when it does not end
    // within ten seconds.
    template <class F>
    auto call(F f) -> decltype(f())
    {
        auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::move(f));
        auto result = task->get_future();
        m_loop->post([task] { (*task)(); });
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            throw std::runtime_error("the main loop did not answer in time");
        return result.get();
    }
    // Makes a T on the loop thread, held by a pointer that also deletes it there, so
    // that objects which watch the loop are made and dropped on its thread.
    template <class T, class... Args>
    std::shared_ptr<T> makeOnLoop(Args... args)
    {
        T* object = call([=] { return new T(args...); });
        return std::shared_ptr<T>(object, [this](T* p) {
            try {
                call([p] { delete p; });
            } catch (const std::exception&) {
                // the loop is stuck: leave the object rather than race its thread
            }
        });
    }
    // Returns once every network event queued so far has been handled.
    void sync() { call([] {}); }

private:
    std::shared_ptr<PollMainLoop> m_loop;
    std::thread m_thread;
    std::thread::id m_threadId;
};

}  // namespace bvNETTest
