#pragma once

#include <functional>

#include <boost/shared_ptr.hpp>

namespace bvUI {

// Hears the system going to sleep and waking up (logind's PrepareForSleep on
// the system bus) on a thread of its own, and hands each event to `onEvent`
// on that thread: true before sleep, false after waking. The handler must only
// hand the event on (it must not wait for another thread).
//
// While awake it holds a delay inhibitor, so that the system waits for the
// will-sleep work until releaseSleepDelay() (or logind's own limit); it is
// taken again on waking. Without a system bus or without logind it logs that
// the registration failed and its thread ends. Destruction ends and joins the
// thread promptly, whatever the bus does.
class PowerEventWatcher
{
public:
    using Handler = std::function<void(bool sleeping)>;

    explicit PowerEventWatcher(Handler onEvent);
    ~PowerEventWatcher();
    PowerEventWatcher(const PowerEventWatcher&) = delete;
    PowerEventWatcher& operator=(const PowerEventWatcher&) = delete;

    // The will-sleep work is done: let the system sleep. Callable from any
    // thread; ignored unless a sleep is being prepared.
    void releaseSleepDelay();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
