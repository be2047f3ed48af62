#pragma once

#include <functional>
#include <mutex>

#include <QString>

class QObject;
class QTimer;

namespace bvUI {

// The time the helper has to answer one kind of request. Expected and met from
// any thread; the timer itself runs on the thread that made the deadline (the
// GUI thread), where `overdue` is called once when no answer came in time.
class HelperAnswerDeadline
{
public:
    // The timer is a child of `parent`, named `name`, so that it can be read.
    HelperAnswerDeadline(QObject* parent, const QString& name, std::function<void()> overdue);
    HelperAnswerDeadline(const HelperAnswerDeadline&) = delete;
    HelperAnswerDeadline& operator=(const HelperAnswerDeadline&) = delete;

    // An answer is due within `limitMs` from now; replaces any earlier wait.
    void expect(int limitMs);
    // The answer came (or none is awaited any more).
    void met();
    bool pending();

private:
    // Runs `step` on the timer's thread: at once when already there.
    void onTimerThread(std::function<void()> step);
    void onTimeout();

    QTimer* const m_timer;
    const std::function<void()> m_overdue;
    std::mutex m_mutex;
    bool m_pending = false;
    unsigned int m_generation = 0;  // tells a stale start or stop from the current one
};

}  // namespace bvUI
