// Repeated log lines are limited per shape and window; other lines pass.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggingevent.h>

#include "application/bvAPPLogBudgetNotes.h"
#include "application/bvAPPRateLimitedAppender.h"
#include "components/core/thread/bvCORLogSession.h"
#include "components/filesystem/bvFSDescriptor.h"
#include "tests/support/bvTestTempDir.h"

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

// The helper ends whenever its last client leaves: a user who leaves between
// bursts starts a new life of it each time. What their lines spent is kept in a
// note, so the next life goes on with the same budget and window, and the lines
// left out in all of them are counted in the one warning when the window ends.
TEST_F(RateLimitedAppenderTest, AUsersBudgetHoldsAcrossTheProgramsLives)
{
    bvTest::TempDir dir("bvapp-budget");
    bvAPP::RateLimitedAppender::Limits limits;
    limits.linesPerWindow = 3;
    limits.sessionBytesPerWindow = 100;
    const auto newLife = [&] {
        logger->removeAllAppenders();
        logger->addAppender(std::make_shared<bvAPP::RateLimitedAppender>(
            collector, limits, [this] { return now; }, std::make_shared<bvAPP::LogBudgetNotes>(dir / "LogBudgets")));
    };
    // Each line a shape of its own.
    char shape = 'a';
    const auto logFor = [&](const std::string& session, std::size_t bytes) {
        const bvCOR::LogSession charged(session);
        std::string text(bytes, '.');
        text[0] = shape++;
        const std::size_t before = collector->lines.size();
        log(text);
        return collector->lines.size() > before && collector->lines.back() == "INFO " + text;
    };
    const std::string user = bvCOR::LogSession::ofUser(7);
    const auto start = now;

    newLife();
    EXPECT_TRUE(logFor(user, 60));
    EXPECT_TRUE(logFor(user, 30));

    newLife();
    now = start + std::chrono::seconds(1);
    EXPECT_FALSE(logFor(user, 11)) << "one byte over what the first life left";
    EXPECT_TRUE(logFor(user, 10)) << "the rest, to the byte";
    EXPECT_TRUE(logFor(bvCOR::LogSession::ofUser(8), 100)) << "another user's budget is their own";

    newLife();
    now = start + std::chrono::milliseconds(59999);
    EXPECT_FALSE(logFor(user, 1)) << "the window is the first life's";

    newLife();
    now = start + std::chrono::seconds(60);
    collector->lines.clear();
    EXPECT_TRUE(logFor(user, 5));
    ASSERT_EQ(2u, collector->lines.size());
    EXPECT_EQ("WARN Left out 2 lines logged for uid 7, which logged too much.", collector->lines[0]);
}

// Lines left out are counted, not written down one by one: a flood of them
// costs no note each, and the count reaches the note when the appender ends.
TEST_F(RateLimitedAppenderTest, LinesLeftOutAreNotedOnceAndTheirCountAtTheEnd)
{
    bvTest::TempDir dir("bvapp-budget-flood");
    bvAPP::RateLimitedAppender::Limits limits;
    limits.linesPerWindow = 1000;
    limits.sessionBytesPerWindow = 100;
    const std::string user = bvCOR::LogSession::ofUser(9);
    boost::filesystem::create_directory(dir / "LogBudgets");
    ::chmod((dir / "LogBudgets").c_str(), 0700);
    // Each note written is a file renamed into the folder.
    const bvFS::Descriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_TRUE(watch.valid());
    ASSERT_GE(::inotify_add_watch(watch.get(), (dir / "LogBudgets").c_str(), IN_MOVED_TO), 0);
    const auto notesWritten = [&] {
        int count = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch.get(), events, sizeof events)) > 0;) {
            for (char* at = events; at < events + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += (event->mask & IN_MOVED_TO) ? 1 : 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    };
    logger->removeAllAppenders();
    {
        auto appender = std::make_shared<bvAPP::RateLimitedAppender>(
            collector, limits, [this] { return now; }, std::make_shared<bvAPP::LogBudgetNotes>(dir / "LogBudgets"));
        logger->addAppender(appender);
        const bvCOR::LogSession charged(user);
        log("a" + std::string(99, '.'));
        EXPECT_EQ(1, notesWritten()) << "what was spent is noted at once";
        log("b" + std::string(9, '.'));
        EXPECT_EQ(1, notesWritten()) << "the first line left out is noted";
        for (int i = 0; i < 50; ++i) log(std::string(1, 'A' + i % 26) + std::to_string(i) + std::string(9, '.'));
        EXPECT_EQ(0, notesWritten()) << "lines left out after it cost a note each";
        logger->removeAllAppenders();
    }
    EXPECT_EQ(1, notesWritten()) << "the count at the end";
    const boost::optional<bvAPP::LogBudgetNotes::Note> back = bvAPP::LogBudgetNotes(dir / "LogBudgets").read(user);
    ASSERT_TRUE(back);
    EXPECT_EQ(51u, back->leftOut);
    EXPECT_EQ(100u, back->bytes);
}

