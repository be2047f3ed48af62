// Repeated log lines are limited per shape and window; other lines pass.
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggingevent.h>

#include "application/bvAPPRateLimitedAppender.h"
#include "components/core/thread/bvCORLogSession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Collects "LEVEL message" for every line that reaches it.
class Collector : public log4cxx::AppenderSkeleton
{
public:
    std::vector<std::string> lines;
    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        lines.push_back(event->getLevel()->toString() + " " + event->getRenderedMessage());
    }
};

class RateLimitedAppenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bvAPP::RateLimitedAppender::Limits limits;
        limits.linesPerWindow = 3;
        limits.window = std::chrono::seconds(60);
        limits.shapesTracked = 8;
        limits.sessionBytesPerWindow = 100;
        limited = std::make_shared<bvAPP::RateLimitedAppender>(collector, limits, [this] { return now; });
        logger = log4cxx::Logger::getLogger("bvtest.ratelimit");
        logger->setAdditivity(false);
        logger->addAppender(limited);
    }
    void TearDown() override { logger->removeAllAppenders(); }

    void log(const std::string& text) { logger->info(text); }

    Clock::time_point now = Clock::now();
    std::shared_ptr<Collector> collector = std::make_shared<Collector>();
    std::shared_ptr<bvAPP::RateLimitedAppender> limited;
    log4cxx::LoggerPtr logger;
};

TEST_F(RateLimitedAppenderTest, ALineRepeatedWithOtherNumbersIsLimitedAndOthersPass)
{
    for (int i = 0; i < 1000; ++i) log("Refused a connection from uid " + std::to_string(1000 + i) + " pid " + std::to_string(i));
    log("Client connected.");
    EXPECT_EQ(4u, collector->lines.size());
    EXPECT_EQ("INFO Refused a connection from uid 1002 pid 2", collector->lines[2]);
    EXPECT_EQ("INFO Client connected.", collector->lines[3]);
}

TEST_F(RateLimitedAppenderTest, ANewWindowSaysHowManyWereLeftOut)
{
    for (int i = 0; i < 10; ++i) log("Could not deserialize command.");
    now += std::chrono::seconds(61);
    log("Could not deserialize command.");
    ASSERT_EQ(5u, collector->lines.size());
    EXPECT_EQ("WARN Left out 7 lines like the next one, repeated too often.", collector->lines[3]);
    EXPECT_EQ("INFO Could not deserialize command.", collector->lines[4]);
}

