#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/updater/bvUPVPNTestPackage.h"
#include "updater/bvUPVPNUnarchiveTask.h"

namespace fs = boost::filesystem;
using bvUP::VPN::UnarchiveTask;
using bvUP::VPN::UnpackSettings;
using bvUPVPNTest::Package;
using bvUPVPNTest::ZipEntry;
namespace Status = bvUP::VPN::Signals;

namespace {

bvUP::Config completeZip(const std::string& bytes)
{
    bvUP::Config config;
    config.setUrl("https://dl.example/3.9.666.zip");
    config.setNewVersion("3.9.666");
    config.setHash(bvUP::SHA1, bvUPVPNTest::sha1Hex(bytes));
    config.setFileFormat(bvUP::ZIP);
    config.setSizes(bytes.size());
    return config;
}

class Unarchive : public ::testing::Test
{
protected:
    void SetUp() override { bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path()); }

    // Runs one task to its status; -1 when none came in time.
    int unpack(const UnpackSettings& settings = UnpackSettings())
    {
        std::atomic<int> status{-1};
        auto task = boost::make_shared<UnarchiveTask>(datafile);
        task->connectStatusSignal([&](Status::UnarchiveStatusTypes value) { status = value; });
        task->setSettings(settings);
        task->submit();
        bvTest::waitUntil([&] { return status != -1; }, 30000);
        task->interrupt();
        task->join();
        return status;
    }

    bvTest::TempDir root{"bvup-unarchive"};
    bvTest::TempDir cache{"bvup-cache"};
    bvUP::Datafile datafile;
    fs::path unpackFolder = cache / "updater";
};

