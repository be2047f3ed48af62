#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "components/net/state/bvNETMainLoop.h"

namespace bvNETTest {

// A main loop over poll(2) for tests. Each round calls the callbacks of readable
// descriptors before the functions posted to it, so a function posted after an event
// was queued on a watched descriptor runs after that event was handled.
class PollMainLoop : public bvNET::MainLoop
{
public:
    PollMainLoop();
    ~PollMainLoop() override;

    WatchId addReadWatch(int fd, Callback onReadable) override;
    void removeWatch(WatchId id) override;

    // Runs `task` on the loop's thread; callable from any thread.
    void post(std::function<void()> task);
    // Runs rounds on the calling thread until quit().
    void run();
    void quit();

private:
    struct Watch
    {
        int fd;
        std::shared_ptr<Callback> callback;
    };

    void wake();

    std::mutex m_mutex;
    std::map<WatchId, Watch> m_watches;
    std::deque<std::function<void()>> m_tasks;
    WatchId m_nextId = 1;
    bool m_quit = false;
    int m_wakeFd = -1;
};

}  // namespace bvNETTest
