/*
 * Pins down how an update Config becomes its stored text document and back. sampleConfig fills
 * every field, documentOf serializes through serializeConfig and readDocument parses through
 * deserializeConfig, so most tests build a Config, round-trip it and compare the result. Further
 * tests cover the exact text layout, documents missing the two trailing extension blocks, how byte
 * counts held in doubles are converted, when a download counts as complete, and the text forms of
 * the enumerations.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/update_framework/bvUPConfig.h"

namespace {

using bvUP::Config;

// 18446744073709551615; the tests expect it wherever a length is unknown, or a double is too
// large, NaN or infinite.
const std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

Config sampleConfig()
{
    Config config;
    config.setCurrentVersion("3.9.665");
    config.setNewVersion("4.0.0");
    config.setPriority(bvUP::Required);
    config.setReason(bvUP::Security);
    config.setUrl("https://dl.example/p.zip");
    config.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    config.setFileFormat(bvUP::ZIP);
    // The golden text below shows three equal size lines, so setSizes gives one value to all three
    // counts.
    config.setSizes(1048576);
    config.setPassNewVersion(false);
    return config;
}

std::string documentOf(const Config& config)
{
    bvCOR::Buffer bytes;
    // EXPECT rather than ASSERT: after a failed serialization the bytes written so far are still
    // returned and the test carries on.
    EXPECT_TRUE(bvUP::serializeConfig(config, bytes));
    return std::string(bytes.begin(), bytes.end());
}

bvUP::ConfigPtr readDocument(const std::string& text)
{
    bvUP::ConfigPtr config;
    // The pointer stays null when parsing fails; callers check it with ASSERT_TRUE.
    EXPECT_TRUE(bvUP::deserializeConfig(text.data(), text.data() + text.size(), config)) << text;
    return config;
}

// The stored form is what earlier and later clients read: it must not drift.
TEST(UpdateConfig, DocumentMatchesTheStoredForm)
{
    // In the first ext block come the channel (empty here) and the reason; the last ext block
    // holds the pass-new-version flag as 0 or 1.
    const char* const golden = R"(msg com.brevanto.update.Config
{
"" 1
sub
{
sub
{
"" 3.9.665
"" 4.0.0
"" required
ext
{
"" ""
"" security
}
}
sub
{
"" https://dl.example/p.zip
"" SHA1
"" DA39A3EE5E6B4B0D3255BFEF95601890AFD80709
"" ZIP
}
sub
{
"" 1048576
"" 1048576
"" 1048576
}
ext
{
"" 0
}
}
}
)";
    EXPECT_EQ(golden, documentOf(sampleConfig()));
}

TEST(UpdateConfig, EveryFieldSurvivesTheDocument)
{
    Config config = sampleConfig();
    config.setChannel("beta");
    config.setPriority(bvUP::Forced);
    config.setReason(bvUP::Bugfix);
    config.setSizes(123);
    // 1 << 53 = 9007199254740992 and one less must both come back exactly.
    config.setTotalSize(std::uint64_t(1) << 53);
    config.setDownloadedSize((std::uint64_t(1) << 53) - 1);
    config.setPassNewVersion(true);
    const bvUP::ConfigPtr read = readDocument(documentOf(config));
    ASSERT_TRUE(read);
    EXPECT_EQ(config, *read);

    const bvUP::ConfigPtr empty = readDocument(documentOf(Config()));
    ASSERT_TRUE(empty);
    EXPECT_EQ(Config(), *empty);
}

TEST(UpdateConfig, AnUnknownLengthStaysUnknownInTheDocument)
{
    Config config = sampleConfig();
    // A negative length means unknown and is kept as the largest count, so the download can never
    // count as complete.
    config.setTotalSize(-1.0);
    EXPECT_EQ(kLargest, config.totalSize());
    const bvUP::ConfigPtr read = readDocument(documentOf(config));
    ASSERT_TRUE(read);
    EXPECT_EQ(kLargest, read->totalSize());
    EXPECT_FALSE(read->isDownloadComplete());
}

// Records written before the extensions existed, and texts of any case.
TEST(UpdateConfig, ReadsDocumentsWithoutExtensions)
{
    Config config = sampleConfig();
    config.setChannel("beta");
    config.setPriority(bvUP::Forced);
    config.setPassNewVersion(true);
    const std::string full = documentOf(config);
    // The exact text of each block for this config; erasing it leaves a document without that
    // extension.
    const std::string channelExtension = "ext\n{\n\"\" beta\n\"\" security\n}\n";
    const std::string flagExtension = "ext\n{\n\"\" 1\n}\n";
    struct Row
    {
        const char* name;
        std::vector<std::string> dropped;
        std::string channel;
        bvUP::Reason reason;
        bool passNewVersion;
    };
    // A missing block falls back to defaults: an empty channel with NoReason, or a false flag.
    const Row rows[] = {
        {"both", {channelExtension, flagExtension}, "", bvUP::NoReason, false},
        {"channel and reason", {channelExtension}, "", bvUP::NoReason, true},
        {"flag", {flagExtension}, "beta", bvUP::Security, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = full;
        for (const std::string& extension : row.dropped) {
            ASSERT_NE(std::string::npos, text.find(extension)) << text;
            text.erase(text.find(extension), extension.size());
        }
        const bvUP::ConfigPtr read = readDocument(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(row.channel, read->channel());
        EXPECT_EQ(row.reason, read->reason());
        EXPECT_EQ(row.passNewVersion, read->passNewVersion());
        // The other fields stay as they were written.
        EXPECT_EQ(bvUP::Forced, read->priority());
        EXPECT_EQ("https://dl.example/p.zip", read->url());
        EXPECT_EQ(1048576u, read->downloadedSize());
    }
}

TEST(UpdateConfig, DocumentsWithoutTheConfigurationGiveNone)
{
    bvUP::ConfigPtr config;
    const std::string other = "not a document";
    EXPECT_FALSE(bvUP::deserializeConfig(other.data(), other.data() + other.size(), config));
    EXPECT_FALSE(config);
}

TEST(UpdateConfig, CompletenessNeedsAValidOfferAndEqualNonZeroCounts)
{
    struct Row
    {
        const char* name;
        bool valid;
        std::uint64_t total, downloaded;
        bool complete;
    };
    // A total of 0 means nothing was announced, so even 0 of 0 is not complete; the largest total
    // is unknown and never complete.
    const Row rows[] = {
        {"equal counts", true, 10, 10, true},          {"nothing announced", true, 0, 0, false},
        {"short", true, 10, 9, false},                 {"unknown length", true, kLargest, 10, false},
        {"not an offer", false, 10, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Config config = row.valid ? sampleConfig() : Config();
        config.setTotalSize(row.total);
        config.setDownloadedSize(row.downloaded);
        EXPECT_EQ(row.complete, config.isDownloadComplete());
    }
}

TEST(UpdateConfig, ByteCountsConvertByExplicitRules)
{
    struct Row
    {
        double value;
        std::uint64_t announced;  // setTotalSize(double)
        std::uint64_t stored;     // a count read back from a document
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The two conversions differ on fractions and negatives: 1.2 is announced as 2 but stored as
    // 1, -1 announces unknown (the largest count) but stores 0, and -0.5 gives 0 in both. 2^64,
    // NaN and infinity give the largest count in both.
    const Row rows[] = {
        {0, 0, 0},
        {1.2, 2, 1},
        {9007199254740992.0, 9007199254740992u, 9007199254740992u},
        {-1, kLargest, 0},
        {-0.5, 0, 0},
        {18446744073709551616.0, kLargest, kLargest},
        {nan, kLargest, kLargest},
        {infinity, kLargest, kLargest},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        Config config;
        config.setTotalSize(row.value);
        EXPECT_EQ(row.announced, config.totalSize());
        EXPECT_EQ(row.stored, bvUP::byteCountFromDouble(row.value));
    }
}

TEST(UpdateConfig, EnumerationTexts)
{
    // Out-of-range values fall back to one text each: "normal", "ISO" and "no reason".
    EXPECT_STREQ("normal", bvUP::priorityToString(static_cast<bvUP::Priority>(7)));
    EXPECT_STREQ("ISO", bvUP::fileFormatToString(static_cast<bvUP::FileFormat>(7)));
    EXPECT_STREQ("no reason", bvUP::reasonToString(static_cast<bvUP::Reason>(7)));
    // Parsing ignores case: "zip", "Forced" and "FEATURE" all match their values.
    EXPECT_EQ(bvUP::ZIP, bvUP::stringToFileFormat("zip"));
    EXPECT_EQ(bvUP::Forced, bvUP::stringToPriority("Forced"));
    EXPECT_EQ(bvUP::Feature, bvUP::stringToReason("FEATURE"));
    EXPECT_EQ(bvUP::NoReason, bvUP::stringToReason("no reason"));
}

}  // namespace
