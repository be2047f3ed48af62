/*
 * Implements the main loop over poll(2), with an eventfd as its wake-up signal. The mutex guards
 * the watches, the task queue and the quit flag, so other threads may add watches, post tasks or
 * quit while run() is working. wake() writes to the eventfd so a blocked poll returns and the next
 * round sees the change. Each round copies the watch list, polls it together with the eventfd,
 * runs the callbacks of ready descriptors, drains the eventfd, and then runs the tasks taken from
 * the queue.
 */
#include "tests/components/net/state/bvNETTestPollLoop.h"

#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace bvNETTest {

// EFD_NONBLOCK keeps the drain read in run() from blocking in a round where nothing wrote to the
// eventfd.
PollMainLoop::PollMainLoop() : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_wakeFd < 0)
        throw std::runtime_error("eventfd failed");
}

PollMainLoop::~PollMainLoop()
{
    ::close(m_wakeFd);
}

bvNET::MainLoop::WatchId PollMainLoop::addReadWatch(int fd, Callback onReadable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ids start at 1 and only grow, so a removed id is not handed out again.
    const WatchId id = m_nextId++;
    m_watches[id] = Watch{fd, std::make_shared<Callback>(std::move(onReadable))};
    // Wakes a run() blocked in poll, so it rebuilds its descriptor list with the new descriptor in
    // it.
    wake();
    return id;
}

void PollMainLoop::removeWatch(WatchId id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Erasing an unknown id does nothing. If run() has already copied this watch, its second
    // lookup misses and the callback is skipped.
    m_watches.erase(id);
}

void PollMainLoop::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
    wake();
}

void PollMainLoop::quit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quit = true;
    wake();
}

void PollMainLoop::wake()
{
    const uint64_t one = 1;
    (void)::write(m_wakeFd, &one, sizeof one);
}

void PollMainLoop::run()
{
    for (;;) {
        // The eventfd is always entry 0, so watch ids[i] sits at fds[i + 1].
        std::vector<pollfd> fds{{m_wakeFd, POLLIN, 0}};
        std::vector<WatchId> ids;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_quit)
                return;
            for (const auto& w : m_watches) {
                fds.push_back(pollfd{w.second.fd, POLLIN, 0});
                ids.push_back(w.first);
            }
        }
        // The timeout only bounds the wait; quit() and post() wake the loop at once.
        if (::poll(fds.data(), fds.size(), 1000) < 0)
            continue;

        for (size_t i = 0; i < ids.size(); ++i) {
            // Errors and hang-ups also run the callback, so the owner can notice that a peer
            // closed.
            if ((fds[i + 1].revents & (POLLIN | POLLERR | POLLHUP)) == 0)
                continue;
            std::shared_ptr<Callback> callback;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Looked up again because an earlier callback in this round may have removed the
                // watch. The shared_ptr copy keeps the callback alive even if it removes its own
                // watch.
                const auto w = m_watches.find(ids[i]);
                if (w != m_watches.end())
                    callback = w->second.callback;
            }
            if (callback)
                (*callback)();
        }

        // Draining the counter comes before taking the tasks. A post made after this read leaves
        // the counter set, so the next poll returns at once and the wake-up is not lost.
        uint64_t count = 0;
        (void)::read(m_wakeFd, &count, sizeof count);
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Tasks run outside the lock, so a task may post or quit without deadlock. Tasks
            // posted while they run wait for the next round.
            tasks.swap(m_tasks);
        }
        for (auto& task : tasks)
            task();
    }
}

}  // namespace bvNETTest
