/*
 * Exercises the updater's gzip-compressed, bar-separated metafiles: Manifest and Commands load
 * through MetafileParser, and MetafileWriter produces them. A table of rows pins down the line
 * rules (doubled bars, CRLF, trailing comments, blank lines, numeric sizes) and what entries()
 * holds when loading fails. Further tests show how the results of several record listeners
 * combine. Writer tests check the exact lines and gzip header bytes, refusal of values that would
 * alter the records, and logging when a folder cannot be made.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/updater/bvUPVPNTestPackage.h"
#include "updater/metafiles/bvUPVPNCommands.h"
#include "updater/metafiles/bvUPVPNManifest.h"
#include "updater/metafiles/bvUPVPNMetafileParser.h"
#include "updater/metafiles/bvUPVPNMetafileWriter.h"

using bvUP::VPN::Commands;
using bvUP::VPN::Manifest;
using bvUP::VPN::MetafileParser;
using bvUP::VPN::MetafileWriter;
using bvUPVPNTest::gunzip;
using bvUPVPNTest::writeGzip;

namespace {

// Forty hex digits, the length of a SHA-1 digest, used as the digest field of every record.
const std::string kDigest = "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";

// Brackets each name in file order, so "[a][b c]" shows order and names with spaces, and an empty
// manifest gives "".
std::string names(const Manifest& manifest)
{
    std::string text;
    for (const Manifest::FileEntry& entry : manifest.entries())
        text += "[" + entry.name + "]";
    return text;
}

TEST(Manifest, ReadsRecordsByTheContainerRules)
{
    struct Row
    {
        const char* name;
        std::string text;   // null when no file is written
        bool write;
        bool gzip;
        bool valid;
        std::string entries;  // names in file order
    };
    // A valid record, placed after or before a bad line to show what a failing file leaves in
    // entries().
    const std::string good = "a|1|" + kDigest + "\n";
    const Row rows[] = {
        {"doubled bars are one separator", "a||1|||" + kDigest + "\n", true, true, true, "[a]"},
        {"a leading bar makes four fields", "|a|1|" + kDigest + "\n" + good, true, true, false, "[a]"},
        {"CRLF reads like LF", "# sha1\r\na|1|" + kDigest + "\r\nb c|2|" + kDigest + "\r\n", true, true, true,
         "[a][b c]"},
        {"a record followed by a comment", "a|1|" + kDigest + " # the installer\n", true, true, true, "[a]"},
        {"spaces beside a bar stay in the fields", "a | 1 |" + kDigest + "\n", true, true, false, ""},
        {"only comments and empty lines", "# sha1\n\n   \n# more\n", true, true, true, ""},
        {"empty gzip", "", true, true, false, ""},
        {"missing file", "", false, true, false, ""},
        {"not gzip", good, true, false, false, ""},
        {"a bad second line stays fatal", "# sha1\na|1\n" + good, true, true, false, "[a]"},
        {"a bad last line", good + "a|1\n", true, true, false, "[a]"},
        {"a size that is not a number", "a|x1|" + kDigest + "\n" + good, true, true, false, "[a]"},
        {"a size above 64 bits", "a|18446744073709551616|" + kDigest + "\n", true, true, false, ""},
        {"no line feed at the end", "a|1|" + kDigest, true, true, true, "[a]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvup-manifest");
        const auto path = dir / "Manifest";
        if (row.write && row.gzip)
            writeGzip(path, row.text);
        else if (row.write)
            bvTest::writeFile(path, row.text);
        // load() and isValid() must agree, and entries() is compared even when loading fails.
        Manifest manifest(path.string());
        EXPECT_EQ(row.valid, manifest.load());
        EXPECT_EQ(row.valid, manifest.isValid());
        EXPECT_EQ(row.entries, names(manifest));
    }
}

TEST(Manifest, KeepsEveryRecordOfANameAndLooksUpTheLater)
{
    bvTest::TempDir dir("bvup-manifest");
    // A comment naming SHA256 does not change hashFunction(), which still reports SHA1 below.
    writeGzip(dir / "Manifest", "# SHA256\nx|1|" + kDigest + "\nx|-1|" + kDigest + "\n# md5\n");
    Manifest manifest((dir / "Manifest").string());
    ASSERT_TRUE(manifest.load());
    EXPECT_EQ(bvUP::SHA1, manifest.hashFunction());
    ASSERT_EQ(2u, manifest.entries().size());
    EXPECT_EQ(1u, manifest.entries()[0].size);
    EXPECT_EQ(UINT64_MAX, manifest.entry("x").size) << "\"-\" negates modulo 2^64";
    // An absent name yields an entry with empty name and zero size rather than an error.
    EXPECT_EQ("", manifest.entry("y").name);
    EXPECT_EQ(0u, manifest.entry("y").size);
}

TEST(MetafileParser, ListenerResultsAreCombinedAndSteerTheReading)
{
    bvTest::TempDir dir("bvup-parser");
    writeGzip(dir / "file", "a|b\nstop|here\nc|d\n");
    MetafileParser parser((dir / "file").string());
    std::vector<std::string> seen;
    // Trace: for "a" the first listener fails and the second continues; for "stop" the second
    // returns Stop, so parse reads no further, "c" is never seen, and the end listener gets the
    // same Stop.
    parser.connectRecord([&](const std::vector<std::string>& fields) {
        seen.push_back(fields[0]);
        return fields[0] == "a" ? MetafileParser::ParseFailed : MetafileParser::ParseContinue;
    });
    parser.connectRecord([](const std::vector<std::string>& fields) {
        return fields[0] == "stop" ? MetafileParser::ParseStop : MetafileParser::ParseContinue;
    });
    int ended = -1;
    parser.connectEnd([&](MetafileParser::ParseResult result) { ended = result; });
    EXPECT_EQ(MetafileParser::ParseStop, parser.parse()) << "the failure of line 1 does not carry over";
    EXPECT_EQ(MetafileParser::ParseStop, ended);
    EXPECT_EQ((std::vector<std::string>{"a", "stop"}), seen);
}

TEST(Commands, LowerCasesTheNameOnly)
{
    bvTest::TempDir dir("bvup-commands");
    // Only the name is lower-cased; arguments keep their case, and a line without a bar gives a
    // command with no arguments.
    writeGzip(dir / "Commands", "# commands\nRESTART|UI|Now\nwait\n");
    Commands commands((dir / "Commands").string());
    ASSERT_TRUE(commands.load());
    ASSERT_EQ(2u, commands.commands().size());
    EXPECT_EQ("restart", commands.commands()[0].name);
    EXPECT_EQ((std::vector<std::string>{"UI", "Now"}), commands.commands()[0].arguments);
    EXPECT_EQ("wait", commands.commands()[1].name);
    EXPECT_TRUE(commands.commands()[1].arguments.empty());
}

TEST(MetafileWriter, WritesExactLinesInAPlainGzipStream)
{
    bvTest::TempDir dir("bvup-writer");
    const auto path = dir / "sub" / "IPA";
    MetafileWriter writer(path.string());
    // An endRecord with no fields still writes an empty line, and the pending "k2" is written as
    // its own line before addLine's raw text.
    writer << "key" << "a value";
    writer.endRecord();
    writer.endRecord();
    writer.addComment("note");
    writer << "k2";
    writer.addLine("raw|line");
    ASSERT_TRUE(writer.save());
    EXPECT_EQ("key|a value\n\n# note\n\nk2\nraw|line\n", gunzip(path));
    const std::string bytes = bvTest::readFile(path);
    // The gzip header: ID bytes and the deflate method, a flags byte without FNAME, and a zero
    // modification time.
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(std::string("\x1f\x8b\x08", 3), bytes.substr(0, 3));
    EXPECT_EQ(0, bytes[3] & 0x08) << "no file name";
    EXPECT_EQ(std::string(4, '\0'), bytes.substr(4, 4)) << "modification time 0";

    // Saving with nothing added still writes a gzip stream, one whose content is empty.
    MetafileWriter empty((dir / "empty").string());
    ASSERT_TRUE(empty.save());
    EXPECT_EQ("", gunzip(dir / "empty"));
    EXPECT_FALSE(bvTest::readFile(dir / "empty").empty()) << "a gzip stream of no content";
}

TEST(MetafileWriter, RefusesValuesThatWouldChangeTheRecords)
{
    for (const std::string value : {"a|b", "a#b", "a\nkInstallParameterX|y", "a\rb"}) {
        SCOPED_TRACE(value);
        bvTest::TempDir dir("bvup-writer");
        const auto path = dir / "IPA";
        // Prior content shows that a refused save leaves the old file untouched.
        writeGzip(path, "before\n");
        bvTest::LogCapture log;
        MetafileWriter writer(path.string());
        writer << "kInstallParameterUpdatePackage" << value;
        writer.endRecord();
        EXPECT_FALSE(writer.save());
        EXPECT_EQ("before\n", gunzip(path)) << "the file is untouched";
        EXPECT_EQ(1u, log.find("Refusing to write metafile", "vpn-updater", "ERROR").size()) << log.dump();
    }
}

TEST(MetafileWriter, ReportsAFolderItCannotCreate)
{
    bvTest::TempDir dir("bvup-writer");
    // A regular file where the folder should be makes creating it fail, so save returns false and
    // logs the quoted path.
    bvTest::writeFile(dir / "file", "");
    bvTest::LogCapture log;
    MetafileWriter writer((dir / "file" / "IPA").string());
    writer << "a";
    writer.endRecord();
    EXPECT_FALSE(writer.save());
    const std::string line = "Error trying to create \"" + (dir / "file").string() + "\": ";
    EXPECT_EQ(1u, log.find(line, "vpn-updater", "ERROR").size())
        << log.dump();
}

}  // namespace
