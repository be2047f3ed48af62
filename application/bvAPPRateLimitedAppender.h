#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <log4cxx/appenderskeleton.h>

#include "application/bvAPPLogBudgetNotes.h"
#include "components/core/thread/bvCORLogSession.h"

namespace bvAPP {

// Passes log lines on to another appender, but only so many lines of one shape
// (logger, level and text with every run of digits taken as one) per window and
// session: a peer that makes the program repeat itself cannot flush the rotated
// history in seconds, nor use up another's allowance of the same line. The
// first line of a shape after a window in which some of its lines were left out
// is preceded by a WARN line saying how many.
// Lines logged on behalf of a client session (bvCOR::LogSession, on whatever
// thread) also share a budget of bytes per window for that session, counted as
// the next appender writes them, so that one client cannot fill the log with
// lines of ever new shapes. With notes, what a local user's session spent is
// kept there too and taken up again by the next program that logs for them.
// A program that lives for one client's connection has the session claim its
// life: its lines logged for no session, those before the claim (held until
// then) and those after it, are that session's too.
class RateLimitedAppender : public log4cxx::AppenderSkeleton
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Limits
    {
        std::size_t linesPerWindow = 20;
        std::chrono::milliseconds window{60000};
        std::size_t shapesTracked = 4096;  // beyond this, what is tracked starts again
        std::size_t sessionBytesPerWindow = 64 * 1024;
        // Bytes of lines for no session held until a session claims the life; 0
        // holds none (the program's own lines are then charged to no one). More
        // than this are the program's own: what was held is written then.
        std::size_t heldBeforeClaim = 0;
    };

    // The context key whose value names the session a line is logged for.
    static constexpr const char* kSessionKey = bvCOR::LogSession::kKey;

    // With the default limits and the steady clock.
    explicit RateLimitedAppender(log4cxx::AppenderPtr next);
    RateLimitedAppender(log4cxx::AppenderPtr next, Limits limits, Clock clock,
                        std::shared_ptr<LogBudgetNotes> notes = nullptr);

    ~RateLimitedAppender() override;
    // Writes what the notes still lack, then closes the next appender.
    void close() override;
    // The program's lines logged for no session are `session`'s from now on, and
    // so are those held until now. The first claim holds; "" claims nothing.
    void claimLife(const std::string& session);
    bool requiresLayout() const override { return false; }

    // Digits runs collapsed, so "uid 1001 pid 42" and "uid 7 pid 9" are one shape.
    static std::string shapeOf(const std::string& logger, const std::string& level, const std::string& message);

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) override;

private:
    struct Shape
    {
        std::chrono::steady_clock::time_point windowStart;
        std::size_t lines = 0;
        std::size_t leftOut = 0;
    };

    struct Budget
    {
        std::chrono::steady_clock::time_point windowStart;
        std::size_t bytes = 0;
        std::size_t leftOut = 0;
        bool unnoted = false;  // lines left out since the note was last written
    };

    // Passes the line on when its shape and its session's budget allow.
    void pass(const log4cxx::spi::LoggingEventPtr& event, const std::string& session,
              log4cxx::helpers::Pool& pool);
    // What was held for a claim that did not come, written for no session.
    void writeHeld();
    // The line's size as the next appender writes it.
    std::size_t writtenSize(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) const;
    void forgetOldShapes(std::chrono::steady_clock::time_point now);
    // False when the line is over its session's budget; `leftOut` is set to the
    // lines of the session left out in the window that just ended.
    bool withinSessionBudget(const std::string& session, std::size_t bytes,
                             std::chrono::steady_clock::time_point now, std::size_t& leftOut);
    // Notes the lines left out that no note holds yet.
    void noteWhatIsLeftOut();

    log4cxx::AppenderPtr m_next;
    Limits m_limits;
    Clock m_clock;
    std::shared_ptr<LogBudgetNotes> m_notes;  // used under m_mutex
    std::mutex m_mutex;
    std::map<std::string, Shape> m_shapes;
    std::map<std::string, Budget> m_sessions;
    std::string m_lifeSession;  // who claimed the life, "" while no one has
    bool m_holding;             // lines for no session are held for the claim
    std::vector<log4cxx::spi::LoggingEventPtr> m_held;
    std::size_t m_heldBytes = 0;
};

}  // namespace bvAPP
