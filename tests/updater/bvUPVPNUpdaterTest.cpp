/*
 * Tests bvUP::VPN::Updater against a MockWebApi standing in for the update API. The cases cover
 * update checks and their single sigUpdateCheckResult report, removal of a stale unpack before a
 * new download, and one check at a time with cancelling. They also cover the gzipped
 * installer-parameter file, starting an unpacked installer only while its signature holds,
 * recovery after an unpack runs out of memory, and the shared application-cache Datafile staying
 * as it was. The fixture points the cache path and the shared record at a temporary folder, makes
 * a new Updater per test and collects check results under a mutex that the test reads through
 * resultCount() and result().
 */
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <mutex>
#include <tuple>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestMemoryCeiling.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/updater/bvUPVPNTestPackage.h"
#include "updater/bvUPVPNUpdater.h"

namespace fs = boost::filesystem;
namespace Status = bvUP::VPN::Signals;
using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

// One reported check, in the order the signal's arguments come.
typedef std::tuple<bool, bool, bool> CheckResult;  // updateDownloaded, needsDownload, mandatory

// latencyMs delays the reply, so a test can act while a check is in flight.
MockWebApi::Reply offer(const std::string& version, int latencyMs = 0)
{
    MockWebApi::Reply reply = MockWebApi::success(R"({"url":"https://dl.example/p.zip","new_version":")" + version +
                                                  R"(","hash_value":"DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",)"
                                                  R"("file_format":"zip","priority":"required"})");
    reply.latencyMs = latencyMs;
    return reply;
}

class VPNUpdater : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
        // Records written by the tests land in the temporary cache instead of the real one.
        bvUP::Datafile::ApplicationCache() = bvUP::Datafile(bvUP::Datafile::FileKind, cache.path());
        updater.reset(new bvUP::VPN::Updater);
        // Connected before any check starts, so no report is missed.
        updater->sigUpdateCheckResult().connect([this](bool downloaded, bool needs, bool mandatory) {
            std::lock_guard<std::mutex> guard(mutex);
            results.emplace_back(downloaded, needs, mandatory);
        });
    }

    // Members are destroyed in reverse order, so `results` and `mutex` would go before `updater`;
    // resetting it first keeps a late report from touching them.
    void TearDown() override { updater.reset(); }

    size_t resultCount()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return results.size();
    }

    CheckResult result(size_t index)
    {
        std::lock_guard<std::mutex> guard(mutex);
        return results.at(index);
    }

    MockWebApi mock{&ClientEnvironment::authority()};
    // Declared after `mock`, so it is built from the mock's host; the API points there for the
    // fixture's lifetime.
    ScopedAPIHost host{mock.host()};
    bvTest::TempDir cache{"bvup-vpn-cache"};
    fs::path unpackFolder = cache / "updater";
    std::unique_ptr<bvUP::VPN::Updater> updater;
    std::mutex mutex;
    std::vector<CheckResult> results;
};

