// A client left behind by another member's update: which program it ends for,
// that it waits for the update to put that program in place, and that it gives
// up and stays when none comes.
#include <sys/stat.h>

#include <string>

#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QtTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "ui/update/bvUIRunningProgram.h"
#include "ui/update/bvUIUpdateRestart.h"

// Named: the suite's sources are built as one unit.
namespace updateRestartTest {

namespace fs = boost::filesystem;

const int kWaitMs = 10000;

void writeProgram(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    bvTest::writeFile(path, "#!/bin/sh\n# " + text + "\n");
    fs::permissions(path, fs::owner_all);
}

// Renamed over the old file, as an installer puts a new program in place.
void replaceProgram(const fs::path& path)
{
    writeProgram(path.string() + ".update", "new");
    fs::rename(path.string() + ".update", path);
}

void fire(QTimer* timer)
{
    ASSERT_TRUE(timer);
    ASSERT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

class UpdateRestartTest : public ::testing::Test
{
protected:
    UpdateRestartTest()
    {
        writeProgram(own, "old");
        program = bvUI::RunningProgram(own);
    }

    QTimer* timer(const char* name) { return restart.findChild<QTimer*>(QString::fromLatin1(name)); }
    QTimer* wordsTimer() { return timer("updateRestartWordsShown"); }
    QTimer* limitTimer() { return timer("updateRestartLimit"); }

    bvTest::TempDir folder{"bvrestart"};
    const fs::path own = folder.path() / "bin" / "BrevantoVPN";
    const fs::path other = folder.path() / "installed" / "BrevantoVPN";
    fs::path recorded;
    bvUI::RunningProgram program{own};
    bvUI::UpdateRestart restart{program, [this] { return recorded; }};
};

struct TargetRow
{
    const char* what;
    bool ownReplaced;
    const char* recorded;  // "own", "other" or "" for none
    bool concerns;
    const char* startsNow;  // the program ended for once the words were up; "" while it waits
};

// Which program takes this one's place, and whether an update of the
// installation is this program's business at all.
TEST_F(UpdateRestartTest, EndsForTheReplacedProgramOrTheInstalledOne)
{
    const TargetRow rows[] = {
        {"own replaced, nothing recorded", true, "", true, "own"},
        {"own replaced, recorded", true, "own", true, "own"},
        {"own recorded, not replaced yet", false, "own", true, ""},
        {"another program recorded", false, "other", false, "other"},
        {"nothing recorded, nothing replaced", false, "", false, ""},
    };
    for (const TargetRow& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(folder.path() / "bin");
        writeProgram(own, "old");
        writeProgram(other, "installed");
        program = bvUI::RunningProgram(own);
        if (row.ownReplaced)
            replaceProgram(own);
        const std::string recordedName = row.recorded;
        recorded = recordedName == "own" ? own : recordedName == "other" ? other : fs::path();
        bvUI::UpdateRestart restart(program, [this] { return recorded; });
        QSignalSpy begun(&restart, &bvUI::UpdateRestart::begun);
        QSignalSpy ready(&restart, &bvUI::UpdateRestart::readyToEnd);

        EXPECT_EQ(row.concerns, restart.concernsThisProgram());
        restart.begin();
        EXPECT_EQ(1, begun.count());
        auto* words = restart.findChild<QTimer*>("updateRestartWordsShown");
        ASSERT_TRUE(words);
        EXPECT_EQ(bvUI::UpdateRestart::kWordsShownMs, words->interval());
        EXPECT_EQ(0, ready.count()) << "the client ends only once its words were up";
        fire(words);

        const std::string startsNow = row.startsNow;
        EXPECT_EQ(startsNow.empty() ? 0 : 1, ready.count());
        const fs::path expected = startsNow == "own" ? own : startsNow == "other" ? other : fs::path();
        EXPECT_EQ(expected, restart.programToStart());
        EXPECT_EQ(startsNow.empty(), restart.underway());
    }
}

// The installer replaces the client last: a client that hears of the update
// before waits for its program to be replaced, and ends once it is, but not
// before its words were up for their time.
TEST_F(UpdateRestartTest, WaitsForTheUpdateToReplaceItsProgram)
{
    recorded = own;
    QSignalSpy ready(&restart, &bvUI::UpdateRestart::readyToEnd);
    restart.begin();
    ASSERT_TRUE(limitTimer());
    EXPECT_EQ(bvUI::UpdateRestart::kReplacementLimitMs, limitTimer()->interval());
    auto* watcher = restart.findChild<QFileSystemWatcher*>();
    ASSERT_TRUE(watcher);
    QSignalSpy changed(watcher, &QFileSystemWatcher::directoryChanged);

    replaceProgram(own);
    ASSERT_TRUE(changed.count() || changed.wait(kWaitMs));
    EXPECT_EQ(0, ready.count()) << "the words are still up";
    fire(wordsTimer());

    EXPECT_EQ(1, ready.count());
    EXPECT_EQ(own, restart.programToStart());
    EXPECT_FALSE(limitTimer()->isActive());
}

// Words up, program not replaced yet: the replacement itself ends the client.
TEST_F(UpdateRestartTest, EndsWhenTheReplacementComesAfterTheWords)
{
    recorded = own;
    QSignalSpy ready(&restart, &bvUI::UpdateRestart::readyToEnd);
    restart.begin();
    fire(wordsTimer());
    ASSERT_EQ(0, ready.count());

    replaceProgram(own);

    EXPECT_TRUE(ready.count() || ready.wait(kWaitMs));
    EXPECT_EQ(own, restart.programToStart());
}

// A program that is not executable (an installer that failed half-way) is not
// one to end for.
TEST_F(UpdateRestartTest, AReplacementThatCannotRunIsNotEndedFor)
{
    QSignalSpy ready(&restart, &bvUI::UpdateRestart::readyToEnd);
    restart.begin();
    fire(wordsTimer());
    auto* watcher = restart.findChild<QFileSystemWatcher*>();
    ASSERT_TRUE(watcher);
    QSignalSpy changed(watcher, &QFileSystemWatcher::directoryChanged);
    bvTest::writeFile(own.string() + ".update", "half");
    fs::permissions(own.string() + ".update", fs::owner_read | fs::owner_write);
    fs::rename(own.string() + ".update", own);
    ASSERT_TRUE(changed.count() || changed.wait(kWaitMs));
    EXPECT_EQ(0, ready.count());
    EXPECT_TRUE(restart.underway());
}

// No new program within the limit: the client stays, and a replacement after
// that ends nothing; a later announcement begins again.
TEST_F(UpdateRestartTest, GivesUpAfterTheLimitAndStays)
{
    recorded = own;
    QSignalSpy ready(&restart, &bvUI::UpdateRestart::readyToEnd);
    QSignalSpy gaveUp(&restart, &bvUI::UpdateRestart::gaveUp);
    QSignalSpy begun(&restart, &bvUI::UpdateRestart::begun);
    restart.begin();
    restart.begin();
    EXPECT_EQ(1, begun.count()) << "one restart at a time";
    fire(limitTimer());

    EXPECT_EQ(1, gaveUp.count());
    EXPECT_FALSE(restart.underway());
    EXPECT_FALSE(wordsTimer()->isActive());
    EXPECT_TRUE(restart.findChild<QFileSystemWatcher*>()->directories().isEmpty()) << "nothing is watched any more";
    replaceProgram(own);
    EXPECT_EQ(0, ready.count());

    restart.begin();
    EXPECT_EQ(2, begun.count());
}

}  // namespace updateRestartTest
