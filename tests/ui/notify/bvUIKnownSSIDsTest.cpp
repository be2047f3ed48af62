/*
 * Tests the known-SSID store, which keeps one "name,number" line per entry in a text file. load()
 * parses the file into entries and returns false when the file is missing; create() then makes the
 * file empty along with its folder. set() and save() write the entries back with the bytes that
 * would break a line escaped as %XX, so a written file reads back to the same entries. ssidForLog
 * gives the separate form a name takes in log output.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "ui/notify/bvUIKnownSSIDs.h"

namespace {

TEST(KnownSSIDs, ReadsEveryLineOfTheFile)
{
    struct Row
    {
        const char* content;
        bvUI::KnownSSIDs::Entries expected;
    };
    const Row rows[] = {
        {"home,1700000000\n", {{"home", 1700000000}}},
        {"no comma here\n", {{"no comma here", 0}}},
        {"42\n", {{"42", 42}}},
        {"\n", {{"", 0}}},
        {"cafe,1700000000 and more\n", {{"cafe", 1700000000}}},
        {"cafe,-5\n", {{"cafe", -5}}},
        {"cafe,x12\n", {{"cafe", 0}}},
        {"cafe,1\ncafe,2\n", {{"cafe", 2}}},
        {"last line without feed,7", {{"last line without feed", 7}}},
        {"a%2Cb%0Ac,9\n", {{"a,b\nc", 9}}},
        {"100% free,3\n", {{"100% free", 3}}},
    };
    for (const Row& row : rows) {
        bvTest::TempDir dir("bvssids");
        bvTest::writeFile(dir / "ssids.txt", row.content);
        bvUI::KnownSSIDs known(dir / "ssids.txt");
        ASSERT_TRUE(known.load()) << row.content;
        EXPECT_EQ(row.expected, known.entries()) << row.content;
    }
}

TEST(KnownSSIDs, NameThatLooksLikeLinesIsWrittenAsOneEntry)
{
    bvTest::TempDir dir("bvssids");
    bvUI::KnownSSIDs written(dir / "ssids.txt");
    written.set("a,b\nc", 100);
    // Without escaping, this name would write a second line that reads as an entry of its own.
    written.set("evil\nforged,0", 200);
    written.set("100%", 300);
    written.set("", 0);
    written.save();
    // Entries come out in byte order of their names: the empty name first, then "100%", "a,b\nc"
    // and "evil\nforged,0". The comma, newline and '%' in a name are written as %2C, %0A and %25,
    // so the first comma on each line is always the separator.
    EXPECT_EQ(",0\n100%25,300\na%2Cb%0Ac,100\nevil%0Aforged%2C0,200\n", bvTest::readFile(dir / "ssids.txt"));

    bvUI::KnownSSIDs read(dir / "ssids.txt");
    ASSERT_TRUE(read.load());
    // Reading back the escaped file gives exactly the entries that were set.
    EXPECT_EQ(written.entries(), read.entries());
}

TEST(KnownSSIDs, MissingFileIsCreatedEmptyWithItsFolder)
{
    bvTest::TempDir dir("bvssids");
    bvUI::KnownSSIDs known(dir / "cache" / "ssids.txt");
    // A missing file makes load() fail; create() then writes an empty file and also makes the
    // missing cache folder.
    EXPECT_FALSE(known.load());
    known.create();
    EXPECT_EQ("", bvTest::readFile(dir / "cache" / "ssids.txt"));
}

TEST(KnownSSIDs, LogFormEncodesOnlyControlBytes)
{
    // Only \n, \r and DEL become upper-case %XX. The comma and the literal "%25" pass through
    // unchanged, unlike in the file form, where both would be escaped.
    EXPECT_EQ("a,b%0Ac%0D%7F%25", bvUI::ssidForLog("a,b\nc\r\x7f%25"));
}

}  // namespace