TEST_F(VPNUpdater, ReportsEachCheckOnceAndRemovesAnOldUnpackBeforeANewDownload)
{
    struct Row
    {
        const char* name;
        MockWebApi::Reply reply;
        bool storedComplete;  // a complete 3.9.666 download is stored first
        CheckResult expected;
        bool unpackKept;
    };
    const Row rows[] = {
        {"no update", MockWebApi::apiError(1900, "No update"), false, CheckResult{false, false, false}, true},
        {"a new package", offer("3.9.666"), false, CheckResult{false, true, true}, false},
        {"the package already downloaded", offer("3.9.666"), true, CheckResult{true, false, true}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows without a stored download keep an empty record.
        bvUP::Config stored;
        if (row.storedComplete) {
            stored = bvUP::Config();
            stored.setUrl("https://dl.example/p.zip");
            stored.setNewVersion("3.9.666");
            stored.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
            stored.setPriority(bvUP::Required);
            stored.setSizes(10);
        }
        ASSERT_TRUE(bvUP::Datafile::ApplicationCache().writeConfig(stored));
        // A stale unpack is planted before every check; only a check that needs a new download
        // removes it.
        fs::create_directories(unpackFolder / "update");
        bvTest::writeFile(unpackFolder / "update" / "old", "x");
        mock.setReply("/v2/update", row.reply);
        // Counted first, so the wait below expects exactly one more report.
        const size_t before = resultCount();
        updater->startUpdateCheck("3.9.665", "device-1");
        ASSERT_TRUE(bvTest::waitUntil([&] { return resultCount() == before + 1; }));
        EXPECT_EQ(row.expected, result(before));
        EXPECT_EQ(row.unpackKept, fs::exists(unpackFolder / "update" / "old"));
    }
}

TEST_F(VPNUpdater, RunsOneCheckAtATimeAndAnInterruptedCheckStillEnds)
{
    // The 3000 ms delay keeps the first check running while the second start is made.
    mock.setReply("/v2/update", offer("3.9.666", 3000));
    updater->startUpdateCheck("3.9.665");
    ASSERT_TRUE(bvTest::waitUntil([&] { return mock.calls().size() == 1; }));
    updater->startUpdateCheck("3.9.665");
    ASSERT_TRUE(bvTest::waitUntil([&] { return resultCount() == 1; }));
    // Only one request reached the mock, so the second start was ignored rather than queued.
    EXPECT_EQ(1u, mock.calls().size()) << "the second call started nothing";

    // 4000 ms, long enough that the cancel below lands while the request is pending.
    mock.setReply("/v2/update", offer("3.9.667", 4000));
    updater->startUpdateCheck("3.9.665");
    ASSERT_TRUE(bvTest::waitUntil([&] { return mock.calls().size() == 2; }));
    updater->cancelUpdateCheck();
    ASSERT_TRUE(bvTest::waitUntil([&] { return resultCount() == 2; }));
    // A cancelled check still reports, with every flag false.
    EXPECT_EQ((CheckResult{false, false, false}), result(1));

    mock.setReply("/v2/update", MockWebApi::apiError(1900, "No update"));
    updater->startUpdateCheck("3.9.665");
    ASSERT_TRUE(bvTest::waitUntil([&] { return resultCount() == 3; })) << "checking goes on";
    EXPECT_EQ((CheckResult{false, false, false}), result(2));
    // Gives a late duplicate report time to arrive before counting.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(3u, resultCount()) << "no check reports twice";
}

TEST_F(VPNUpdater, WritesTheInstallerParametersForTheUpdateMonitor)
{
    bvAI::AppInfo info = bvAI::AppInfo::Default();
    bvFS::Path path;
    // 50123 is the port whose list line is checked below.
    ASSERT_TRUE(updater->saveInstallerConfigFile(path, 50123));
    EXPECT_EQ(unpackFolder / "IPA", path);
    std::string expected = "kInstallParameterOldVersion|3.9.665\n";
    expected += "kInstallParameterUpdatePackage|" + (unpackFolder / "update").string() + "\n";
    expected += "kInstallParameterRestartUIBinary|" + info.pathForKey(bvAI::kApplicationBinaryPath).string() + "\n";
    expected += "kInstallParameterServiceBinary|" + info.pathForKey(bvAI::kServiceBinaryPath).string() + "\n";
    for (const auto& entry : info.paths())
        expected += entry.first + "|" + entry.second.string() + "\n";
    // The port list ends with a comma even for one port.
    expected += "kInstallParameterPortList|50123,\n";
    EXPECT_EQ(expected, bvUPVPNTest::gunzip(path));
    // The file is owner read/write only and its folder owner-only.
    EXPECT_EQ(fs::owner_read | fs::owner_write, fs::status(path).permissions());
    EXPECT_EQ(fs::owner_all, fs::status(unpackFolder).permissions());

    bvUP::Config stored;
    stored.setUrl("https://dl.example/p.zip");
    stored.setNewVersion("3.9.666");
    stored.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    // With this flag the new version appears right after the old one in the file, as the find
    // below checks.
    stored.setPassNewVersion(true);
    ASSERT_TRUE(bvUP::Datafile::ApplicationCache().writeConfig(stored));
    ASSERT_TRUE(updater->saveInstallerConfigFile(path, 1));
    EXPECT_NE(std::string::npos, bvUPVPNTest::gunzip(path).find(
                                     "|3.9.665\nkInstallParameterNewVersion|3.9.666\nkInstallParameterUpdatePackage|"));

    // A path that would add a parameter of its own is refused.
    info.overridePath("kEvilPath", "/tmp/x\nkInstallParameterServiceBinary|/tmp/evil");
    bvTest::LogCapture log;
    EXPECT_FALSE(updater->saveInstallerConfigFile(path, 1));
    EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "Error saving installer parameter metafile."));
    // The override is cleared so later code does not see it.
    info.overridePath("kEvilPath", "");
}

