/*
 * Tracks one awaited helper answer with a single-shot timer. expect() and met() change the pending
 * flag and bump a generation number under the mutex. They then queue the timer's start or stop
 * onto the timer's thread, where a step with an outdated generation is dropped.
 */
#include "ui/connection/bvUIHelperAnswerDeadline.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

namespace bvUI {

HelperAnswerDeadline::HelperAnswerDeadline(QObject* parent, const QString& name, std::function<void()> overdue)
    : m_timer(new QTimer(parent)), m_overdue(std::move(overdue))
{
    m_timer->setObjectName(name);
    m_timer->setSingleShot(true);
    // The lambda captures `this`, so this object must outlive the timer's connection.
    QObject::connect(m_timer, &QTimer::timeout, [this] { onTimeout(); });
}

void HelperAnswerDeadline::onTimerThread(std::function<void()> step)
{
    // A QTimer may only be started or stopped from its own thread, hence the queued hop when
    // called from elsewhere.
    if (QThread::currentThread() == m_timer->thread())
        step();
    else
        QMetaObject::invokeMethod(m_timer, std::move(step), Qt::QueuedConnection);
}

void HelperAnswerDeadline::expect(int limitMs)
{
    unsigned int generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
        generation = ++m_generation;
    }
    // For example, expect(5000) and then expect(2000) from another thread queue starts with
    // generations 1 and 2. The first start then sees generation 2 and is dropped, so only the 2000
    // ms wait runs.
    onTimerThread([this, generation, limitMs] {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pending && generation == m_generation)
            m_timer->start(limitMs);
    });
}

void HelperAnswerDeadline::met()
{
    unsigned int generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A repeated or stray answer neither bumps the generation nor queues a stop.
        if (!m_pending)
            return;
        m_pending = false;
        generation = ++m_generation;
    }
    onTimerThread([this, generation] {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The stop is skipped when a later expect() has bumped the generation, so that newer wait
        // is not cancelled.
        if (generation == m_generation)
            m_timer->stop();
    });
}

bool HelperAnswerDeadline::pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

void HelperAnswerDeadline::onTimeout()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A met() that cleared the flag before this queued timeout ran keeps `overdue` from being
        // called.
        if (!m_pending)
            return;
        m_pending = false;
        ++m_generation;
    }
    // Called outside the lock, so `overdue` may call expect() or met() without deadlocking on the
    // non-recursive mutex.
    m_overdue();
}

}  // namespace bvUI
