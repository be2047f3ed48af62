/*
 * Passes log events to a next appender, limiting both how many lines of one shape it writes per
 * window and how many bytes each session may write per window. append works out the session from
 * the event's context, or uses the session that claimed the life; while no one has claimed it yet,
 * lines for no session may be held. pass counts the line against its shape and its session's
 * budget under m_mutex, then writes any warnings and the line itself outside the lock. The shape
 * and session maps are shared by every logging thread, and LogBudgetNotes keeps session budgets
 * across program lives; close and the destructor write out what is held and what is unnoted.
 */
#include "application/bvAPPRateLimitedAppender.h"

#include <cctype>

#include <log4cxx/layout.h>
#include <log4cxx/level.h>
#include <log4cxx/spi/location/locationinfo.h>
#include <log4cxx/spi/loggingevent.h>

namespace bvAPP {

// No notes, and heldBeforeClaim is 0, so m_holding starts false and lines for no session are
// passed on at once.
RateLimitedAppender::RateLimitedAppender(log4cxx::AppenderPtr next)
    : RateLimitedAppender(std::move(next), Limits(), &std::chrono::steady_clock::now)
{
}

RateLimitedAppender::RateLimitedAppender(log4cxx::AppenderPtr next, Limits limits, Clock clock,
                                         std::shared_ptr<LogBudgetNotes> notes)
    : m_next(std::move(next)),
      m_limits(limits),
      m_clock(std::move(clock)),
      m_notes(std::move(notes)),
      m_holding(limits.heldBeforeClaim != 0)
{
}

RateLimitedAppender::~RateLimitedAppender()
{
    // Held lines go out for no session, so they charge no budget; then any left-out counts the
    // notes still lack are written.
    writeHeld();
    noteWhatIsLeftOut();
}

void RateLimitedAppender::close()
{
    writeHeld();
    noteWhatIsLeftOut();
    if (m_next) m_next->close();
}

void RateLimitedAppender::claimLife(const std::string& session)
{
    std::vector<log4cxx::spi::LoggingEventPtr> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Ignored for an empty session or once someone has claimed the life.
        if (session.empty() || !m_lifeSession.empty()) return;
        m_lifeSession = session;
        m_holding = false;
        // Swapped out under the lock and passed on outside it, because pass locks m_mutex itself
        // and std::mutex is not recursive.
        held.swap(m_held);
        m_heldBytes = 0;
    }
    log4cxx::helpers::Pool pool;
    // Held lines are now charged to the claimant, against both its shape limits and its byte
    // budget.
    for (const log4cxx::spi::LoggingEventPtr& event : held) pass(event, session, pool);
}

void RateLimitedAppender::writeHeld()
{
    if (!m_next) return;
    std::vector<log4cxx::spi::LoggingEventPtr> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Later lines for no session pass at once; a later claimLife still takes the life but
        // finds nothing held.
        m_holding = false;
        held.swap(m_held);
        m_heldBytes = 0;
    }
    log4cxx::helpers::Pool pool;
    // An empty session means only the shape limit applies.
    for (const log4cxx::spi::LoggingEventPtr& event : held) pass(event, "", pool);
}

void RateLimitedAppender::noteWhatIsLeftOut()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_notes) return;
    for (auto& [session, budget] : m_sessions) {
        // Only budgets whose left-out count changed since their note was last written.
        if (!budget.unnoted) continue;
        m_notes->write(session, LogBudgetNotes::Note{budget.windowStart, budget.bytes, budget.leftOut});
        budget.unnoted = false;
    }
}

std::string RateLimitedAppender::shapeOf(const std::string& logger, const std::string& level,
                                         const std::string& message)
{
    // Logger and level go first, so the same text from another logger or level is a different
    // shape.
    std::string shape = logger + '\n' + level + '\n';
    bool inDigits = false;
    for (char c : message) {
        // Cast to unsigned char because std::isdigit is undefined for negative char values.
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // Example: "a12b3" gives 'a', '#' for "12", 'b', '#' for "3", so "a#b#".
        if (!digit) shape += c;
        else if (!inDigits) shape += '#';
        inDigits = digit;
    }
    return shape;
}

void RateLimitedAppender::append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool)
{
    if (!m_next) return;
    log4cxx::LogString session;
    // getMDC may leave the value untouched when it fails, so it is cleared.
    if (!event->getMDC(kSessionKey, session)) session.clear();
    if (session.empty()) {
        bool ownLines = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_lifeSession.empty()) {
                session = m_lifeSession;
            } else if (m_holding) {
                const std::size_t bytes = writtenSize(event, pool);
                // Example: heldBeforeClaim 1000, 900 held and a 150-byte line gives 1050 > 1000,
                // so holding ends.
                if (m_heldBytes + bytes <= m_limits.heldBeforeClaim) {
                    event->getMDCCopy();  // written later, maybe from another thread
                    m_held.push_back(event);
                    m_heldBytes += bytes;
                    return;
                }
                // This line is not held: what was held is written first, then this line, so order
                // is kept.
                ownLines = true;
            }
        }
        // No claim came in time: the program logs on its own.
        if (ownLines) writeHeld();
    }
    pass(event, session, pool);
}

