// The update installer's record of the installer it started last: what it says
// is believed only where no one but the helper could have written it.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNProcessIdentity.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace {

namespace fs = boost::filesystem;

// The record holds back every start while the installer it names runs (here:
// this test). Only the helper's own regular file, which no one else may write
// to, reached through the staging folder without a link, is believed: anything
// else could hold every update back, or let one through that should wait.
TEST(UpdateInstallerRecord, IsBelievedOnlyWhereNoOneButTheHelperCouldHaveWrittenIt)
{
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    const std::string record = "3.10.0\n" + running.text() + "\n";
    struct Row
    {
        const char* name;
        mode_t mode;
        bool othersFile;  // owned by another uid (root only)
        bool fileLink;    // the record is a link to a file like it
        bool folderLink;  // the staging folder is named through a link
        bool believed;
    };
    const Row rows[] = {
        {"the helper's own, 0600", 0600, false, false, false, true},
        {"readable by all, 0644", 0644, false, false, false, true},
        {"writable by the group, 0620", 0620, false, false, false, false},
        {"writable by others, 0602", 0602, false, false, false, false},
        {"another user's", 0600, true, false, false, false},
        {"a link to a record of the helper's own", 0600, false, true, false, false},
        {"in a staging folder named through a link", 0600, false, false, true, false},
    };
    const bvTest::TempDir dir("bvupdate-record");
    const fs::path staging = dir / "staging";
    const fs::path recordFile = bvVPN::UpdateInstaller(dir / "pub.pem", staging, "3.9.665").recordFile();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.othersFile && ::geteuid() != 0) continue;
        fs::remove_all(staging);
        fs::create_directories(staging);
        ::chmod(staging.c_str(), 0700);
        const fs::path file = row.fileLink ? staging / "kept" : recordFile;
        bvTest::writeFile(file, record);
        ::chmod(file.c_str(), row.mode);
        if (row.othersFile) ::chown(file.c_str(), 61603, 61603);
        if (row.fileLink) fs::create_symlink(file, recordFile);
        fs::remove(dir / "staging-link");
        fs::create_symlink(staging, dir / "staging-link");
        const fs::path named = row.folderLink ? dir / "staging-link" : staging;
        EXPECT_EQ(row.believed, bvVPN::UpdateInstaller::installerRuns(named));
    }
}

}  // namespace
