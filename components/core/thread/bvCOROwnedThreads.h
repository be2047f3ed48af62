#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>

#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace bvCOR {

// The threads one object starts, each kept until it has been joined, so that
// none runs on past its owner: a thread left to itself can outlive main() and
// still be logging (or ending its log session) while the process exits and
// logging has already shut down.
class OwnedThreads
{
public:
    OwnedThreads() = default;
    // Joins every thread but the calling one; that one, when the owner goes on a
    // thread of its own, is joined by joinLeftBehind().
    ~OwnedThreads();
    OwnedThreads(const OwnedThreads&) = delete;
    OwnedThreads& operator=(const OwnedThreads&) = delete;

    // Runs `work` on a new thread. Threads that have ended meanwhile are joined
    // first, so the list stays as long as the threads still running.
    void start(std::function<void()> work);
    // Asks every thread to end at its next interruption point (Boost's sleeps and
    // waits); threads that never reach one are not affected.
    void interruptAll();
    // Waits until every thread started, also those started meanwhile, has ended.
    // Called on one of the threads, it does not wait for that one.
    void joinAll();
    // Threads started and not yet joined.
    std::size_t count() const;
    // Waits for the threads whose owner went on one of them (the one a destructor
    // could not join); the program's end calls it before logging goes.
    static void joinLeftBehind();

private:
    struct Entry
    {
        boost::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };

    void joinEnded();

    mutable boost::mutex m_mutex;
    std::list<Entry> m_threads;  // guarded by m_mutex
};

}  // namespace bvCOR
