// What root makes and writes in a folder it opened without following links.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestRequire.h"

namespace {

namespace fs = boost::filesystem;

// Made under any umask and below a folder whose group is passed on, a folder
// root makes is root's:root's with 0755: never open to a group it inherited.
TEST(RootOnlyFolder, WhatItMakesIsRootsWithMode0755WhateverTheUmaskAndParent)
{
    BV_REQUIRE_ROOT("makes folders of root's");
    const bvTest::RootOnlyDir dir("bvfs-rootfolder");
    fs::create_directory(dir / "inherits");
    ::chown((dir / "inherits").c_str(), 0, 61542);
    ::chmod((dir / "inherits").c_str(), 02755);
    const mode_t umask = ::umask(077);
    std::string reason;
    const bvFS::Descriptor made = bvFS::openRootOnlyFolder(dir / "inherits" / "a" / "b", true, reason);
    ::umask(umask);
    ASSERT_TRUE(made.valid()) << reason;
    for (const fs::path& folder : {dir / "inherits" / "a", dir / "inherits" / "a" / "b"}) {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(folder.c_str(), &st)) << folder;
        EXPECT_EQ(0u, st.st_uid) << folder;
        EXPECT_EQ(0u, st.st_gid) << folder;
        EXPECT_EQ(0755u, st.st_mode & 07777) << folder;
    }
    // Without `create` a missing folder is not made.
    EXPECT_FALSE(bvFS::openRootOnlyFolder(dir / "missing", false, reason).valid());
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A link planted at the name is replaced, not written through; nothing is left beside.
TEST(RootOnlyFolder, AFileWrittenThroughTheFolderReplacesALinkAtItsName)
{
    BV_REQUIRE_ROOT("writes in folders of root's");
    const bvTest::RootOnlyDir dir("bvfs-writeat");
    fs::create_directory(dir / "folder");
    bvTest::writeFile(dir / "elsewhere", "kept");
    fs::create_symlink(dir / "elsewhere", dir / "folder" / "unit");
    std::string reason;
    const bvFS::Descriptor folder = bvFS::openRootOnlyFolder(dir / "folder", false, reason);
    ASSERT_TRUE(folder.valid()) << reason;

    std::string error;
    ASSERT_TRUE(bvFS::writeFileAtomicallyAt(folder.get(), "unit", "written", 0644, &error)) << error;
    EXPECT_EQ("kept", bvTest::readFile(dir / "elsewhere"));
    struct stat st {};
    ASSERT_EQ(0, ::lstat((dir / "folder" / "unit").c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0644u, st.st_mode & 07777);
    EXPECT_EQ("written", bvTest::readFile(dir / "folder" / "unit"));
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir / "folder"), end; it != end; ++it) names.push_back(it->path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"unit"}, names);
    // A name that is a path is refused: the folder alone is written in.
    EXPECT_FALSE(bvFS::writeFileAtomicallyAt(folder.get(), "../elsewhere", "x", 0644, &error));
    EXPECT_EQ("kept", bvTest::readFile(dir / "elsewhere"));
}

}  // namespace
