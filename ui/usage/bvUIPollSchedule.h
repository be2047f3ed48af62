#pragma once

#include <atomic>
#include <string>

#include <boost/function.hpp>

class QObject;
class QTimer;

namespace bvUI {

// The timer of a poller of the web API: it fires at a jittered period around the
// interval the service announced, and once at 90 seconds after a failed request.
// The failure mark is set by the request's completion on a worker and consumed
// by the next step on the GUI thread; everything else is GUI-thread only.
class PollSchedule
{
public:
    // What rand() gives, 0 to 2^31 - 1; tests put a source of their own in place.
    typedef boost::function<int()> RandomSource;

    // The timer is made a child of owner, named "pollTimer", repeating; its
    // timeout goes to onTimeout. logText starts the line that reports each delay.
    PollSchedule(QObject* owner, const char* logText, const boost::function<void()>& onTimeout);

    // Stored; 0 or less also stops the timer. Arms nothing.
    void setInterval(int seconds);
    int interval() const { return m_interval; }
    void stop();

    // One step: re-arms the timer (90 s after a failure, else the interval, which
    // when 0 or less arms nothing) and tells whether a request is due now, which
    // it is not when the step consumed a failure.
    bool step();

    void markFailed() { m_failed = true; }
    void clearFailed() { m_failed = false; }
    bool hasFailed() const { return m_failed; }

    // The delay, in milliseconds, for a base period and one draw of the source:
    // base +- 5q seconds where q = trunc(base * 0.07) / 10, spread evenly.
    static int delayMs(int baseSeconds, int draw);
    // The process's source; empty puts rand() back.
    static void setRandomSource(const RandomSource& source);

    static const int kRetrySeconds = 90;

private:
    void arm(int baseSeconds);

    QTimer* m_timer;
    std::string m_logText;
    int m_interval = 0;
    std::atomic<bool> m_failed{false};
};

}  // namespace bvUI
