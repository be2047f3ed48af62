/*
 * Tests the update record file, Datafile, in its two kinds. The file kind keeps a config record at
 * offset 0 and a package record at kPackageOffset, both in one zero-filled file inside its folder.
 * The memory kind keeps both records in memory, and copies of one Datafile share them. The fixture
 * points a file-kind Datafile at a "cache" folder under a temporary directory, and the first test
 * shows that folder and file appear only once the datafile is used. Tests write through
 * writeConfig and writeData, then either read back through the same object or inspect the raw
 * bytes with fileBytes.
 */
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvUP::Config;
using bvUP::Datafile;

// The package record (the "UISO" tag, a four-byte length, then the body) starts this many bytes
// into the file, so the config record has the 524288 bytes before it.
const size_t kPackageOffset = 524288;

// Builds an offer that differs only by URL, so two calls with the same URL compare equal; tests
// use this to prove that a failed read left a config untouched.
Config offer(const std::string& url)
{
    Config config;
    config.setUrl(url);
    config.setNewVersion("4.0.0");
    config.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    return config;
}

// Returns an empty string instead of throwing when the file is too short, so a truncated file
// fails the comparison rather than aborting the test. For example, with size 10, offset 8 and
// count 4, 10 < 12 gives "".
std::string bytesAt(const std::string& file, size_t offset, size_t count)
{
    return file.size() < offset + count ? std::string() : file.substr(offset, count);
}

class UpdateRecordFile : public ::testing::Test
{
protected:
    bvTest::TempDir dir{"bvup-datafile"};
    fs::path folder = dir / "cache";  // made by the record file
    // Declared after folder because members are built in declaration order, so the datafile
    // receives the path already set.
    Datafile datafile{Datafile::FileKind, folder};

    // Reads the whole record file so tests can check tags and lengths at fixed offsets.
    std::string fileBytes() const { return bvTest::readFile(folder / "Update.1"); }
};