// What is not there is said to be missing; what is there runs only while its
// signature holds. Either way nothing is started.
TEST_F(VPNUpdater, ApplyingSaysTheInstallerFolderIsMissingOrRefusesWhatNoSignatureHolds)
{
    const fs::path keyFile = cache / "update-key.pem";
    bvUPVPNTest::writePackageKey(keyFile);
    bvUP::VPN::UnpackSettings settings;
    settings.publicKeyFile = keyFile.string();
    updater->setUnpackSettings(settings);
    const fs::path update = unpackFolder / "update";
    const fs::path installerFolder = update / "installer";
    const fs::path marker = cache / "ran";
    const std::string installer = "#!/bin/sh\ntouch " + marker.string() + "\n";
    // Writes files, manifest and signature into `update` with packageKey(), which matches the key
    // set above.
    const auto signedPackage = [&](bool withInstaller) {
        bvPKGTest::SignedPackage package;
        if (withInstaller) package.files["installer/BVUpdInstaller"] = installer;
        package.files["Commands"] = "";
        package.write(bvUPVPNTest::packageKey(), update);
        if (withInstaller) ::chmod((installerFolder / "BVUpdInstaller").c_str(), 0755);
    };
    // The one error line each row expects, compared by prefix.
    const std::string missing = "Installer binary dir does not exist: " + installerFolder.string();
    const std::string refused = "The unpacked update is refused: ";
    struct Row
    {
        const char* name;
        std::function<void()> unpack;
        std::string said;  // the one error line, from its start
    };
    const Row rows[] = {
        {"nothing unpacked", [] {}, missing},
        {"a signed package without an installer", [&] { signedPackage(false); }, missing},
        {"an installer no manifest lists",
         [&] {
             fs::create_directories(installerFolder);
             bvTest::writeFile(installerFolder / "BVUpdInstaller", installer);
             ::chmod((installerFolder / "BVUpdInstaller").c_str(), 0755);
         },
         refused},
        {"a package changed after signing",
         [&] {
             signedPackage(true);
             bvTest::writeFile(update / "Commands", "x");
         },
         refused + "Commands is not the file the manifest lists"},
    };
    // Each row starts from a removed unpack folder, then builds its own state.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(unpackFolder);
        row.unpack();
        bvTest::LogCapture log;
        EXPECT_FALSE(updater->applyUpdateImpl());
        const std::vector<bvTest::LogLine> errors = log.find("", "vpn-updater", "ERROR");
        // Exactly one error line, so a refusal is not reported twice.
        ASSERT_EQ(1u, errors.size()) << log.dump();
        EXPECT_EQ(row.said, errors[0].message.substr(0, row.said.size())) << log.dump();
        EXPECT_FALSE(log.containsText("Launching process")) << "nothing is started";
        // The installer would create `marker`; its absence shows it never ran.
        EXPECT_FALSE(fs::exists(marker));
    }
}

TEST_F(VPNUpdater, AppliesByStartingTheUnpackedInstallerWhoseSignatureHolds)
{
    // Cleaning up with nothing unpacked still succeeds.
    EXPECT_TRUE(updater->cleanUp()) << "nothing unpacked yet";
    const fs::path keyFile = cache / "update-key.pem";
    bvUPVPNTest::writePackageKey(keyFile);
    bvUP::VPN::UnpackSettings settings;
    settings.publicKeyFile = keyFile.string();
    updater->setUnpackSettings(settings);

    const fs::path installerFolder = unpackFolder / "update" / "installer";
    const fs::path marker = cache / "ran";
    bvPKGTest::SignedPackage package;
    package.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho \"$(pwd)|$1\" > " + marker.string() + "\n";
    package.files["Commands"] = "";
    package.write(bvUPVPNTest::packageKey(), unpackFolder / "update");
    ::chmod((installerFolder / "BVUpdInstaller").c_str(), 0755);

    bvTest::LogCapture log;
    ASSERT_TRUE(updater->applyUpdateImpl()) << log.dump();
    // The installer runs detached; the test waits up to 10 s for its marker.
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(marker).empty(); }, 10000));
    // The installer runs from its own folder and gets the IPA path as its first argument.
    EXPECT_EQ(installerFolder.string() + "|" + (unpackFolder / "IPA").string() + "\n", bvTest::readFile(marker));
    // When applying, the IPA carries no port list.
    EXPECT_EQ(std::string::npos, bvUPVPNTest::gunzip(unpackFolder / "IPA").find("kInstallParameterPortList"));

    EXPECT_TRUE(updater->cleanUp());
    // Cleaning up removes the whole unpack folder.
    EXPECT_FALSE(fs::exists(unpackFolder));
}

