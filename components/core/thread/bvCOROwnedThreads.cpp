#include "components/core/thread/bvCOROwnedThreads.h"

#include <utility>

namespace bvCOR {

OwnedThreads::~OwnedThreads()
{
    joinAll();
    // Only the calling thread can be left: it ends on its own, unowned.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    for (Entry& entry : m_threads) entry.thread.detach();
}

void OwnedThreads::start(std::function<void()> work)
{
    joinEnded();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    boost::thread thread([work = std::move(work), ended] {
        struct MarkEnded
        {
            std::atomic<bool>& ended;
            ~MarkEnded() { ended = true; }
        } mark{*ended};
        work();
    });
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
