/*
 * Records each log event into a mutex-guarded list shared with an appender, and answers queries
 * over that list. The constructor attaches the appender to the root logger and the destructor
 * removes it again. The appender copies each event's logger, level, rendered message and session
 * into the Sink, then wakes any waiter. Queries copy or filter the list under the mutex, and
 * waitFor sleeps on the condition variable until a match appears or time runs out.
 */
#include "tests/support/bvTestLogCapture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <sstream>
#include <thread>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "components/core/thread/bvCORLogSession.h"

namespace bvTest {

// Both the capture and its appender hold this through a shared_ptr, so it stays valid as long as
// either of them still holds it.
struct LogCapture::Sink
{
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<LogLine> lines;
};

namespace {

class CaptureAppender : public log4cxx::AppenderSkeleton
{
public:
    explicit CaptureAppender(std::shared_ptr<LogCapture::Sink> sink) : m_sink(std::move(sink)) {}

    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        LogLine line;
        line.logger = event->getLoggerName();
        line.level = event->getLevel()->toString();
        line.message = event->getRenderedMessage();
        log4cxx::LogString session;
        // The session is filled only when the event's MDC has the LogSession key; otherwise it
        // stays "".
        if (event->getMDC(bvCOR::LogSession::kKey, session)) line.session = session;
        {
            std::lock_guard<std::mutex> lock(m_sink->mutex);
            m_sink->lines.push_back(std::move(line));
        }
        // Notifying after the lock is released lets woken waiters take the mutex at once and
        // re-check their predicate.
        m_sink->changed.notify_all();
    }

private:
    std::shared_ptr<LogCapture::Sink> m_sink;
};

// An empty logger or level matches any value, and an empty text matches every message, because
// find("") returns 0; so find("") returns every line.
bool matches(const LogLine& line, const std::string& text, const std::string& logger,
             const std::string& level)
{
    return (logger.empty() || line.logger == logger) && (level.empty() || line.level == level) &&
           line.message.find(text) != std::string::npos;
}

}  // namespace

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>())
{
    auto appender = std::make_shared<CaptureAppender>(m_sink);
    appender->setName(LOG4CXX_STR("bvTestLogCapture"));
    log4cxx::Logger::getRootLogger()->addAppender(appender);
    m_appender = appender;
}

LogCapture::~LogCapture()
{
    log4cxx::Logger::getRootLogger()->removeAppender(m_appender);
}

std::vector<LogLine> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_sink->mutex);
    return m_sink->lines;
}

std::vector<LogLine> LogCapture::find(const std::string& text, const std::string& logger,
                                      const std::string& level) const
{
    std::vector<LogLine> found;
    std::lock_guard<std::mutex> lock(m_sink->mutex);
    for (const auto& line : m_sink->lines)
        if (matches(line, text, logger, level)) found.push_back(line);
    return found;
}

bool LogCapture::contains(const std::string& logger, const std::string& level,
                          const std::string& text) const
{
    return count(logger, level, text) > 0;
}

// The arguments are passed to find in a different order: text first, then logger, then level.
size_t LogCapture::count(const std::string& logger, const std::string& level,
                         const std::string& text) const
{
    return find(text, logger, level).size();
}

bool LogCapture::containsText(const std::string& text) const
{
    return !find(text).empty();
}

bool LogCapture::waitFor(const std::string& logger, const std::string& level,
                         const std::string& text, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_sink->mutex);
    // The predicate also scans lines captured before the call, so a match logged earlier returns
    // true at once. Call clear() first to wait only for new lines.
    return m_sink->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(m_sink->lines.begin(), m_sink->lines.end(),
                           [&](const LogLine& l) { return matches(l, text, logger, level); });
    });
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_sink->mutex);
    m_sink->lines.clear();
}

std::string LogCapture::dump() const
{
    std::ostringstream out;
    // The list is formatted from a copy, so the mutex is not held while formatting. Sessions are
    // left out.
    for (const auto& line : lines())
        out << line.level << " " << line.logger << " - " << line.message << "\n";
    return out.str();
}

}  // namespace bvTest