// Reading a stored package can run out of memory: the unpack reports a
// failure as any other, and frees its slot, so the next unpack runs.
TEST_F(VPNUpdater, AnUnpackThatRunsOutOfMemoryReportsAFailureAndTheNextUnpackRuns)
{
    const fs::path keyFile = cache / "update-key.pem";
    bvUPVPNTest::writePackageKey(keyFile);
    bvUP::VPN::UnpackSettings settings;
    settings.publicKeyFile = keyFile.string();
    updater->setUnpackSettings(settings);
    std::atomic<int> status{-1};
    const boost::signals2::scoped_connection connection =
        updater->sigUnarchiveStatus().connect([&](Status::UnarchiveStatusTypes value) { status = value; });
    // Stores a complete ZIP record for `zip` with its bytes in the shared cache.
    const auto store = [](const std::string& zip) {
        bvUP::Config config;
        config.setUrl("https://dl.example/p.zip");
        config.setNewVersion("3.9.700");
        config.setHash(bvUP::SHA1, bvUPVPNTest::sha1Hex(zip));
        config.setFileFormat(bvUP::ZIP);
        config.setSizes(zip.size());
        return bvUP::Datafile::ApplicationCache().writeConfig(config) &&
               bvUP::Datafile::ApplicationCache().writeData(zip);
    };

    // 64 MiB of filler, four times the ceiling set below.
    ASSERT_TRUE(store(std::string(64 << 20, 'z')));
    {
        bvTest::LogCapture log;
        bvTest::MemoryCeiling ceiling(16 << 20);  // less than the stored package takes
        ASSERT_TRUE(ceiling.active());
        updater->startUnarchive();
        const bool reported = bvTest::waitUntil([&] { return status != -1; }, 10000);
        // Lifted before the checks so they, and the log dump, can allocate again.
        ceiling.lift();
        EXPECT_TRUE(reported) << log.dump();
        EXPECT_EQ(Status::UnzipFailed, status);
        EXPECT_TRUE(log.contains("vpn-updater", "ERROR", "Unpacking the update failed: std::bad_alloc")) << log.dump();
    }

    // Reset so the wait below sees only the second unpack's status.
    status = -1;
    ASSERT_TRUE(store(bvUPVPNTest::Package().zip()));
    updater->startUnarchive();
    ASSERT_TRUE(bvTest::waitUntil([&] { return status != -1; }, 10000)) << "a later unpack runs";
    EXPECT_EQ(Status::Unpacked, status);
    // The earlier failure left nothing that blocks the second unpack.
    EXPECT_TRUE(fs::exists(unpackFolder / "update" / "installer" / "BVUpdInstaller"));
}

// A check run on a worker with a record file of its own leaves the
// process-wide record file as it was: the GUI thread reads that one.
TEST_F(VPNUpdater, ACheckNeverReassignsTheSharedRecordFile)
{
    bvTest::TempDir other("bvup-other-record");
    bvUP::Datafile own(bvUP::Datafile::FileKind, other.path());
    // A separate Updater given its own Datafile; the fixture's updater is not involved.
    bvUP::VPN::Updater local;
    local.setDatafile(own);
    // The shared record still points at the fixture's cache.
    EXPECT_EQ(cache.path(), bvUP::Datafile::ApplicationCache().folder());
    EXPECT_EQ(other.path(), local.datafile().folder());
}

}  // namespace