// The helper lives for one member's connection. What it logs for no session,
// its banner before it knows whose life it is and its ending lines after the
// member left, is charged to that member: held until the claim, then counted
// against their budget like their own lines, in this life and the next.
TEST_F(RateLimitedAppenderTest, TheLinesOfALifeAreChargedToTheMemberWhoseConnectionBeganIt)
{
    bvTest::TempDir dir("bvapp-life");
    bvAPP::RateLimitedAppender::Limits limits;
    limits.sessionBytesPerWindow = 100;
    limits.heldBeforeClaim = 1000;
    std::shared_ptr<bvAPP::RateLimitedAppender> life;
    const auto newLife = [&] {
        logger->removeAllAppenders();
        life = std::make_shared<bvAPP::RateLimitedAppender>(
            collector, limits, [this] { return now; }, std::make_shared<bvAPP::LogBudgetNotes>(dir / "LogBudgets"));
        logger->addAppender(life);
    };
    char shape = 'a';
    const auto line = [&](std::size_t bytes) {
        std::string text(bytes, '.');
        text[0] = shape++;  // each line a shape of its own
        return text;
    };
    const auto written = [&](const std::string& text) {
        return std::count(collector->lines.begin(), collector->lines.end(), "INFO " + text) == 1;
    };
    const std::string alice = bvCOR::LogSession::ofUser(7);

    newLife();
    const std::string banner = line(60);
    log(banner);
    EXPECT_TRUE(collector->lines.empty()) << "held until it is known whose life it is";
    life->claimLife(alice);
    EXPECT_TRUE(written(banner)) << "written once claimed";
    const std::string over = line(41);
    log(over);
    EXPECT_FALSE(written(over)) << "the banner's 60 bytes were alice's: one byte over";
    const std::string ending = line(40);
    log(ending);
    EXPECT_TRUE(written(ending)) << "her budget to the byte";
    life->claimLife(bvCOR::LogSession::ofUser(8));
    const std::string later = line(1);
    log(later);
    EXPECT_FALSE(written(later)) << "the first claim holds";
    {
        const bvCOR::LogSession bob(bvCOR::LogSession::ofUser(8));
        const std::string own = line(100);
        log(own);
        EXPECT_TRUE(written(own)) << "another member's lines are their own";
    }

    // She leaves and comes back within the minute: the next life's banner is
    // hers too, and her budget is spent.
    newLife();
    now += std::chrono::seconds(1);
    const std::string again = line(10);
    log(again);
    life->claimLife(alice);
    EXPECT_FALSE(written(again));
    newLife();
    const std::string bobs = line(10);
    log(bobs);
    life->claimLife(bvCOR::LogSession::ofUser(8));
    EXPECT_FALSE(written(bobs)) << "bob's budget too was spent above";
    newLife();
    const std::string carols = line(10);
    log(carols);
    life->claimLife(bvCOR::LogSession::ofUser(9));
    EXPECT_TRUE(written(carols)) << "a life of another member's";
}

