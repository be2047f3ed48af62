/*
 * Keeps every thread an owner starts until it is joined, so none runs past that owner. start()
 * wraps each work so that a shared flag turns true when the work returns or throws, and first
 * reaps threads whose flag is already set. joinAll() and the destructor take entries out under
 * m_mutex and join them after releasing it, so a thread being joined may still call start(). A
 * thread that destroys its own owner cannot join itself: its handle moves to a process-wide list
 * that joinLeftBehind() drains.
 */
#include "components/core/thread/bvCOROwnedThreads.h"

#include <utility>

namespace bvCOR {

namespace {

// Threads whose owner went on one of them: that one cannot join itself, so it is
// kept here, still joinable, until joinLeftBehind() waits for it.
struct LeftBehind
{
    boost::mutex mutex;
    std::list<boost::thread> threads;  // guarded by mutex
};

LeftBehind& leftBehind()
{
    // Function-local, so it is built on first use by whichever destructor hands a thread over,
    // whatever the order of static initialisation.
    static LeftBehind kept;
    return kept;
}

}  // namespace

OwnedThreads::~OwnedThreads()
{
    joinAll();
    // Only the calling thread can be left: handed on, never detached.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    LeftBehind& kept = leftBehind();
    boost::lock_guard<boost::mutex> handing(kept.mutex);
    // After joinAll() only the calling thread's entries remain; each moves here still joinable.
    for (Entry& entry : m_threads) kept.threads.push_back(std::move(entry.thread));
}

void OwnedThreads::joinLeftBehind()
{
    const boost::thread::id self = boost::this_thread::get_id();
    for (;;) {
        std::list<boost::thread> joining;
        {
            LeftBehind& kept = leftBehind();
            boost::lock_guard<boost::mutex> lock(kept.mutex);
            for (auto it = kept.threads.begin(); it != kept.threads.end();) {
                auto next = std::next(it);
                if (it->get_id() != self) joining.splice(joining.end(), kept.threads, it);
                it = next;
            }
        }
        // A joined thread may destroy an owner and hand on more threads, so the loop repeats until
        // a pass finds none but the calling one.
        if (joining.empty()) return;
        for (boost::thread& thread : joining) {
            if (thread.joinable()) thread.join();
        }
    }
}

void OwnedThreads::start(std::function<void()> work)
{
    joinEnded();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    boost::thread thread([work = std::move(work), ended] {
        struct MarkEnded
        {
            std::atomic<bool>& ended;
            // Set from a destructor, so the flag turns true also when the work ends by an
            // exception such as an interruption.
            ~MarkEnded() { ended = true; }
        } mark{*ended};
        work();
    });
    // The thread already runs; if it ends before this push, its flag is set and the next
    // joinEnded() reaps it.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_threads.push_back(Entry{std::move(thread), ended});
}

void OwnedThreads::interruptAll()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    for (Entry& entry : m_threads) entry.thread.interrupt();
}

void OwnedThreads::joinAll()
{
    const boost::thread::id self = boost::this_thread::get_id();
    for (;;) {
        std::list<Entry> joining;
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                // Kept rather than joined, since a thread cannot join itself; the destructor hands
                // this entry on.
                if (it->thread.get_id() == self) {
                    ++it;
                    continue;
                }
                auto next = std::next(it);
                joining.splice(joining.end(), m_threads, it);
                it = next;
            }
        }
        // A thread being joined may start another: the loop takes that one too.
        if (joining.empty()) return;
        for (Entry& entry : joining) {
            if (entry.thread.joinable()) entry.thread.join();
        }
    }
}

std::size_t OwnedThreads::count() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_threads.size();
}

void OwnedThreads::joinEnded()
{
    std::list<Entry> ended;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            auto next = std::next(it);
            if (*it->ended) ended.splice(ended.end(), m_threads, it);
            it = next;
        }
    }
    for (Entry& entry : ended) {
        if (entry.thread.joinable()) entry.thread.join();
    }
}

}  // namespace bvCOR
