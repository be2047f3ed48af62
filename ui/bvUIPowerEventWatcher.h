#pragma once

#include <functional>
#include <memory>

namespace bvUI {

// Hears the system going to sleep and waking up (logind's PrepareForSleep on
// the system bus) on a thread of its own, and hands each event to `onEvent`
// on that thread: true before sleep, false after waking. While awake it holds
// a delay inhibitor, so the system waits for the will-sleep work until
// releaseSleepDelay() or a bounded time. Destruction ends and joins the thread.
class PowerEventWatcher
{
public:
    using Handler = std::function<void(bool sleeping)>;

    explicit PowerEventWatcher(Handler onEvent);
    ~PowerEventWatcher();
    PowerEventWatcher(const PowerEventWatcher&) = delete;
    PowerEventWatcher& operator=(const PowerEventWatcher&) = delete;

    // The will-sleep work is done: let the system sleep. Callable from any thread.
    void releaseSleepDelay();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace bvUI
