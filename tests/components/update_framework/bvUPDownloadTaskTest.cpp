/*
 * Tests DownloadTask, which fetches the package named in a Config, checks it against the offered
 * SHA-1 digest and size, stores the package and an updated config in a Datafile, and reports one
 * outcome through its status signal. The fixture runs a local HTTPS server whose certificate the
 * client trusts and a file-kind Datafile in a temporary directory. download() submits a task to
 * the pool, waits for it to finish, joins it and returns the reports and totals collected. Most
 * tests are table-driven: each row sets the server's reply, often stores kOldPackage first, and
 * checks the single report, the log lines and the stored bytes.
 */
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/thread/exceptions.hpp>

#include "components/core/bvCORSha1.h"
#include "components/net/http/bvNETHttpRequest.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "components/update_framework/bvUPDownloadSignalHandler.h"
#include "components/update_framework/bvUPDownloadTask.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

using bvAPITest::ClientEnvironment;
using bvTest::HttpReply;
using bvUP::Signals::DownloadStatusTypes;

namespace {

// The total recorded when the reply gives no length. In the chunked row below, the stored total is
// this uint64 maximum, while the log line shows "4294967295".
const std::uint64_t kUnknownLength = std::numeric_limits<std::uint64_t>::max();
// Stored before each failing case, so still finding it afterwards proves that the failure wrote no
// package.
const std::string kOldPackage = "the package stored before";

bvTest::HttpsServer::Options serverOptions()
{
    bvTest::HttpsServer::Options options;
    // The server's certificate must chain to the authority the client trusts, or every download
    // here would fail at TLS.
    options.authority = &ClientEnvironment::authority();  // the "root" bundle of the client
    return options;
}

// The transfer setting chooses between a reply that announces its length (Sized) and a chunked one
// without a length.
HttpReply bodyReply(const std::string& body, HttpReply::Transfer transfer = HttpReply::Transfer::Sized)
{
    HttpReply reply;
    reply.body = body;
    reply.transfer = transfer;
    return reply;
}

// reports collects each status signal as a (status, value) pair in the order emitted; totals
// collects each total-size signal.
struct Outcome
{
    std::vector<std::pair<DownloadStatusTypes, int>> reports;
    std::vector<double> totals;
};

class PackageDownload : public ::testing::Test
{
protected:
    bvTest::HttpsServer server{serverOptions()};
    bvTest::TempDir dir{"bvup-download"};
    bvUP::Datafile datafile{bvUP::Datafile::FileKind, dir.path()};
    // 300000 generated bytes, which matches the totals expected in the rows below.
    const std::string package = bvTest::generatedBody(300000);

    bvUP::Config offerFor(const std::string& path, const std::string& digest)
    {
        bvUP::Config config;
        config.setUrl(server.url(path));
        config.setNewVersion("4.0.0");
        config.setHash(bvUP::SHA1, digest);
        return config;
    }

    // Runs one task on the pool to its end and collects what it reported.
    Outcome download(const bvUP::Config& config)
    {
        Outcome outcome;
        std::mutex mutex;
        // The task keeps a pointer to the fixture's datafile; download joins before returning, so
        // the datafile outlives the task.
        auto task = boost::make_shared<bvUP::DownloadTask>(&datafile);
        // Listeners are called from the task's thread, and the lock keeps their appends to Outcome
        // from interleaving.
        task->connectStatusSignal([&](DownloadStatusTypes status, int value) {
            std::lock_guard<std::mutex> guard(mutex);
            outcome.reports.emplace_back(status, value);
        });
        task->connectTotalSizeSignal([&](double bytes) {
            std::lock_guard<std::mutex> guard(mutex);
            outcome.totals.push_back(bytes);
        });
        task->setConfig(config);
        task->submit();
        // This uses EXPECT rather than ASSERT so that join still runs after a timeout; the join
        // makes sure the task thread is done before the outcome and the captured locals go out of
        // scope.
        EXPECT_TRUE(bvTest::waitUntil([&] { return task->isFinished(); }));
        task->join();
        return outcome;
    }

