// A client that an update replaced starts the installed program in its own
// place: the same process, nothing of its own left open, so the new client can
// take the single-instance lock.
#include <string>

#include <QProcess>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

TEST(StartInPlace, TheProgramRunsInThisProcessWithNothingOfItsOwnOpen)
{
    bvTest::TempDir folder("bvstartinplace");
    const fs::path lock = folder / "Brevanto.lock";
    const fs::path seen = folder / "seen";
    const fs::path program = folder / "BrevantoVPN";
    // What the new program finds: the lock free, its process id, descriptor 50.
    bvTest::writeFile(program, "#!/bin/sh\n"
                               "{ if flock -n 9; then echo lock free; else echo lock held; fi; } 9<'" +
                                   lock.string() + "' > '" + seen.string() + ".part'\n"
                               "echo \"pid $$\" >> '" + seen.string() + ".part'\n"
                               "if [ -e /proc/$$/fd/50 ]; then echo fd 50 open; else echo fd 50 closed; fi >> '" +
                                   seen.string() + ".part'\n"
                               "echo \"argument count $#\" >> '" + seen.string() + ".part'\n"
                               "mv '" + seen.string() + ".part' '" + seen.string() + "'\n");
    fs::permissions(program, fs::owner_all);

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(BV_START_IN_PLACE_PROBE,
                {QString::fromStdString(lock.string()), QString::fromStdString(program.string())});
    ASSERT_TRUE(probe.waitForStarted(10000));
    const qint64 pid = probe.processId();
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(0, probe.exitCode());

    EXPECT_EQ("lock free\npid " + std::to_string(pid) + "\nfd 50 closed\nargument count 0\n", bvTest::readFile(seen));
}

TEST(StartInPlace, AProgramThatCannotStartReturnsToTheCaller)
{
    bvTest::TempDir folder("bvstartinplace");
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(BV_START_IN_PLACE_PROBE, {QString::fromStdString((folder / "Brevanto.lock").string()),
                                          QString::fromStdString((folder / "missing").string())});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(127, probe.exitCode());
}

}  // namespace
