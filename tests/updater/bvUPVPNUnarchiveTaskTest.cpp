/*
 * Tests UnarchiveTask on a Datafile holding a download record and the downloaded bytes. Each case
 * runs one task through unpack() and checks the status signal, the "vpn-updater" error lines and
 * what lands in the cache's "updater" folder. The fixture points the cache and resource paths at
 * temporary folders and ships packageKey()'s public half as the client's key, so an unchanged
 * Package verifies. Most tests are tables of rows: each row starts from a removed unpack folder,
 * changes a good package or record in one way, and checks the result and that nothing is written
 * outside.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestEnvironment.h"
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

// The hash is the SHA-1 of exactly these bytes, so storing other bytes under this record fails
// verification. setSizes gives the full size; the incomplete-download row lowers the downloaded
// size below the total.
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
    void SetUp() override
    {
        // Runs before each test, so every test gets fresh cache and resource folders.
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
        // The client's own key, where it ships it.
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationResourcePath, resources.path());
        bvUPVPNTest::writePackageKey(resources / "update-key.pem");
    }

    // Runs one task to its status; -1 when none came in time.
    int unpack(const UnpackSettings& settings = UnpackSettings())
    {
        // -1 is the "no status yet" value; the test thread polls the value while the task sets it,
        // hence atomic.
        std::atomic<int> status{-1};
        auto task = boost::make_shared<UnarchiveTask>(datafile);
        task->connectStatusSignal([&](Status::UnarchiveStatusTypes value) { status = value; });
        task->setSettings(settings);
        task->submit();
        // The wait's result is ignored: a timeout shows up as -1 being returned.
        bvTest::waitUntil([&] { return status != -1; }, 30000);
        // The task is stopped and joined before `status`, which the handler captures by reference,
        // goes out of scope.
        task->interrupt();
        task->join();
        return status;
    }

    // A folder outside the cache that escape attempts aim at; the tables check nothing appears in
    // it.
    bvTest::TempDir root{"bvup-unarchive"};
    bvTest::TempDir cache{"bvup-cache"};
    bvTest::TempDir resources{"bvup-resources"};
    bvUP::Datafile datafile;
    // Computed from `cache` when the fixture is built; every test expects the unpack here.
    fs::path unpackFolder = cache / "updater";
};

// A Unicode-path extra field (0x7075) naming `name` for an entry called `plain`.
std::string unicodePathField(const std::string& plain, const std::string& name)
{
    // The CRC is of the plain entry name, so the field is tied to that entry.
    const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(plain.data()), static_cast<uInt>(plain.size()));
    // The length is 5 plus the name, low byte first: "../../../escape" is 15 bytes, giving 20,
    // i.e. '\x14' then '\x00'.
    std::string field = {'\x75', '\x70', static_cast<char>((5 + name.size()) & 0xFF),
                         static_cast<char>((5 + name.size()) >> 8), '\x01'};
    // The CRC's four bytes follow, lowest first.
    for (int i = 0; i < 4; ++i) field += static_cast<char>((crc >> (8 * i)) & 0xFF);
    return field + name;
}

TEST_F(Unarchive, UnpacksOnlyASignedPackageWhoseEveryFileMatchesItsManifest)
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
    // `line` is matched against error lines; an empty `line` checks only the status.
    const Row rows[] = {
        {"a good package", [](Package&) {}, Status::Unpacked, ""},
        {"the installer changed after signing",
         [&](Package& p) {
             // The manifest is frozen before the change, so the signature still covers the
             // original installer.
             p.manifest = p.manifestText();
             p.files[installer] += "x";
         },
         Status::VerificationFailed, "installer/BVUpdInstaller is not the file the manifest lists"},
        {"the monitor changed after signing",
         [](Package& p) {
             p.manifest = p.manifestText();
             // Replacing the last byte keeps the size equal, so only the content differs from the
             // manifest.
             p.files["installer/BVUpdMonitor"].back() = 'X';
         },
         Status::VerificationFailed, "installer/BVUpdMonitor is not the file the manifest lists"},
        {"the manifest changed after signing",
         [](Package& p) {
             // The signature is made over a manifest without the monitor, while the archive
             // carries the full manifest.
             Package signedOne = p;
             signedOne.files.erase("installer/BVUpdMonitor");
             // A SignedPackage with no files, used only to sign at the package's version.
             p.signature = bvPKGTest::SignedPackage{{}, p.version}.signatureText(bvUPVPNTest::packageKey(),
                                                                                signedOne.manifestText());
         },
         Status::VerificationFailed, "the package's signature does not verify"},
        {"signed with another key",
         [](Package& p) {
             // A freshly created key, different from packageKey().
             const bvPKGTest::TestKey other;
             p.signature = bvPKGTest::SignedPackage{{}, p.version}.signatureText(other, p.manifestText());
         },
         Status::VerificationFailed, "the package's signature does not verify"},
        {"no manifest or signature", [](Package& p) { p.withManifest = false; }, Status::VerificationFailed,
         "the package has no manifest or no signature"},
        {"an unlisted extra file", [](Package& p) { p.extra.push_back({"update/installer/helper.so", "x"}); },
         Status::VerificationFailed, "installer/helper.so is not listed in the manifest"},
        {"an entry \"../escape\"", [](Package& p) { p.extra.push_back({"../escape", "x"}); }, Status::UnzipFailed,
         "entry name is not a plain relative name: ../escape"},
        {"an entry \"/abs/x\"", [&](Package& p) { p.extra.push_back({(root / "abs").string(), "x"}); },
         Status::UnzipFailed, "entry name is not a plain relative name"},
        {"a backslash", [](Package& p) { p.extra.push_back({"update\\..\\..\\escape", "x"}); }, Status::UnzipFailed,
         "entry name is not a plain relative name"},
        {"an entry outside the update folder", [](Package& p) { p.extra.push_back({"elsewhere/x", "x"}); },
         Status::UnzipFailed, "entry outside the update folder: elsewhere/x"},
        {"a link", [&](Package& p) { p.extra.push_back({"update/link", (root / "escape").string(), S_IFLNK | 0777}); },
         Status::UnzipFailed, "entry is neither file nor folder: update/link"},
        {"a link from a FAT host",
         [&](Package& p) { p.extra.push_back({"update/link", (root / "escape").string(), S_IFLNK | 0777, 0}); },
         Status::UnzipFailed, "entry is neither file nor folder: update/link"},
        {"a device", [](Package& p) { p.extra.push_back({"update/dev", "", S_IFCHR | 0666}); }, Status::UnzipFailed,
         "entry is neither file nor folder"},
        {"a duplicate name", [](Package& p) { p.extra.push_back({"update/Commands", "x"}); }, Status::UnzipFailed,
         "cannot create Commands"},
        {"a Unicode-path field renaming an entry",
         [](Package& p) {
             p.extra.push_back(
                 {"update/x", "x", S_IFREG | 0644, 3, unicodePathField("update/x", "../../../escape")});
         },
         Status::UnzipFailed, "Unicode-path field names something else than update/x"},
        {"an entry larger than it declares",
         [](Package& p) { p.extra.push_back({"update/big", std::string(1 << 20, 'b'), S_IFREG | 0644, 3, "", 1000}); },
         Status::UnzipFailed, "entry does not match its declared size and CRC: update/big"},
        {"an entry smaller than it declares",
         [](Package& p) { p.extra.push_back({"update/small", "small", S_IFREG | 0644, 3, "", 1000}); },
         Status::UnzipFailed, "small"},
    };
    // Rows run in order against one fixture, so each row must start from the state made below.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes what an earlier row unpacked, so a row's result cannot come from leftovers.
        fs::remove_all(unpackFolder);
        // Each row changes its own copy of the good package.
        Package package = good;
        row.change(package);
        const std::string zip = package.zip();
        ASSERT_FALSE(zip.empty());
        ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
        ASSERT_TRUE(datafile.writeData(zip));
        bvTest::LogCapture log;
        EXPECT_EQ(row.status, unpack()) << log.dump();
        if (!row.line.empty()) {
            // Exactly one matching error line, not merely some line.
            EXPECT_EQ(1u, log.find(row.line, "vpn-updater", "ERROR").size()) << log.dump();
        }
        // No row may write outside the cache, even rows built to try.
        EXPECT_FALSE(fs::exists(root / "escape"));
        EXPECT_FALSE(fs::exists(root / "abs"));
        EXPECT_FALSE(fs::exists(cache / "escape"));
        if (row.status != Status::Unpacked) {
            // A failed unpack leaves no "update" folder, so nothing unverified can be run.
            EXPECT_FALSE(fs::exists(unpackFolder / "update")) << "nothing unchecked is left to run";
        }
        if (row.status == Status::Unpacked) {
            EXPECT_EQ(good.files.at(installer), bvTest::readFile(unpackFolder / "update" / installer));
            // Unpacked as 0700 although the archive entry said 0755.
            EXPECT_EQ(0700, fs::status(unpackFolder / "update" / installer).permissions() & 0777);
            // The verified archive is kept beside the unpacked files.
            EXPECT_EQ(zip, bvTest::readFile(unpackFolder / "update-package.zip"));
            EXPECT_EQ(fs::owner_all, fs::status(unpackFolder).permissions());
        }
    }
}

TEST_F(Unarchive, RefusesWhatIsNotACompleteUntouchedZipDownload)
{
    // Built once; each row changes the record or the stored bytes instead.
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
             // The hash is made to match the junk so it passes the hash check and fails only at
             // unzipping.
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
        // Rows refused before unzipping must not even create the unpack folder.
        if (row.status != Status::UnzipFailed) {
            EXPECT_FALSE(fs::exists(unpackFolder)) << "no file is touched";
        }
    }

    // A default Datafile has no record at all.
    bvUP::Datafile empty;
    fs::remove_all(unpackFolder);
    datafile = empty;
    EXPECT_EQ(Status::NothingToUnpack, unpack()) << "no record at all";
}

TEST_F(Unarchive, CountsTheBytesReallyWrittenAgainstTheLimit)
{
    // Every entry is truthful; together they are over the limit.
    Package package;
    package.extra.push_back({"update/big", std::string(64 * 1024, 'b')});
    const std::string zip = package.zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));

    // 16 KiB is below the package's 64 KiB entry, so the total written crosses the limit while
    // every entry stays truthful about its size.
    UnpackSettings capped;
    capped.maxUnpackedBytes = 16 * 1024;
    bvTest::LogCapture log;
    EXPECT_EQ(Status::UnzipFailed, unpack(capped));
    EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "unpacked size above 16384 bytes")) << log.dump();
    EXPECT_FALSE(fs::exists(unpackFolder / "update"));
}

TEST_F(Unarchive, UnpacksIntoAnEmptiedFolderNeverThroughWhatWasLeftThere)
{
    // A link left where the package goes, and one inside it, point outside.
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    fs::create_directories(unpackFolder);
    // A link to `outside` sits where the package goes before the unpack starts.
    fs::create_symlink(outside, unpackFolder / "update");
    const std::string zip = Package().zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    EXPECT_EQ(Status::Unpacked, unpack());
    // The link was not followed: nothing was written into `outside`.
    EXPECT_TRUE(fs::is_empty(outside));
    // symlink_status does not follow links, so this proves the link was replaced by a real folder.
    EXPECT_EQ(fs::directory_file, fs::symlink_status(unpackFolder / "update").type());
}

// The script in the tree makes packages the client takes with the key it made.
TEST_F(Unarchive, ThePackageScriptMakesAPackageTheClientAccepts)
{
    // The script needs both tools; without them the test is skipped rather than failed.
    if (::access("/usr/bin/python3", X_OK) != 0 || ::access("/usr/bin/openssl", X_OK) != 0)
        GTEST_SKIP() << "needs /usr/bin/python3 and /usr/bin/openssl";
    const fs::path files = root / "files";
    fs::create_directories(files / "installer");
    bvTest::writeFile(files / "installer" / "BVUpdInstaller", "#!/bin/sh\nexit 0\n");
    ::chmod((files / "installer" / "BVUpdInstaller").c_str(), 0755);
    bvTest::writeFile(files / "Commands", "");
    const fs::path zipFile = root / "package.zip";
    // The script's output is discarded; only its exit status matters.
    const std::string command = std::string("/usr/bin/python3 ") + BV_SOURCE_DIR +
                                "/scripts/make-update-package.py " + files.string() + " 3.9.700 " + zipFile.string() +
                                " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    const std::string zip = bvTest::readFile(zipFile);
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    UnpackSettings settings;
    // The public key the test expects the script to have left in `root` next to its output.
    settings.publicKeyFile = (root / "package.pub.pem").string();
    bvTest::LogCapture log;
    EXPECT_EQ(Status::Unpacked, unpack(settings)) << log.dump();
    // The script's 0755 installer is still unpacked as 0700.
    EXPECT_EQ(0700, fs::status(unpackFolder / "update" / "installer" / "BVUpdInstaller").permissions() & 0777);
    // Another key refuses it.
    EXPECT_EQ(Status::VerificationFailed, unpack());
}

// BV_UPDATE_KEY names the key the client checks with in place of the one it
// ships (a lab's own); a setting naming no key accepts nothing.
TEST_F(Unarchive, TheUpdateKeySettingReplacesTheShippedKey)
{
    // One package signed with packageKey(); rows vary only which key is shipped and the setting.
    const std::string zip = Package().zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    const bvPKGTest::TestKey other;
    const fs::path packageKeyFile = root / "package-key.pem";
    const fs::path otherKeyFile = root / "other-key.pem";
    bvUPVPNTest::writePackageKey(packageKeyFile);
    bvTest::writeFile(otherKeyFile, other.publicPem());
    struct Row
    {
        const char* name;
        // A reference to one of the two key paths above, which outlive the rows.
        const fs::path& shipped;
        const char* setting;
        int status;
    };
    // Kept in named strings because rows hold their c_str() pointers.
    const std::string packageKeySetting = packageKeyFile.string();
    const std::string otherKeySetting = otherKeyFile.string();
    const std::string missingSetting = (root / "missing.pem").string();
    const Row rows[] = {
        {"no setting, the package's key shipped", packageKeyFile, nullptr, Status::Unpacked},
        {"an empty setting, the package's key shipped", packageKeyFile, "", Status::Unpacked},
        {"no setting, another key shipped", otherKeyFile, nullptr, Status::VerificationFailed},
        {"the setting names the package's key", otherKeyFile, packageKeySetting.c_str(), Status::Unpacked},
        {"the setting names another key", packageKeyFile, otherKeySetting.c_str(), Status::VerificationFailed},
        {"the setting names no file", packageKeyFile, missingSetting.c_str(), Status::VerificationFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row replaces the shipped key, so a row never sees the previous row's key.
        bvTest::copyFile(row.shipped, resources / "update-key.pem", bvFS::ExistingTarget::Replace);
        // nullptr and "" are separate rows: by the expectations, both fall back to the shipped
        // key.
        bvTest::ScopedEnvironment setting("BV_UPDATE_KEY", row.setting);
        EXPECT_EQ(row.status, unpack());
    }
}

TEST_F(Unarchive, UnpacksOverAnEarlierUnpack)
{
    Package package;
    std::string zip = package.zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    // The first unpack must succeed so the second one runs over its files.
    ASSERT_EQ(Status::Unpacked, unpack());
    package.files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 1\n";
    zip = package.zip();
    ASSERT_TRUE(datafile.writeConfig(completeZip(zip)));
    ASSERT_TRUE(datafile.writeData(zip));
    EXPECT_EQ(Status::Unpacked, unpack());
    // The second unpack's installer replaced the first's.
    EXPECT_EQ("#!/bin/sh\nexit 1\n", bvTest::readFile(unpackFolder / "update" / "installer" / "BVUpdInstaller"));
}

}  // namespace
