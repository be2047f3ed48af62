/*
 * Tests the updater's check and download paths against a fake update API and a local HTTPS package
 * server, with the update record kept in a temporary data file. The fixture points the
 * application's shared Datafile at its temp folder in SetUp, so every BaseUpdater built in a test
 * reads and writes that one file, which is how a second updater sees an offer the first one
 * stored. The check table writes a stored record, sets the API reply and host, runs checkForUpdate
 * and compares the return value, needsDownload, the record left on disk and one log line. The
 * download tests store an offer whose hash matches a generated package, then drive startDownload
 * and cancelDownload and count the status, size and finished signals.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/core/bvCORSha1.h"
#include "components/update_framework/bvUPBaseUpdater.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestMemoryCeiling.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

// The path the fake API answers for an update check; every check test sets its reply there.
const char* const kUpdateCheckPath = "/v2/update";

// Derives the URL from the version, so a row can name the URL a record must hold just by giving
// the version.
std::string urlOf(const std::string& version)
{
    return "https://dl.example/" + version + ".zip";
}

// An empty url means urlOf(version). extra is pasted in as further JSON members just before the
// closing brace, so it must begin with a comma.
MockWebApi::Reply offerReply(const std::string& version, const std::string& url = "", const std::string& extra = "")
{
    return MockWebApi::success(R"({"url":")" + (url.empty() ? urlOf(version) : url) + R"(","new_version":")" + version +
                               R"(","hash_value":"DA39A3EE5E6B4B0D3255BFEF95601890AFD80709")" + extra + "}");
}

// A stored record of a 1000-byte package that is either fully downloaded or not started; the rows
// show this decides whether a check asks for the download again.
bvUP::Config stored(const std::string& version, bool complete)
{
    bvUP::Config config;
    config.setUrl(urlOf(version));
    config.setNewVersion(version);
    config.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    config.setTotalSize(std::uint64_t(1000));
    config.setDownloadedSize(complete ? 1000 : 0);
    return config;
}

class UpdateCheck : public ::testing::Test
{
protected:
    MockWebApi mock{&ClientEnvironment::authority()};
    bvTest::TempDir dir{"bvup-check"};
    bvUP::Datafile datafile{bvUP::Datafile::FileKind, dir.path()};

    // ApplicationCache() is assigned through, so every updater built after this point uses this
    // test's folder instead of the application's.
    void SetUp() override { bvUP::Datafile::ApplicationCache() = datafile; }
};

TEST_F(UpdateCheck, ComparesInstalledStoredAndOfferedVersions)
{
    // A reply with no offer and two return codes. The expected log names #1200, so the code other
    // than "No update" is the one reported.
    const MockWebApi::Reply noUpdate = [] {
        MockWebApi::Reply reply;
        reply.json = R"({"return_code":{"1200":"Device unknown","1900":"No update"}})";
        return reply;
    }();
    // One check: the installed version, the record on disk before it (an empty Config when
    // hasStored is false), the API reply and whether the API can be reached. After it come the
    // expected return value, needsDownload, the version and URL the record holds afterwards, and
    // an optional log line.
    struct Row
    {
        const char* name;
        std::string installed;
        bool hasStored;
        bvUP::Config storedConfig;
        MockWebApi::Reply reply;
        bool reachable;
        bool result, needsDownload;
        std::string recordVersion;  // "" : the record holds no offer
        std::string recordUrl;
        const char* level;  // a line on "updater" of this level and text, when given
        std::string line;
    };
    // An offer not newer than the installed version is refused and the stored record is kept;
    // "3.9.0" counts as newer than "3.9". A stored record newer than the offer wins and is
    // downloaded again only if incomplete. An equal version with a new URL replaces the URL. An
    // unparseable offer or an API error reply leaves no record. An unreachable API, an HTTP error
    // or a size that is not a whole count leaves the stored record in use.
    const Row rows[] = {
        {"new offer", "3.9.665", false, {}, offerReply("3.9.666"), true, true, true, "3.9.666", urlOf("3.9.666"),
         "DEBUG", "API version (3.9.666) ready for download."},
        {"offer already installed", "3.9.665", true, stored("3.9.600", false), offerReply("3.9.665"), true, false,
         false, "3.9.600", urlOf("3.9.600"), "DEBUG", "Current version (3.9.665) >= update version (3.9.665)"},
        {"longer version is newer", "3.9", false, {}, offerReply("3.9.0"), true, true, true, "3.9.0", urlOf("3.9.0"),
         nullptr, ""},
        {"stored newer and complete", "3.9.665", true, stored("4.0.1", true), offerReply("4.0.0"), true, true, false,
         "4.0.1", urlOf("4.0.1"), "DEBUG", "Download is already complete."},
        {"stored newer and incomplete", "3.9.665", true, stored("4.0.1", false), offerReply("4.0.0"), true, true,
         true, "4.0.1", urlOf("4.0.1"), "DEBUG", "Restarting the stored version download."},
        {"offer newer than stored", "3.9.665", true, stored("4.0.0", false), offerReply("4.0.1"), true, true, true,
         "4.0.1", urlOf("4.0.1"), nullptr, ""},
        {"same version republished", "3.9.665", true, stored("4.0.0", false),
         offerReply("4.0.0", "https://mirror.example/4.0.0.zip"), true, true, true, "4.0.0",
         "https://mirror.example/4.0.0.zip", nullptr, ""},
        {"stored already installed", "4.0.0", true, stored("4.0.0", true), offerReply("3.9.700"), true, false, false,
         "4.0.0", urlOf("4.0.0"), "DEBUG", "Current version (4.0.0) >= update version (4.0.0)"},
        {"unparseable offer", "3.9.665", false, {}, offerReply("4.0.beta"), true, false, false, "", "", nullptr, ""},
        {"no update after another error", "3.9.665", true, stored("4.0.0", false), noUpdate, true, false, false, "",
         "", "ERROR", "Update API error (#1200) checking for update: Device unknown"},
        {"no network, stored incomplete", "3.9.665", true, stored("4.0.0", false), offerReply("5.0.0"), false, true,
         true, "4.0.0", urlOf("4.0.0"), "INFO", "Update to version 4.0.0 is available from " + urlOf("4.0.0")},
        {"no network, stored complete", "3.9.665", true, stored("4.0.0", true), offerReply("5.0.0"), false, true,
         false, "4.0.0", urlOf("4.0.0"), "INFO", "Latest known updated is ready for install."},
        {"no network, nothing stored", "3.9.665", false, {}, offerReply("5.0.0"), false, false, false, "", "",
         "ERROR", "Network Error checking Update API: "},
        {"size that is no count falls back", "3.9.665", true, stored("4.0.0", false),
         offerReply("5.0.0", "", R"(,"file_size":1.5)"), true, true, true, "4.0.0", urlOf("4.0.0"), "ERROR",
         "Response parsing error with Update API."},
        {"HTTP error falls back", "3.9.665", true, stored("4.0.0", false),
         [] {
             // An otherwise valid offer sent with status 503; the row expects the stored 4.0.0
             // record, not the offered 5.0.0.
             MockWebApi::Reply reply = offerReply("5.0.0");
             reply.status = 503;
             return reply;
         }(),
         true, true, true, "4.0.0", urlOf("4.0.0"), "ERROR", "HTTP Error checking Update API: 503"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written before every row so no row inherits the previous row's record.
        ASSERT_TRUE(datafile.writeConfig(row.hasStored ? row.storedConfig : bvUP::Config()));
        mock.setReply(kUpdateCheckPath, row.reply);
        // Nothing listens on port 9 of loopback: the call fails at once.
        ScopedAPIHost host(row.reachable ? mock.host() : "127.0.0.1:9");
        // Capture starts here, so the expected count of one covers only this row's check.
        bvTest::LogCapture log;
        // A fresh updater per row, built after the record is written, so it starts from what is on
        // disk.
        bvUP::BaseUpdater updater;
        EXPECT_EQ(row.result, updater.checkForUpdate(row.installed, "device-1"));
        EXPECT_EQ(row.needsDownload, updater.needsDownload());
        bvUP::Config record;
        ASSERT_TRUE(datafile.readConfig(record));
        EXPECT_EQ(row.recordVersion, record.newVersion());
        EXPECT_EQ(row.recordUrl, record.url());
        if (row.level) {
            EXPECT_EQ(1u, log.count("updater", row.level, row.line)) << log.dump();
        }
        // When the row expects the stored version and URL back, the whole record must match as
        // well, so the check changed none of the sizes or the hash.
        if (row.hasStored && row.recordVersion == row.storedConfig.newVersion() &&
            row.recordUrl == row.storedConfig.url()) {
            EXPECT_EQ(row.storedConfig, record);  // the stored record was kept whole
        }
    }
}

// The updaters of one process meet in the record file, not in memory.
TEST_F(UpdateCheck, AnotherUpdaterSeesTheStoredOffer)
{
    ScopedAPIHost host(mock.host());
    // The extra member marks the offer forced; the second updater never contacts the API and can
    // only learn this from the record file.
    mock.setReply(kUpdateCheckPath, offerReply("4.0.0", "", R"(,"priority":"forced")"));
    bvUP::BaseUpdater checker;
    ASSERT_TRUE(checker.checkForUpdate("3.9.665"));
    bvUP::BaseUpdater controller;
    EXPECT_EQ("4.0.0", controller.config().newVersion());
    EXPECT_TRUE(controller.isForced());
    // A forced offer also counts as mandatory.
    EXPECT_TRUE(controller.isMandatory());
    EXPECT_FALSE(controller.isUpdateDownloaded());

    // After the reset the file holds a record that reads back as not valid.
    ASSERT_TRUE(controller.resetAndSaveConfig());
    bvUP::Config record;
    ASSERT_TRUE(datafile.readConfig(record));
    EXPECT_FALSE(record.isValid());
}

class UpdaterDownload : public UpdateCheck
{
protected:
    // An HTTPS server set up with the same authority as the client environment, so the updater's
    // download is made against that authority.
    bvTest::HttpsServer server{[] {
        bvTest::HttpsServer::Options options;
        options.authority = &ClientEnvironment::authority();
        return options;
    }()};
    // 200000 generated bytes; their SHA-1 is stored as the offer's hash.
    const std::string package = bvTest::generatedBody(200000);

    // Serves reply at /p.zip and stores a 4.0.0 offer pointing there. The tests then call config()
    // on the updater before startDownload, so it works from this stored offer.
    void offer(const bvTest::HttpReply& reply)
    {
        server.setReply("/p.zip", reply);
        bvUP::Config config;
        config.setUrl(server.url("/p.zip"));
        config.setNewVersion("4.0.0");
        config.setHash(bvUP::SHA1, bvCOR::Sha1(package).str());
        ASSERT_TRUE(datafile.writeConfig(config));
    }

    // The first bytes, then silence: no data arrives that could end the transfer,
    // only its tie to the task can.
    bvTest::HttpReply stallingReply() const
    {
        bvTest::HttpReply reply;
        reply.body = package;
        reply.stall = bvTest::HttpReply::Stall::AfterHeaders;
        reply.stallAfterBytes = 1000;
        return reply;
    }
};

TEST_F(UpdaterDownload, RelaysTheOutcomeAndFinishesOnce)
{
    bvTest::HttpReply reply;
    reply.body = package;
    offer(reply);
    bvUP::BaseUpdater updater;
    std::atomic<int> successes{0}, finished{0}, totals{0};
    // The counters are atomic because the test thread reads them while the signals report the
    // download's progress.
    updater.sigDownloadStatus().connect([&](bvUP::Signals::DownloadStatusTypes status, int) {
        successes += status == bvUP::Signals::Success;
    });
    updater.sigDownloadTotalSize().connect([&](double) { ++totals; });
    updater.sigDownloadFinished().connect([&] { ++finished; });
    updater.config();  // the stored offer
    updater.startDownload();
    // A plain download must produce exactly one Success status, one total size and one finished
    // signal. The second start proves the first download released the updater, and the server sees
    // two requests.
    ASSERT_TRUE(bvTest::waitUntil([&] { return finished == 1; }));
    EXPECT_EQ(1, successes);
    EXPECT_EQ(1, totals);
    EXPECT_TRUE(updater.isUpdateDownloaded());

    // Released after the end: another download can start.
    updater.startDownload();
    ASSERT_TRUE(bvTest::waitUntil([&] { return finished == 2; }));
    EXPECT_EQ(2u, server.requests().size());
}

// A package larger than the memory left ends its transfer: the failure is
// reported and the download still finishes (the controller checks again on
// that), and the next download runs.
TEST_F(UpdaterDownload, ADownloadThatRunsOutOfMemoryReportsAFailureAndTheNextDownloadRuns)
{
    // 128 << 20 = 134217728 bytes, generated by the server, well above the 48 << 20 =
    // 50331648-byte ceiling below.
    bvTest::HttpReply large;
    large.generatedSize = 128 << 20;
    offer(large);
    bvUP::BaseUpdater updater;
    // Status reports are appended while the test reads them, so the list is guarded by this mutex
    // and read only as a copy taken under it.
    std::mutex mutex;
    std::vector<bvUP::Signals::DownloadStatusTypes> reports;
    std::atomic<int> finished{0};
    updater.sigDownloadStatus().connect([&](bvUP::Signals::DownloadStatusTypes status, int) {
        std::lock_guard<std::mutex> guard(mutex);
        reports.push_back(status);
    });
    updater.sigDownloadFinished().connect([&] { ++finished; });
    const auto reported = [&] {
        std::lock_guard<std::mutex> guard(mutex);
        return reports;
    };
    updater.config();
    bvTest::LogCapture log;
    {
        bvTest::MemoryCeiling ceiling(48 << 20);  // less than the package takes
        // Without an active ceiling the transfer would simply succeed and the checks below would
        // say nothing.
        ASSERT_TRUE(ceiling.active());
        updater.startDownload();
        // The transfer must run past the ceiling first, which a busy machine
        // slows many times over; the bound only ends a download that never ends.
        const bool ended = bvTest::waitUntil([&] { return finished == 1; }, 200000);
        // The ceiling is lifted before any assertion, so the failure messages and the log dump do
        // not run under it.
        ceiling.lift();
        EXPECT_TRUE(ended) << log.dump();
        // Exactly one report, WriteFailure, plus the bad_alloc text in the log: running out of
        // memory ends up as an ordinary failed download.
        EXPECT_EQ(std::vector<bvUP::Signals::DownloadStatusTypes>{bvUP::Signals::WriteFailure}, reported());
        EXPECT_TRUE(log.contains("updater", "ERROR", "Update package download failed: std::bad_alloc")) << log.dump();
    }
    EXPECT_FALSE(updater.isUpdateDownloaded());

    // The same updater then downloads a normal package, which shows the failed download did not
    // keep it busy.
    bvTest::HttpReply reply;
    reply.body = package;
    offer(reply);
    updater.config();
    updater.startDownload();
    ASSERT_TRUE(bvTest::waitUntil([&] { return finished == 2; })) << "a later download runs";
    EXPECT_EQ(bvUP::Signals::Success, reported().back()) << log.dump();
    EXPECT_TRUE(updater.isUpdateDownloaded());
}

// Cancelling must end a stalled transfer promptly, without any status or finished signal, with no
// package data stored and only one request sent.
TEST_F(UpdaterDownload, CancelAbortsATransferInProgressSilently)
{
    offer(stallingReply());
    bvUP::BaseUpdater updater;
    std::atomic<int> reports{0}, finished{0}, started{0};
    updater.sigDownloadStatus().connect([&](bvUP::Signals::DownloadStatusTypes, int) { ++reports; });
    updater.sigDownloadFinished().connect([&] { ++finished; });
    updater.sigDownloadTotalSize().connect([&](double) { ++started; });
    updater.config();
    updater.startDownload();
    // The total-size signal shows the transfer is under way before the second start and the
    // cancel.
    ASSERT_TRUE(bvTest::waitUntil([&] { return started == 1; }));

    updater.startDownload();  // one at a time: ignored
    const auto before = std::chrono::steady_clock::now();
    updater.cancelDownload();
    const auto waitedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count();
    // A stalled transfer otherwise ends only at the 60-second low-speed limit.
    EXPECT_LT(waitedMs, 5000);
    EXPECT_EQ(1u, server.requests().size());
    EXPECT_EQ(0, reports);
    EXPECT_EQ(0, finished);
    EXPECT_FALSE(updater.isUpdateDownloaded());
    bvCOR::Buffer data;
    // readData fails because the cancelled download left no package data in the file.
    EXPECT_FALSE(datafile.readData(data));
}

}  // namespace
