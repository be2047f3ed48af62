#include "ui/usage/bvUIPollSchedule.h"

#include <cstdlib>
#include <limits>
#include <mutex>

#include <QObject>
#include <QTimer>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

std::mutex s_sourceMutex;
PollSchedule::RandomSource s_source;

int draw()
{
    std::lock_guard<std::mutex> lock(s_sourceMutex);
    return s_source ? s_source() : std::rand();
}

}  // namespace

PollSchedule::PollSchedule(QObject* owner, const char* logText, const boost::function<void()>& onTimeout)
    : m_timer(new QTimer(owner)), m_logText(logText)
{
    m_timer->setObjectName("pollTimer");
    m_timer->setSingleShot(false);
    QObject::connect(m_timer, &QTimer::timeout, owner, [onTimeout] { onTimeout(); });
}

void PollSchedule::setInterval(int seconds)
{
    m_interval = seconds;
    if (seconds <= 0)
        m_timer->stop();
}

void PollSchedule::stop()
{
    m_timer->stop();
}

bool PollSchedule::step()
{
    if (m_timer->isActive())
        m_timer->stop();
    // Consumed before any request goes out, so a failure that completes quickly
    // is never wiped by the step that sent it.
    const bool retry = m_failed.exchange(false);
    if (retry) {
        arm(kRetrySeconds);
        return false;
    }
    // An interval of 0 would re-run the poller on every pass of the event loop.
    if (m_interval > 0)
        arm(m_interval);
    return true;
}

void PollSchedule::arm(int baseSeconds)
{
    const int delay = delayMs(baseSeconds, draw());
    BV_LOG_DEBUG(getLogger(), m_logText << delay);
    m_timer->start(delay);
}

int PollSchedule::delayMs(int baseSeconds, int draw)
{
    const int q = static_cast<int>(baseSeconds * 0.07) / 10;
    // The largest draws round to 2^31 in single precision, so r reaches exactly 1.
    const float r = static_cast<float>(draw) * (1.0f / 2147483648.0f);
    const float delay = (static_cast<float>(baseSeconds - 5 * q) + static_cast<float>(10 * q) * r) * 1000.0f;
    // Periods past what a timer can hold (about 24 days) are held at its limit.
    if (delay >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(delay);
}

void PollSchedule::setRandomSource(const RandomSource& source)
{
    std::lock_guard<std::mutex> lock(s_sourceMutex);
    s_source = source;
}

}  // namespace bvUI