    std::string storedPackage()
    {
        bvCOR::Buffer data;
        return datafile.readData(data) ? std::string(data.begin(), data.end()) : std::string("<none>");
    }

    bvUP::Config storedConfig()
    {
        bvUP::Config config;
        // An EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(datafile.readConfig(config));
        return config;
    }
};

TEST_F(PackageDownload, StoresAVerifiedPackageWithItsByteCounts)
{
    struct Row
    {
        const char* name;
        HttpReply::Transfer transfer;
        bool lowerCaseDigest;
        std::uint64_t total;
        const char* sizeShown;
    };
    // The third row has no announced length, so the stored total is kUnknownLength and the
    // download does not count as complete even though all 300000 bytes arrived.
    const Row rows[] = {
        {"announced length", HttpReply::Transfer::Sized, false, 300000, "300000"},
        {"digest in lower case", HttpReply::Transfer::Sized, true, 300000, "300000"},
        {"chunked without length", HttpReply::Transfer::Chunked, false, kUnknownLength, "4294967295"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.setReply("/p.zip", bodyReply(package, row.transfer));
        std::string digest = bvCOR::Sha1(package).str();
        // Lowering the digest's letter case shows that comparing digests ignores case.
        if (row.lowerCaseDigest)
            digest = bvUP::lowerCase(digest);
        bvTest::LogCapture log;
        const Outcome outcome = download(offerFor("/p.zip", digest));

        ASSERT_EQ(1u, outcome.reports.size());
        EXPECT_EQ(bvUP::Signals::Success, outcome.reports[0].first);
        EXPECT_EQ(1u, log.count("updater", "INFO", "Download of the update file was successful.")) << log.dump();
        EXPECT_EQ(1u, log.count("updater", "INFO",
                                std::string("Total Update Package Size for download (in bytes): ") + row.sizeShown))
            << log.dump();
        EXPECT_EQ(package, storedPackage());
        const bvUP::Config stored = storedConfig();
        EXPECT_EQ(row.total, stored.totalSize());
        EXPECT_EQ(package.size(), stored.downloadedSize());
        // A download is complete only when the stored total equals the bytes received: true for
        // the two rows with 300000, false for the chunked row.
        EXPECT_EQ(row.total == package.size(), stored.isDownloadComplete());
    }
}

TEST_F(PackageDownload, FailuresStoreNothing)
{
    HttpReply missing = bodyReply(package);
    missing.status = 404;
    HttpReply toFile;
    toFile.status = 302;
    // A redirect to a file: URL must not be followed; it is reported as an HTTP failure carrying
    // 302.
    toFile.headers = {{"Location", "file:///etc/hostname"}};
    const std::string digest = bvCOR::Sha1(package).str();
    struct Row
    {
        const char* name;
        HttpReply reply;
        std::string digest;
        // Passed to setSizes. The last two rows offer 1000 bytes, and the 300000-byte body exceeds
        // that whether or not its length is announced, so both are reported as corrupt.
        std::uint64_t offeredSize;
        DownloadStatusTypes status;
        int value;
        const char* line;  // the outcome's error line
    };
    const char* const corrupt = "Download of the update file was not successful. Data was corrupt.";
    const Row rows[] = {
        {"wrong digest", bodyReply(package), bvCOR::Sha1("other").str(), 0, bvUP::Signals::CorruptData, 0, corrupt},
        {"not found", missing, digest, 0, bvUP::Signals::HttpFailure, 404,
         "Download of the update file was not successful with HTTP status: 404"},
        {"redirect to a file", toFile, digest, 0, bvUP::Signals::HttpFailure, 302,
         "Download of the update file was not successful with HTTP status: 302"},
        {"announced beyond the offered size", bodyReply(package), digest, 1000, bvUP::Signals::CorruptData, 0,
         corrupt},
        {"chunked beyond the offered size", bodyReply(package, HttpReply::Transfer::Chunked), digest, 1000,
         bvUP::Signals::CorruptData, 0, corrupt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stored again for every row, so each row proves on its own that its failure left the
        // earlier package in place.
        ASSERT_TRUE(datafile.writeData(kOldPackage));
        server.setReply("/p.zip", row.reply);
        bvUP::Config config = offerFor("/p.zip", row.digest);
        config.setSizes(row.offeredSize);
        bvTest::LogCapture log;
        const Outcome outcome = download(config);
        ASSERT_EQ(1u, outcome.reports.size());
        EXPECT_EQ(row.status, outcome.reports[0].first);
        EXPECT_EQ(row.value, outcome.reports[0].second);
        EXPECT_EQ(1u, log.count("updater", "ERROR", row.line)) << log.dump();
        EXPECT_EQ(kOldPackage, storedPackage());
    }
}

// Where the package comes from is checked before a byte of it is taken: only
// HTTPS, only from a server whose certificate names the host asked; a server
// that stops sending is no server answer but a cancelled transfer.
TEST_F(PackageDownload, RefusesPlainHttpAnotherHostsCertificateAndReportsATimeoutCancelled)
{
    bvTest::HttpsServer::Options plainOptions;
    // Two extra servers: one without TLS, and one whose certificate names a different host.
    plainOptions.tls = false;
    bvTest::HttpsServer plain(plainOptions);
    bvTest::HttpsServer::Options foreignOptions = serverOptions();
    foreignOptions.foreignHost = "packages.other.example";
    bvTest::HttpsServer foreign(foreignOptions);
    HttpReply stalled = bodyReply(package);
    // Sends the headers and 1000 bytes, then stops sending, which leaves a transfer that is
    // neither finished nor failed.
    stalled.stall = HttpReply::Stall::AfterHeaders;
    stalled.stallAfterBytes = 1000;
    server.setReply("/stalled.zip", stalled);
    // Transfer limits are global to HttpRequest. This saves them and shortens the low-speed window
    // to one second so the stall is caught quickly, and they are put back after the loop.
    const bvNET::HttpTransferLimits old = bvNET::HttpRequest::transferLimits();
    bvNET::HttpTransferLimits quick = old;
    quick.lowSpeedSeconds = 1;
    bvNET::HttpRequest::setTransferLimits(quick);

    struct Row
    {
        const char* name;
        bvTest::HttpsServer* at;
        std::string path;
        DownloadStatusTypes status;
        const char* line;
    };
    const Row rows[] = {
        {"plain HTTP", &plain, "/p.zip", bvUP::Signals::HttpFailure, "Update package transfer failed: "},
        {"a trusted certificate naming another host", &foreign, "/p.zip", bvUP::Signals::HttpFailure,
         "(60)"},
        {"a server that stops sending", &server, "/stalled.zip", bvUP::Signals::Cancelled,
         "Update package transfer timed out: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sets /p.zip on whichever server the row uses; the stalled row fetches /stalled.zip and
        // ignores this reply.
        row.at->setReply("/p.zip", bodyReply(package));
        ASSERT_TRUE(datafile.writeData(kOldPackage));
        bvUP::Config config = offerFor(row.path, bvCOR::Sha1(package).str());
        config.setUrl(row.at->url(row.path));
        bvTest::LogCapture log;
        const Outcome outcome = download(config);
        ASSERT_EQ(1u, outcome.reports.size());
        EXPECT_EQ(row.status, outcome.reports[0].first);
        EXPECT_EQ(0, outcome.reports[0].second);
        // find takes the text first and matches lines that contain it, so only part of the error
        // line has to be known.
        EXPECT_EQ(1u, log.find(row.line, "updater", "ERROR").size()) << log.dump();
        EXPECT_EQ(kOldPackage, storedPackage());
        // The plain and foreign servers must receive no request at all, so the refusal has to
        // happen before anything is sent.
        if (row.at != &server) {
            EXPECT_TRUE(row.at->requests().empty()) << "no request reached it";
        }
    }
    bvNET::HttpRequest::setTransferLimits(old);
}

// A task whose listener throws still finishes, so that the updater lets the
// next download run, and its listeners hear exactly one outcome: a failure
// before any outcome is one, an outcome already told stands.
TEST_F(PackageDownload, ATaskThatThrowsStillFinishesWithExactlyOneOutcome)
{
    struct Row
    {
        const char* name;
        bool throwOnTotal;  // the total-size listener throws, before any outcome
        DownloadStatusTypes heard;
        std::string stored;
    };
    // In the first row the total-size listener throws before any outcome, so a single WriteFailure
    // is heard and the old package stays. In the second, Success has already been stored and heard
    // when a listener throws, so no second outcome follows.
    const Row rows[] = {
        {"a throw before any outcome", true, bvUP::Signals::WriteFailure, kOldPackage},
        {"a listener throwing on the outcome", false, bvUP::Signals::Success, package},
    };
    server.setReply("/p.zip", bodyReply(package));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(datafile.writeData(kOldPackage));
        auto task = boost::make_shared<bvUP::DownloadTask>(&datafile);
        std::mutex mutex;
        std::vector<DownloadStatusTypes> heard;
        // The first listener hears every outcome; the one after it throws.
        task->connectStatusSignal([&](DownloadStatusTypes status, int) {
            std::lock_guard<std::mutex> guard(mutex);
            heard.push_back(status);
        });
        task->connectStatusSignal([](DownloadStatusTypes status, int) {
            if (status == bvUP::Signals::Success) throw std::runtime_error("listener failed");
        });
        if (row.throwOnTotal) task->connectTotalSizeSignal([](double) { throw std::runtime_error("listener failed"); });
        task->setConfig(offerFor("/p.zip", bvCOR::Sha1(package).str()));
        std::atomic<bool> finished{false};
        // Waits on sigFinished rather than on isFinished, so the test sees the same finish signal
        // the pool reports.
        task->sigFinished.connect([&](bvCOR::AsyncTaskWeakPtr) { finished = true; });
        bvTest::LogCapture log;
        task->submit();
        EXPECT_TRUE(bvTest::waitUntil([&] { return finished.load(); }, 30000)) << log.dump();
        task->join();
        std::lock_guard<std::mutex> guard(mutex);
        // Exactly one status, the one the row names, must reach the first listener.
        EXPECT_EQ(std::vector<DownloadStatusTypes>{row.heard}, heard);
        EXPECT_TRUE(row.stored == storedPackage())
            << (row.stored == package ? "the package was not stored" : "the package stored before was replaced");
        // Both rows must log the listener's exception text as an error.
        EXPECT_TRUE(log.contains("updater", "ERROR", "Update package download failed: listener failed"))
            << log.dump();
    }
}

// An interrupted task tells no one an outcome: not while its transfer is cut,
// and not later, since its interruption handler lets go of the transfer and of
// every status listener.
TEST_F(PackageDownload, AfterAnInterruptionNoListenerHearsAnOutcome)
{
    HttpReply stalled = bodyReply(package);
    stalled.stall = HttpReply::Stall::AfterHeaders;
    stalled.stallAfterBytes = 1000;
    server.setReply("/stalled.zip", stalled);
    server.setReply("/p.zip", bodyReply(package));
    struct Row
    {
        const char* name;
        const char* path;
        bool onThePool;  // interrupted in its transfer; else its handler is called before it runs
    };
    const Row rows[] = {
        {"interrupted in its transfer", "/stalled.zip", true},
        {"its interruption handler called first", "/p.zip", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(datafile.writeData(kOldPackage));
        // Counted first, so the later check can tell whether this row's task sent a request.
        const size_t requestsBefore = server.requests().size();
        auto task = boost::make_shared<bvUP::DownloadTask>(&datafile);
        std::atomic<int> reports{0};
        task->connectStatusSignal([&](DownloadStatusTypes, int) { ++reports; });
        task->setConfig(offerFor(row.path, bvCOR::Sha1(package).str()));
        std::atomic<bool> interrupted{false};
        task->sigInterrupted.connect([&](bvCOR::AsyncTaskWeakPtr) { interrupted = true; });
        if (row.onThePool) {
            task->submit();
            // The task is interrupted only once its request has reached the server, so the
            // interruption lands during the transfer. asked is asserted after join so the task is
            // always joined first.
            const bool asked = bvTest::waitUntil([&] { return server.requests().size() > requestsBefore; }, 30000);
            task->interrupt();
            task->join();
            ASSERT_TRUE(asked) << "the transfer never reached the server";
            EXPECT_TRUE(interrupted.load()) << "the pool called its interruption handler";
        } else {
            // Calls the handler directly, without submitting the task, so it runs before the task
            // ever has.
            task->onInterrupt();
        }
        // Run again after the handler: it fetches nothing and tells no one.
        try {
            // A second run after the handler must neither fetch nor report;
            // boost::thread_interrupted here would mean it had started a transfer again.
            task->run();
        } catch (const boost::thread_interrupted&) {
            ADD_FAILURE() << "the interrupted task began its transfer again";
        }
        EXPECT_EQ(0, reports.load());
        // An interrupted task never counts as finished.
        EXPECT_FALSE(task->isFinished());
        // The pool row sent one request before it was cut; the direct row sent none.
        EXPECT_EQ(requestsBefore + (row.onThePool ? 1 : 0), server.requests().size());
        EXPECT_TRUE(kOldPackage == storedPackage()) << "the package stored before was replaced";
    }
}

// A task made with nothing to fetch asks the record file; with no offer there
// either, there is nothing to transfer.
TEST_F(PackageDownload, TakesTheStoredOfferWhenItHasNone)
{
    server.setReply("/stored.zip", bodyReply(package));
    // The offer is stored in the datafile, and the task is given an empty Config, so it must read
    // the offer from there.
    ASSERT_TRUE(datafile.writeConfig(offerFor("/stored.zip", bvCOR::Sha1(package).str())));
    Outcome outcome = download(bvUP::Config());
    ASSERT_EQ(1u, outcome.reports.size());
    EXPECT_EQ(bvUP::Signals::Success, outcome.reports[0].first);
    EXPECT_EQ(package, storedPackage());

    // An empty stored offer leaves nothing to fetch, and the task reports Cancelled.
    ASSERT_TRUE(datafile.writeConfig(bvUP::Config()));
    outcome = download(bvUP::Config());
    ASSERT_EQ(1u, outcome.reports.size());
    EXPECT_EQ(bvUP::Signals::Cancelled, outcome.reports[0].first);
}

TEST_F(PackageDownload, RunsOnlyOnce)
{
    server.setReply("/p.zip", bodyReply(package));
    auto task = boost::make_shared<bvUP::DownloadTask>(&datafile);
    int reports = 0;
    task->connectStatusSignal([&](DownloadStatusTypes, int) { ++reports; });
    task->setConfig(offerFor("/p.zip", bvCOR::Sha1(package).str()));
    // Both runs happen on the test thread; the second one does nothing, so there is one report and
    // one request.
    task->run();
    task->run();
    EXPECT_EQ(1, reports);
    EXPECT_EQ(1u, server.requests().size());
}

TEST(DownloadProgressLog, LogsEveryFifthPercentOnce)
{
    bvTest::LogCapture log;
    bvUP::DownloadSignalHandler handler;
    // Of these values, only 5.0, 10.0 and 20.0 produce a line. 3.2 and 4.99 stay below 5, 5.7 and
    // 10.4 repeat a step already logged, and 17.0 passes 15 without logging it.
    for (double percent : {0.0, 3.2, 4.99, 5.0, 5.7, 10.0, 10.4, 17.0, 20.0})
        handler(percent, false);
    std::vector<std::string> lines;
    for (const bvTest::LogLine& line : log.find("Downloaded", "updater", "INFO"))
        lines.push_back(line.message);
    EXPECT_EQ((std::vector<std::string>{"Downloaded 5%.", "Downloaded 10%.", "Downloaded 20%."}), lines);
    // Passing true for the last signal at 100 gives its own message.
    handler(100.0, true);
    EXPECT_EQ(1u, log.count("updater", "INFO", "Downloaded 100% and received 'last' signal.")) << log.dump();
}

}  // namespace