TEST_F(RateLimitedAppenderTest, ManyDifferentLinesStillPass)
{
    // More shapes than are tracked: what is tracked starts again, lines are not lost.
    for (int i = 0; i < 20; ++i) log("line " + std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(20u, collector->lines.size());
}

// Lines of ever new shapes logged for one client session: that session's share
// of the file is bounded, while other sessions and the helper's own lines pass.
TEST_F(RateLimitedAppenderTest, OneSessionCannotFillTheLogWithLinesOfNewShapes)
{
    const auto line = [](int i) { return "Refusing line '" + std::string(1, static_cast<char>('a' + i % 26)) +
                                         std::string(1, static_cast<char>('a' + i / 26)) + "'"; };  // 18 bytes
    {
        bvCOR::LogSession session(bvCOR::LogSession::ofUser(7));
        for (int i = 0; i < 200; ++i) log(line(i));
    }
    EXPECT_EQ(5u, collector->lines.size()) << "100 bytes of 18-byte lines";
    {
        bvCOR::LogSession other(bvCOR::LogSession::ofUser(8));
        log("From another session.");
    }
    log("The helper's own line.");
    ASSERT_EQ(7u, collector->lines.size());
    EXPECT_EQ("INFO From another session.", collector->lines[5]);
    EXPECT_EQ("INFO The helper's own line.", collector->lines[6]);

    now += std::chrono::seconds(61);
    {
        bvCOR::LogSession session(bvCOR::LogSession::ofUser(7));
        log("Client disconnected.");
    }
    ASSERT_EQ(9u, collector->lines.size());
    EXPECT_EQ("WARN Left out 195 lines logged for uid 7, which logged too much.", collector->lines[7]);
    EXPECT_EQ("INFO Client disconnected.", collector->lines[8]);
}

// A session repeating one line: what the repeat limit leaves out is not written,
// so it does not spend the budget the session's later, different lines need
// (the helper's warning that it closes the session, say).
TEST_F(RateLimitedAppenderTest, LinesLeftOutAsRepeatsDoNotSpendTheSessionsBudget)
{
    bvCOR::LogSession session(bvCOR::LogSession::ofUser(7));
    for (int i = 0; i < 1000; ++i) log("Performing restore");  // 18 bytes: three fit the 100
    log("Closing the session.");
    ASSERT_EQ(4u, collector->lines.size());
    EXPECT_EQ("INFO Closing the session.", collector->lines[3]);
}

// The budget holds to the byte, as the lines are written (with the next
// appender's layout when it has one), and is whole again once its window ends.
TEST_F(RateLimitedAppenderTest, ASessionsBudgetEndsAtItsLastByteAndItsWindowsEnd)
{
    struct Line
    {
        int atMs;
        std::size_t bytes;
    };
    struct Row
    {
        const char* name;
        bool newlineLayout;  // "%m%n": each line costs one byte more
        std::vector<Line> lines;
        std::string written;  // per line: 1 written, 0 left out
    };
    const Row rows[] = {
        {"lines that fill the budget exactly", false, {{0, 60}, {0, 40}, {0, 1}}, "110"},
        {"one byte over", false, {{0, 60}, {0, 41}}, "10"},
        {"the layout's bytes count", true, {{0, 59}, {0, 40}, {0, 39}}, "101"},
        {"the window's last millisecond", false, {{0, 100}, {59999, 1}}, "10"},
        {"the next window", false, {{0, 100}, {60000, 100}}, "11"},
    };
    const auto start = now;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        collector->lines.clear();
        collector->setLayout(row.newlineLayout ? std::make_shared<log4cxx::PatternLayout>("%m%n") : nullptr);
        // A session of its own, its window starting with its first line.
        const bvCOR::LogSession session(row.name);
        std::string written;
        char shape = 'a';
        for (const Line& line : row.lines) {
            now = start + std::chrono::milliseconds(line.atMs);
            const std::size_t before = collector->lines.size();
            std::string text(line.bytes, '.');
            text[0] = shape++;  // each line a shape of its own
            log(text);
            written += collector->lines.size() > before && collector->lines.back() == "INFO " + text ? '1' : '0';
        }
        EXPECT_EQ(row.written, written);
    }
}

// The helper's own limit: 64 KiB of one session's lines a minute.
TEST_F(RateLimitedAppenderTest, TheBuiltInBudgetIs64KiBAMinute)
{
    logger->removeAllAppenders();
    logger->addAppender(std::make_shared<bvAPP::RateLimitedAppender>(
        collector, bvAPP::RateLimitedAppender::Limits(), [this] { return now; }));
    const bvCOR::LogSession session(bvCOR::LogSession::ofUser(7));
    const auto start = now;
    // Each line a shape of its own: two letters, then dots.
    const auto line = [](int shape, std::size_t bytes) {
        return std::string{static_cast<char>('a' + shape % 26), static_cast<char>('a' + shape / 26)} +
               std::string(bytes - 2, '.');
    };
    for (int shape = 0; shape < 64; ++shape) log(line(shape, 1024));
    EXPECT_EQ(64u, collector->lines.size()) << "64 lines of 1 KiB fill it";
    now = start + std::chrono::milliseconds(59999);
    log("!");
    EXPECT_EQ(64u, collector->lines.size()) << "one byte more, within the minute";
    now = start + std::chrono::seconds(60);
    log("?");
    ASSERT_EQ(66u, collector->lines.size());
    EXPECT_EQ("WARN Left out 1 lines logged for uid 7, which logged too much.", collector->lines[64]);
    EXPECT_EQ("INFO ?", collector->lines[65]);
}

}  // namespace