// What is held waits for a claim only so far: past the limit, and at the end
// of a life nobody claimed, the program's lines are its own and written, in
// the order they were logged.
TEST_F(RateLimitedAppenderTest, LinesHeldForAClaimThatDoesNotComeAreWritten)
{
    struct Row
    {
        const char* name;
        std::vector<std::size_t> lines;  // bytes of each line, logged for no session
        const char* writtenBeforeTheEnd;  // per line: 1 written before the appender closes
    };
    const Row rows[] = {
        {"within the limit, to the byte", {20, 30}, "00"},
        {"one byte past it", {20, 30, 1}, "111"},
        {"held no more after that", {51, 5}, "11"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        collector->lines.clear();
        bvAPP::RateLimitedAppender::Limits limits;
        limits.heldBeforeClaim = 50;
        logger->removeAllAppenders();
        const auto life = std::make_shared<bvAPP::RateLimitedAppender>(collector, limits, [this] { return now; });
        logger->addAppender(life);
        std::vector<std::string> texts;
        char shape = 'a';
        for (const std::size_t bytes : row.lines) {
            texts.emplace_back(bytes, '.');
            texts.back()[0] = shape++;
            log(texts.back());
        }
        std::string written;
        for (std::size_t i = 0; i < texts.size(); ++i)
            written += i < collector->lines.size() && collector->lines[i] == "INFO " + texts[i] ? '1' : '0';
        EXPECT_EQ(row.writtenBeforeTheEnd, written);
        life->close();
        ASSERT_EQ(texts.size(), collector->lines.size()) << "all of them once the life ends";
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ("INFO " + texts[i], collector->lines[i]);
    }
}

// The repeat limit is kept per member: one member's repeats leave another's
// identical line, and the helper's own, their full allowance.
TEST_F(RateLimitedAppenderTest, OneMembersRepeatsLeaveAnothersIdenticalLineAlone)
{
    {
        const bvCOR::LogSession alice(bvCOR::LogSession::ofUser(7));
        for (int i = 0; i < 25; ++i) log("Restart asked.");
    }
    EXPECT_EQ(3u, collector->lines.size());
    {
        const bvCOR::LogSession bob(bvCOR::LogSession::ofUser(8));
        for (int i = 0; i < 4; ++i) log("Restart asked.");
    }
    EXPECT_EQ(6u, collector->lines.size()) << "bob's three";
    log("Restart asked.");
    EXPECT_EQ(7u, collector->lines.size()) << "the helper's own";
}

// The notes are root's own business: a folder of the writer's alone, a file of its
// alone, written and read through descriptors, never through a link, and only
// for a user's session.
TEST(LogBudgetNotes, AreTheWritersAloneAndNeverFollowALink)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    namespace fs = boost::filesystem;
    using Note = bvAPP::LogBudgetNotes::Note;
    const Note note{std::chrono::steady_clock::time_point(std::chrono::seconds(1234)), 42, 3};
    const std::string user = bvCOR::LogSession::ofUser(61501);

    {
        bvTest::TempDir dir("bvapp-notes");
        bvAPP::LogBudgetNotes notes(dir / "LogBudgets");
        EXPECT_FALSE(notes.read(user)) << "no note yet";
        ASSERT_TRUE(notes.write(user, note));
        struct stat folder {}, file {};
        ASSERT_EQ(0, ::lstat((dir / "LogBudgets").c_str(), &folder));
        ASSERT_EQ(0, ::lstat((dir / "LogBudgets/uid-61501").c_str(), &file));
        EXPECT_EQ(0700u, folder.st_mode & 07777);
        EXPECT_EQ(0600u, file.st_mode & 07777);
        const boost::optional<Note> back = bvAPP::LogBudgetNotes(dir / "LogBudgets").read(user);
        ASSERT_TRUE(back);
        EXPECT_EQ(note.windowStart, back->windowStart);
        EXPECT_EQ(42u, back->bytes);
        EXPECT_EQ(3u, back->leftOut);
    }

    struct Row
    {
        const char* name;
        std::function<void(const fs::path& root)> plant;
        bool written;
    };
    const Row rows[] = {
        {"a link at the note's name is replaced, its target untouched",
         [](const fs::path& root) {
             fs::create_directory(root / "LogBudgets");
             ::chmod((root / "LogBudgets").c_str(), 0700);
             fs::create_symlink(root / "target", root / "LogBudgets/uid-61501");
         },
         true},
        {"a folder that is a link is not used",
         [](const fs::path& root) {
             fs::create_directory(root / "elsewhere");
             fs::create_directory_symlink(root / "elsewhere", root / "LogBudgets");
         },
         false},
        {"another user's folder is not used",
         [](const fs::path& root) {
             fs::create_directory(root / "LogBudgets");
             ::chown((root / "LogBudgets").c_str(), 61501, 61501);
         },
         false},
        {"a folder of the writer's left open to others is closed first",
         [](const fs::path& root) {
             fs::create_directory(root / "LogBudgets");
             ::chmod((root / "LogBudgets").c_str(), 0777);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvapp-notes");
        bvTest::writeFile(dir / "target", "untouched");
        row.plant(dir.path());
        bvAPP::LogBudgetNotes notes(dir / "LogBudgets");
        EXPECT_EQ(row.written, notes.write(user, note));
        EXPECT_EQ("untouched", bvTest::readFile(dir / "target"));
        EXPECT_FALSE(fs::exists(dir / "elsewhere/uid-61501"));
        if (!row.written) continue;
        struct stat folder {}, file {};
        ASSERT_EQ(0, ::lstat((dir / "LogBudgets").c_str(), &folder));
        ASSERT_EQ(0, ::lstat((dir / "LogBudgets/uid-61501").c_str(), &file));
        EXPECT_EQ(0700u, folder.st_mode & 07777);
        EXPECT_TRUE(S_ISREG(file.st_mode));
        EXPECT_TRUE(bvAPP::LogBudgetNotes(dir / "LogBudgets").read(user));
    }

    {
        // Read, a link at the note's name is no note.
        bvTest::TempDir dir("bvapp-notes");
        bvAPP::LogBudgetNotes notes(dir / "LogBudgets");
        ASSERT_TRUE(notes.write(bvCOR::LogSession::ofUser(1), note));
        fs::create_symlink(dir / "LogBudgets/uid-1", dir / "LogBudgets/uid-61501");
        EXPECT_FALSE(bvAPP::LogBudgetNotes(dir / "LogBudgets").read(user));
    }

    for (const char* session : {"client 3", "uid ", "uid 7x", "uid ../7", "uid 12345678901", "", "uid"})
        EXPECT_EQ("", bvAPP::LogBudgetNotes::fileNameOf(session)) << session;
    EXPECT_EQ("uid-0", bvAPP::LogBudgetNotes::fileNameOf(bvCOR::LogSession::ofUser(0)));
    EXPECT_EQ("uid-4294967295", bvAPP::LogBudgetNotes::fileNameOf(bvCOR::LogSession::ofUser(4294967295u)));
}

// The notes' folder is reached one name at a time, following no link: a folder
// above it that is a link, or is swapped for one while root writes, never sends
// the notes (or the folder's mkdir and chmod) to where the link points.
TEST(LogBudgetNotes, AFolderAboveSwappedForALinkIsNeverFollowed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the notes are root's";
    namespace fs = boost::filesystem;
    const bvAPP::LogBudgetNotes::Note note{std::chrono::steady_clock::time_point(std::chrono::seconds(1)), 1, 0};
    const std::string user = bvCOR::LogSession::ofUser(61501);
    bvTest::TempDir dir("bvapp-notes-swap");
    const fs::path up = dir / "up";
    const fs::path held = dir / "held";
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);

    fs::create_directory_symlink(elsewhere, up);
    EXPECT_FALSE(bvAPP::LogBudgetNotes(up / "LogBudgets").write(user, note)) << "a link above is not followed";
    fs::remove(up);

    fs::create_directory(up);
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            ::rename(up.c_str(), held.c_str());
            ::symlink(elsewhere.c_str(), up.c_str());
            ::unlink(up.c_str());
            ::rename(held.c_str(), up.c_str());
            ++swaps;
        }
    });
    int written = 0;
    // A fresh folder each time: each write makes it, through whatever `up` is then.
    for (int i = 0; i < 2000; ++i)
        written += bvAPP::LogBudgetNotes(up / ("LogBudgets" + std::to_string(i))).write(user, note) ? 1 : 0;
    stop = true;
    swapper.join();
    EXPECT_GT(swaps.load(), 0);
    EXPECT_GT(written, 0) << "the real folder was used between the swaps";
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "root's notes went where a link pointed";
}

}  // namespace
