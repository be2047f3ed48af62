#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <log4cxx/appender.h>

namespace bvTest {

// One line the system logged, as the capture saw it.
struct LogLine
{
    std::string logger;
    std::string level;  // "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"
    std::string message;
    std::string session;  // whom the line is charged to (bvCOR::LogSession), "" none
};

// Captures every log line emitted while it exists (all loggers, all levels).
// Tests assert on the system's own log texts through it:
//   bvTest::LogCapture log;
//   ... exercise ...
//   EXPECT_TRUE(log.contains("core", "DEBUG", "AsyncTask: Task interrupted."));
// Captures nest and are thread-safe; lines from every thread are recorded.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // Lines whose message contains `text` (and, when given, of that logger and level).
    std::vector<LogLine> find(const std::string& text, const std::string& logger = "",
                              const std::string& level = "") const;
    bool contains(const std::string& logger, const std::string& level, const std::string& text) const;
    size_t count(const std::string& logger, const std::string& level, const std::string& text) const;
    // True when any captured message, of any logger or level, contains `text`.
    bool containsText(const std::string& text) const;
    // Waits (bounded) until a matching line arrives; true when it did.
    bool waitFor(const std::string& logger, const std::string& level, const std::string& text,
                 int timeoutMs = 5000) const;
    void clear();
    // All lines as "LEVEL logger - message\n", for failure messages.
    std::string dump() const;

    struct Sink;  // the appender's shared state

private:
    std::shared_ptr<Sink> m_sink;
    log4cxx::AppenderPtr m_appender;  // removed from the root logger on destruction
};

}  // namespace bvTest