TEST_F(Unarchive, UnpacksOnlyAPackageWhoseEveryFileMatchesItsManifest)
{
    const Package good;
    const std::string installer = "installer/BVUpdInstaller";
    struct Row
    {
        const char* name;
        std::function<void(Package&)> change;
        int status;
        std::string line;  // an error line of "vpn-updater" holding this, when given
    };
    const Row rows[] = {
        {"a good package", [](Package&) {}, Status::Unpacked, ""},
        {"a file one byte over its size",
         [&](Package& p) {
             p.manifest = p.manifestText();
             p.files[installer] += "x";
         },
         Status::VerificationFailed,
         "File installer/BVUpdInstaller has a mismatched file size. Expected " +
             std::to_string(good.files.at(installer).size()) + " got " +
             std::to_string(good.files.at(installer).size() + 1) + ". Failing verify."},
        {"installer bytes not matching their digest",
         [&](Package& p) {
             p.manifest = p.manifestText();
             p.files[installer].back() = 'X';
         },
         Status::VerificationFailed, "File installer/BVUpdInstaller has a mismatched cryptographic digest."},
        {"a lower-case digest",
         [](Package& p) {
             p.manifest = p.manifestText();
             const std::string digest = bvUPVPNTest::sha1Hex(p.files["Commands"]);
             std::string lower = digest;
             for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             p.manifest.replace(p.manifest.find(digest), digest.size(), lower);
         },
         Status::VerificationFailed, "has a mismatched cryptographic digest"},
        {"no manifest", [](Package& p) { p.withManifest = false; }, Status::ManifestUnreadable, ""},
        {"a manifest with a bad record", [](Package& p) { p.manifest = "a|1\n" + p.manifestText(); },
         Status::ManifestUnreadable, ""},
        {"an unlisted extra file", [](Package& p) { p.extra.push_back({"update/installer/helper.so", "x"}); },
         Status::VerificationFailed, "File installer/helper.so is not listed in Manifest. Failing verify."},
        {"the signature not listed",
         [&](Package& p) {
             Package listed = p;
             listed.files.erase("installer/BVUpdInstaller.sig");
             p.manifest = listed.manifestText();
         },
         Status::VerificationFailed, "Manifest does not list installer/BVUpdInstaller.sig. Failing verify."},
        {"an entry naming a folder",
         [](Package& p) { p.manifest = p.manifestText() + "installer|0|" + bvUPVPNTest::sha1Hex("") + "\n"; },
         Status::VerificationFailed, "File installer in manifest refers to a directory at"},
        {"an entry leaving the update folder",
         [](Package& p) {
             p.manifest = p.manifestText() + "../update-package.zip|0|" + bvUPVPNTest::sha1Hex("") + "\n";
         },
         Status::VerificationFailed, "in manifest is outside"},
        {"an entry that is missing", [](Package& p) { p.manifest = p.manifestText() + "gone|0|X\n"; },
         Status::VerificationFailed, "File gone listed in Manifest does not exist at"},
        {"an entry \"../escape\"", [](Package& p) { p.extra.push_back({"../escape", "x"}); }, Status::UnzipFailed,
         "entry name leaves the folder: ../escape"},
        {"an entry \"/abs/x\"", [&](Package& p) { p.extra.push_back({(root / "abs").string(), "x"}); },
         Status::UnzipFailed, "entry name leaves the folder"},
        {"a backslash", [](Package& p) { p.extra.push_back({"update\\..\\..\\escape", "x"}); }, Status::UnzipFailed,
         "entry name leaves the folder"},
        {"a link", [&](Package& p) { p.extra.push_back({"update/link", (root / "escape").string(), S_IFLNK | 0777}); },
         Status::UnzipFailed, "entry is neither file nor folder: update/link"},
        {"a device", [](Package& p) { p.extra.push_back({"update/dev", "", S_IFCHR | 0666}); }, Status::UnzipFailed,
         "entry is neither file nor folder"},
        {"a duplicate name", [](Package& p) { p.extra.push_back({"update/Commands", "x"}); }, Status::UnzipFailed,
         "duplicate entry: update/Commands"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(unpackFolder);
        Package package = good;
        row.change(package);
        const std::string zip = package.zip();
        ASSERT_FALSE(zip.empty());
        ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
        ASSERT_TRUE(datafile.writeData(zip));
        bvTest::LogCapture log;
        EXPECT_EQ(row.status, unpack()) << log.dump();
        if (!row.line.empty())
            EXPECT_EQ(1u, log.find(row.line, "vpn-updater", "ERROR").size()) << log.dump();
        EXPECT_FALSE(fs::exists(root / "escape"));
        EXPECT_FALSE(fs::exists(root / "abs"));
        EXPECT_FALSE(fs::exists(cache / "escape"));
        if (row.status == Status::UnzipFailed)
            EXPECT_FALSE(fs::exists(unpackFolder / "update")) << "nothing is unpacked";
        if (row.status == Status::Unpacked) {
            EXPECT_EQ(good.files.at(installer), bvTest::readFile(unpackFolder / "update" / installer));
            EXPECT_EQ(zip, bvTest::readFile(unpackFolder / "update-package.zip"));
            EXPECT_EQ(fs::owner_all, fs::status(unpackFolder).permissions());
        }
    }
}

TEST_F(Unarchive, RefusesWhatIsNotACompleteUntouchedZipDownload)
{
    const std::string zip = Package().zip();
    struct Row
    {
        const char* name;
        std::function<void(bvUP::Config&)> changeRecord;
        std::string stored;
        int status;
    };
    const Row rows[] = {
        {"an ISO record", [](bvUP::Config& c) { c.setFileFormat(bvUP::ISO); }, zip, Status::NothingToUnpack},
        {"an incomplete download", [](bvUP::Config& c) { c.setDownloadedSize(c.totalSize() - 1); }, zip,
         Status::NothingToUnpack},
        {"stored bytes altered after the download", [](bvUP::Config&) {}, zip.substr(0, zip.size() - 1) + "X",
         Status::VerificationFailed},
        {"a corrupt zip",
         [](bvUP::Config& c) {
             const std::string junk = "PK\x03\x04 this is not an archive";
             c.setHash(bvUP::SHA1, bvUPVPNTest::sha1Hex(junk));
         },
         "PK\x03\x04 this is not an archive", Status::UnzipFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(unpackFolder);
        bvUP::Config config = completeZip(zip);
        row.changeRecord(config);
        ASSERT_TRUE(datafile.writeConfig(config));
        ASSERT_TRUE(datafile.writeData(row.stored));
        EXPECT_EQ(row.status, unpack());
        if (row.status != Status::UnzipFailed)
            EXPECT_FALSE(fs::exists(unpackFolder)) << "no file is touched";
    }

    bvUP::Datafile empty;
    fs::remove_all(unpackFolder);
    datafile = empty;
    EXPECT_EQ(Status::NothingToUnpack, unpack()) << "no record at all";
}

TEST_F(Unarchive, BoundsTheUnpackProgram)
{
    const std::string zip = Package().zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));

    UnpackSettings capped;
    capped.maxUnpackedBytes = 16;
    bvTest::LogCapture log;
    EXPECT_EQ(Status::UnzipFailed, unpack(capped));
    EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "unpacked size above 16 bytes")) << log.dump();

    // A program that hangs is killed after the time limit.
    const fs::path hanging = root / "hanging-unzip";
    bvTest::writeFile(hanging, "#!/bin/sh\nexec sleep 60\n");
    ::chmod(hanging.c_str(), 0755);
    UnpackSettings slow;
    slow.unzipProgram = hanging.string();
    slow.timeLimitSeconds = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Status::UnzipFailed, unpack(slow));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "The unpack program ran longer than 1 s; stopping it."));

    // What a program leaves besides files and folders is refused afterwards.
    const fs::path linking = root / "linking-unzip";
    bvTest::writeFile(linking, "#!/bin/sh\nmkdir -p \"$5/update\" && ln -s /etc \"$5/update/etc\"\n");
    ::chmod(linking.c_str(), 0755);
    UnpackSettings links;
    links.unzipProgram = linking.string();
    EXPECT_EQ(Status::VerificationFailed, unpack(links));
    EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "not a plain file or folder"));
}

TEST_F(Unarchive, UnpacksOverAnEarlierUnpack)
{
    Package package;
    std::string zip = package.zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    ASSERT_EQ(Status::Unpacked, unpack());
    package.files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 1\n";
    zip = package.zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    EXPECT_EQ(Status::Unpacked, unpack());
    EXPECT_EQ("#!/bin/sh\nexit 1\n", bvTest::readFile(unpackFolder / "update" / "installer" / "BVUpdInstaller"));
}

}  // namespace
