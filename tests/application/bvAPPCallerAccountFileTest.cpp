// A uid outlives its user: the helper must not hand the accounts kept under it
// to the next user given the same uid.
#include <unistd.h>

#include <optional>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPCallerAccountFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

// The folders beside `folder` that an earlier user's folder was moved to.
int setAsideCount(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder.parent_path()))
        if (entry.path().filename().string().rfind(folder.filename().string() + ".unreadable-", 0) == 0) ++count;
    return count;
}

TEST(CallerAccountFile, AFolderOfAnotherOwnerIsMovedAsideAndTheUidsUserStartsWithout)
{
    struct Row
    {
        const char* what;
        std::optional<std::string> recordedOwner;  // none: a folder without a record
        bool kept;
    };
    bvTest::TempDir self("bvapp-self");
    std::string ownName;
    {
        // The record prepareFolder writes is what the uid's user is now.
        const bvAPP::CallerAccountFile probe(::getuid(), self / "accounts");
        std::string reason;
        ASSERT_TRUE(probe.prepareFolder(reason)) << reason;
        ownName = bvTest::readFile(probe.path().parent_path() / "owner");
        ASSERT_NE("", ownName);
    }
    const std::string ownHome = ownName.substr(ownName.find('\n') + 1);
    const Row rows[] = {
        {"written by the uid's user", ownName, true},
        {"written before owners were recorded", std::nullopt, true},
        {"written by a deleted user of the same uid", std::string("gone-user\n/home/gone-user\n"), false},
        {"same home, another name", "gone-user\n" + ownHome, false},
        {"same name, another home", ownName.substr(0, ownName.find('\n') + 1) + "/elsewhere\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bvTest::TempDir dir("bvapp-owner");
        bvTest::LogCapture log;
        const bvAPP::CallerAccountFile file(::getuid(), dir / "accounts");
        const fs::path folder = file.path().parent_path();
        fs::create_directory(folder);
        fs::permissions(folder, fs::owner_all);
        bvTest::writeFile(file.path(), "the accounts");
        if (row.recordedOwner) bvTest::writeFile(folder / "owner", *row.recordedOwner);

        ASSERT_TRUE(file.setAsideIfOwnerChanged());
        EXPECT_EQ(row.kept, file.exists());
        EXPECT_EQ(row.kept ? 0 : 1, setAsideCount(folder));
        EXPECT_EQ(!row.kept, log.contains("application", "WARN", "belongs to an earlier user of uid"));

        // The next save makes the folder the uid's user's own.
        std::string reason;
        ASSERT_TRUE(file.prepareFolder(reason)) << reason;
        EXPECT_EQ(ownName, bvTest::readFile(folder / "owner"));
        EXPECT_EQ(row.kept, file.exists());
    }
}

}  // namespace