TEST_F(UpdateRecordFile, AFreshFileIsZeroesWithoutRecords)
{
    Config config = offer("https://dl.example/p.zip");
    // With no record stored, readConfig returns false and must not reset or alter the config it
    // was given.
    EXPECT_FALSE(datafile.readConfig(config));
    EXPECT_EQ(offer("https://dl.example/p.zip"), config);  // untouched
    bvCOR::Buffer data{'x'};
    EXPECT_FALSE(datafile.readData(data));

    const std::string bytes = fileBytes();
    // The fresh file already has its full size of 184549376 bytes (176 × 1048576), all of them
    // zero, so a record of length zero and "no record" look alike until a tag is written.
    EXPECT_EQ(184549376u, bytes.size());
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; }));

    // The file must be readable and writable only by its owner, and the folder open only to its
    // owner; the mask 07777 drops the file-type bits from st_mode.
    struct stat st;
    ASSERT_EQ(0, ::stat((folder / "Update.1").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    ASSERT_EQ(0, ::stat(folder.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777);
}

TEST_F(UpdateRecordFile, RecordsLieAtTheirOffsetsWithBigEndianLengths)
{
    const Config config = offer("https://dl.example/p.zip");
    ASSERT_TRUE(datafile.writeConfig(config));
    ASSERT_TRUE(datafile.writeData(std::string("0123456789")));

    const std::string bytes = fileBytes();
    EXPECT_EQ("UCFG", bytesAt(bytes, 0, 4));
    EXPECT_EQ("UISO", bytesAt(bytes, kPackageOffset, 4));
    // Lengths are big-endian, so 10 bytes is stored as 00 00 00 0A right after the tag.
    EXPECT_EQ(std::string("\x00\x00\x00\x0A", 4), bytesAt(bytes, kPackageOffset + 4, 4));
    EXPECT_EQ("0123456789", bytesAt(bytes, kPackageOffset + 8, 10));
    bvCOR::Buffer document;
    ASSERT_TRUE(bvUP::serializeConfig(config, document));
    const std::string length = bytesAt(bytes, 4, 4);
    ASSERT_EQ(4u, length.size());
    // Only the low two length bytes are combined here, and the upper two are not compared.
    EXPECT_EQ(document.size(), (size_t(static_cast<unsigned char>(length[2])) << 8) | static_cast<unsigned char>(length[3]));
    EXPECT_EQ(std::string(document.begin(), document.end()), bytesAt(bytes, 8, document.size()));

    Config read;
    ASSERT_TRUE(datafile.readConfig(read));
    EXPECT_EQ(config, read);
    bvCOR::Buffer data;
    ASSERT_TRUE(datafile.readData(data));
    EXPECT_EQ(std::string("0123456789"), std::string(data.begin(), data.end()));
    EXPECT_EQ(folder / "Update.1", datafile.filename());
}

TEST_F(UpdateRecordFile, ShorterRecordsReplaceLongerOnes)
{
    // Writes a long record and then a shorter one. The reader must stop at the stored length, not
    // at the stale tail the longer record left behind it.
    ASSERT_TRUE(datafile.writeConfig(offer("https://dl.example/a/very/long/path/to/the/package.zip")));
    const Config shorter = offer("https://d.example/p");
    ASSERT_TRUE(datafile.writeConfig(shorter));
    Config read;
    ASSERT_TRUE(datafile.readConfig(read));
    EXPECT_EQ(shorter, read);

    ASSERT_TRUE(datafile.writeData(std::string(1000, 'a')));
    // An empty buffer is a valid record of length zero; reading it succeeds and clears the preset
    // 'x'.
    ASSERT_TRUE(datafile.writeData(bvCOR::Buffer()));
    bvCOR::Buffer data{'x'};
    ASSERT_TRUE(datafile.readData(data));
    EXPECT_TRUE(data.empty());
}

// Damage in the file is refused before anything is allocated or parsed.
TEST_F(UpdateRecordFile, RefusesRecordsTheFileCannotHold)
{
    // Stores a real package record first, then damages both headers in place.
    ASSERT_TRUE(datafile.writeData(std::string("package")));
    {
        std::fstream file((folder / "Update.1").string(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(kPackageOffset + 4);
        // This package length is larger than the whole 184549376-byte file, so readData must
        // return false.
        file.write("\xFF\xFF\xFF\xF0", 4);  // beyond the end of the file
        file.seekp(0);
        // A config tag with length 5 followed by five bytes that are not a config document;
        // readConfig must fail and leave the passed config as it was.
        file.write("UCFG\x00\x00\x00\x05junk!", 13);
    }
    bvCOR::Buffer data;
    EXPECT_FALSE(datafile.readData(data));
    Config config = offer("https://dl.example/p.zip");
    EXPECT_FALSE(datafile.readConfig(config));
    EXPECT_EQ(offer("https://dl.example/p.zip"), config);

    // A 600000-byte URL makes the serialized config larger than the 524288 bytes before the
    // package record, so writeConfig fails and logs exactly one error.
    Config huge = offer("https://dl.example/" + std::string(600000, 'p'));
    bvTest::LogCapture log;
    EXPECT_FALSE(datafile.writeConfig(huge));
    EXPECT_EQ(1u, log.count("updater", "ERROR", "does not fit the update file")) << log.dump();
}

TEST_F(UpdateRecordFile, ThreadsMeetingAMissingFileLoseNoRecord)
{
    // Each round uses a fresh folder, so both threads start with the file missing and race to
    // create it.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const fs::path roundFolder = dir / ("round" + std::to_string(round));
        // The write methods are callable through a const Datafile.
        const Datafile shared(Datafile::FileKind, roundFolder);
        const Config config = offer("https://dl.example/" + std::to_string(round));
        std::atomic<int> ready{0};
        std::atomic<bool> configWritten{false}, dataWritten{false};
        // Each writer counts itself ready and spins until both are, so the two writes begin at
        // nearly the same moment.
        std::thread writer1([&] {
            ++ready;
            while (ready < 2) {}
            configWritten = shared.writeConfig(config);
        });
        std::thread writer2([&] {
            ++ready;
            while (ready < 2) {}
            dataWritten = shared.writeData(std::string("package bytes"));
        });
        writer1.join();
        writer2.join();
        EXPECT_TRUE(configWritten);
        EXPECT_TRUE(dataWritten);
        Config read;
        // Both records must survive the race: whichever thread creates the file must not wipe the
        // record the other one wrote.
        EXPECT_TRUE(shared.readConfig(read));
        EXPECT_EQ(config, read);
        bvCOR::Buffer data;
        EXPECT_TRUE(shared.readData(data));
        EXPECT_EQ(std::string("package bytes"), std::string(data.begin(), data.end()));
    }
}

TEST(UpdateRecordMemory, KeepsRecordsInMemory)
{
    // A default-constructed Datafile is of the memory kind, as the kind() check below confirms.
    const Datafile memory;
    Config config = offer("https://dl.example/p.zip");
    // Unlike the file kind, reading an empty memory datafile succeeds and resets its outputs: the
    // config becomes Config() and the data becomes empty.
    ASSERT_TRUE(memory.readConfig(config));
    EXPECT_EQ(Config(), config);
    bvCOR::Buffer data{'x'};
    ASSERT_TRUE(memory.readData(data));
    EXPECT_TRUE(data.empty());

    ASSERT_TRUE(memory.writeConfig(offer("https://dl.example/p.zip")));
    ASSERT_TRUE(memory.writeData(std::string("abc")));
    const Datafile copy = memory;  // copies share the records
    ASSERT_TRUE(copy.readConfig(config));
    EXPECT_EQ(offer("https://dl.example/p.zip"), config);
    ASSERT_TRUE(copy.readData(data));
    EXPECT_EQ(std::string("abc"), std::string(data.begin(), data.end()));

    bvTest::LogCapture log;
    // Asking a memory datafile for its filename gives an empty path and logs one error with
    // exactly this text.
    EXPECT_TRUE(memory.filename().empty());
    EXPECT_EQ(Datafile::MemoryKind, memory.kind());
    EXPECT_EQ(1u, log.count("updater", "ERROR", "Memory datafils do not have filenames.")) << log.dump();
}

}  // namespace