void RateLimitedAppender::pass(const log4cxx::spi::LoggingEventPtr& event, const std::string& session,
                               log4cxx::helpers::Pool& pool)
{
    std::size_t leftOut = 0;
    std::size_t sessionLeftOut = 0;
    const bool forSession = !session.empty();
    // The layout is only run for session lines; other lines charge no bytes.
    const std::size_t bytes = forSession ? writtenSize(event, pool) : 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto now = m_clock();
        // Each session has its own allowance of a line: one user repeating it
        // leaves another's identical line alone.
        const std::string key = session + '\n' + shapeOf(event->getLoggerName(), event->getLevel()->toString(),
                                                          event->getRenderedMessage());
        auto found = m_shapes.find(key);
        if (found == m_shapes.end()) {
            // Pruned only before a new key is added, so the map never grows past shapesTracked.
            forgetOldShapes(now);
            found = m_shapes.emplace(key, Shape{now, 0, 0}).first;
        }
        Shape& shape = found->second;
        // Example: with 20 lines allowed, 25 in a window leave 5 out; the first line after 60 s
        // takes that 5 for its warning and starts a fresh window.
        if (now - shape.windowStart >= m_limits.window) {
            leftOut = shape.leftOut;
            shape = Shape{now, 0, 0};
        }
        // With the default 20, the 21st line of a window is the first left out.
        if (++shape.lines > m_limits.linesPerWindow) {
            ++shape.leftOut;
            return;
        }
        // Only lines that are written count against the session: a flood of one
        // repeated line must not use up the budget its later warnings need.
        if (forSession && !withinSessionBudget(session, bytes, now, sessionLeftOut)) return;
    }
    // Written straight to the next appender, so warnings bypass both limits.
    const auto warn = [&](const log4cxx::LogString& note) {
        m_next->doAppend(std::make_shared<log4cxx::spi::LoggingEvent>(event->getLoggerName(),
                                                                       log4cxx::Level::getWarn(), note,
                                                                       log4cxx::spi::LocationInfo::getLocationUnavailable()),
                         pool);
    };
    // Session warning first, then the shape warning, then the line they come before.
    if (sessionLeftOut != 0)
        warn("Left out " + std::to_string(sessionLeftOut) + " lines logged for " + session + ", which logged too much.");
    if (leftOut != 0) warn("Left out " + std::to_string(leftOut) + " lines like the next one, repeated too often.");
    m_next->doAppend(event, pool);
}

std::size_t RateLimitedAppender::writtenSize(const log4cxx::spi::LoggingEventPtr& event,
                                             log4cxx::helpers::Pool& pool) const
{
    const log4cxx::LayoutPtr layout = m_next->getLayout();
    // Without a layout the message length stands in for the written size.
    if (!layout) return event->getRenderedMessage().size();
    log4cxx::LogString line;
    layout->format(line, event, pool);
    return line.size();
}

bool RateLimitedAppender::withinSessionBudget(const std::string& session, std::size_t bytes,
                                              std::chrono::steady_clock::time_point now, std::size_t& leftOut)
{
    auto found = m_sessions.find(session);
    if (found == m_sessions.end()) {
        // Sessions come and go: ended windows are forgotten, and memory stays bounded.
        if (m_sessions.size() >= m_limits.shapesTracked) {
            for (auto it = m_sessions.begin(); it != m_sessions.end();) {
                if (now - it->second.windowStart >= m_limits.window) it = m_sessions.erase(it);
                else ++it;
            }
            if (m_sessions.size() >= m_limits.shapesTracked) m_sessions.clear();
        }
        Budget start{now, 0, 0};
        // What an earlier life of the program spent in this window; a note from
        // before the machine's last start may lie ahead of now and is no longer one.
        if (const boost::optional<LogBudgetNotes::Note> note = m_notes ? m_notes->read(session) : boost::none;
            note && note->windowStart <= now)
            start = Budget{note->windowStart, note->bytes, note->leftOut};
        found = m_sessions.emplace(session, start).first;
    }
    Budget& budget = found->second;
    const bool windowStarts = now - budget.windowStart >= m_limits.window;
    if (windowStarts) {
        leftOut = budget.leftOut;
        budget = Budget{now, 0, 0};
    }
    // Example: 65536 allowed, 65000 spent, a 600-byte line gives 65600 and is left out;
    // budget.bytes stays 65000, so a shorter line may still fit.
    const bool within = budget.bytes + bytes <= m_limits.sessionBytesPerWindow;
    if (within)
        budget.bytes += bytes;
    else
        ++budget.leftOut;
    // What was spent is noted at once: the next life must not spend it again. A
    // line left out is only counted, and noted at the end: a flood of them must
    // not cost a file written each.
    if (within || windowStarts || budget.leftOut == 1) {
        if (m_notes) m_notes->write(session, LogBudgetNotes::Note{budget.windowStart, budget.bytes, budget.leftOut});
        budget.unnoted = false;
    } else {
        budget.unnoted = true;
    }
    return within;
}

void RateLimitedAppender::forgetOldShapes(std::chrono::steady_clock::time_point now)
{
    if (m_shapes.size() < m_limits.shapesTracked) return;
    for (auto it = m_shapes.begin(); it != m_shapes.end();) {
        // Shapes whose window ended are dropped together with their left-out counts, so no warning
        // follows for them.
        if (now - it->second.windowStart >= m_limits.window) it = m_shapes.erase(it);
        else ++it;
    }
    // Still full: many shapes at once. Starting again keeps memory bounded.
    if (m_shapes.size() >= m_limits.shapesTracked) m_shapes.clear();
}

}  // namespace bvAPP
