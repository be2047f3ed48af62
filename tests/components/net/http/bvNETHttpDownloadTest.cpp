/*
 * Exercises HttpGetDownloadRequest against a local HTTPS test server, checking what its
 * total-size, progress and data signals report and what ends up in the response body. A Watcher
 * connects to all three signals and records every call in order. The download helper points a
 * request at the server and trusts only that server's CA file. The tests cover a sized body, a
 * chunked body of unknown length, piecewise delivery through the data slot when a chunk size is
 * set, interruption of the performing thread, and copying a request before it runs.
 */
#include <gtest/gtest.h>

#include "components/net/http/bvNETHttpGetDownloadRequest.h"
#include "tests/components/net/http/bvNETHttpTestSupport.h"
#include "tests/fixtures/bvTestHttpsServer.h"

using namespace bvNET;
using bvTest::HttpReply;
using bvTest::HttpsServer;

namespace {

// Everything a download reported through its signals.
struct Watcher
{
    // Each total-size report in bytes; the tests expect the length for a sized reply and -1 when
    // the length is unknown.
    std::vector<double> totals;
    // Each progress report as a percentage, paired with the flag that marks the final report.
    std::vector<std::pair<double, bool>> progress;
    // Each data-slot delivery with its last-piece flag; with no chunk size this stays empty, as
    // the sized test checks.
    std::vector<std::pair<std::string, bool>> chunks;

    void watch(HttpGetDownloadRequest& request)
    {
        request.connectTotalSizeSignal([this](double bytes) { totals.push_back(bytes); });
        request.connectProgressSignal([this](double percent, bool last) { progress.emplace_back(percent, last); });
        request.connectDataSignal([this](const std::string& chunk, bool last) {
            chunks.emplace_back(chunk, last);
            return true;
        });
    }
    // Concatenates the pieces in arrival order so a test can compare the whole stream byte for
    // byte with the generated body.
    std::string joined() const
    {
        std::string all;
        for (const auto& chunk : chunks)
            all += chunk.first;
        return all;
    }
};

// Runs one download synchronously on the calling thread; the default chunkSize of 0 leaves the
// body in the response and the data slot unused.
HttpResponsePtr download(HttpsServer& server, const std::string& path, Watcher& watcher, uint64_t chunkSize = 0)
{
    HttpGetDownloadRequest request;
    request.setUrl(server.url(path));
    // Trusting the server's own CA file lets TLS verification succeed against the local test
    // server.
    request.setCertificates(CertificateListPtr(new std::list<std::string>{server.caFile()}));
    request.setChunkSize(chunkSize);
    // Signals are connected before perform so the earliest reports are recorded too.
    watcher.watch(request);
    return request.perform();
}

}  // namespace

TEST(HttpDownload, SizedBodyReportsItsSizeOnceAndRisingPercentagesEndingAtAHundred)
{
    HttpsServer server;
    HttpReply reply;
    // 300000 bytes in 16384-byte writes with a 2 ms delay is 19 writes (18 full ones plus a
    // 5088-byte tail), which spreads the transfer over several progress reports.
    reply.generatedSize = 300000;
    reply.chunkBytes = 16384;
    reply.delayMs = 2;
    server.setReply("/sized", reply);

    Watcher watcher;
    const HttpResponsePtr response = download(server, "/sized", watcher);
    ASSERT_TRUE(response);
    EXPECT_EQ(200, response->httpStatus());
    EXPECT_EQ(bvTest::generatedBody(300000), response->body());
    // The size is reported exactly once, not once per write.
    EXPECT_EQ(std::vector<double>{300000}, watcher.totals);
    ASSERT_GE(watcher.progress.size(), 3u);
    // Every report but the last carries a false flag, and percentages never decrease from one
    // report to the next.
    for (size_t i = 0; i + 1 < watcher.progress.size(); ++i) {
        EXPECT_FALSE(watcher.progress[i].second) << i;
        EXPECT_LE(watcher.progress[i].first, watcher.progress[i + 1].first) << i;
    }
    EXPECT_LT(watcher.progress.front().first, 100);
    // The final report must be exactly 100 and flagged as last.
    EXPECT_EQ(std::make_pair(100.0, true), watcher.progress.back());
    EXPECT_TRUE(watcher.chunks.empty());
}

TEST(HttpDownload, ChunkedBodyReportsUnknownSizeOnceAndNoPercentages)
{
    HttpsServer server;
    HttpReply reply;
    reply.generatedSize = 100000;
    reply.transfer = HttpReply::Transfer::Chunked;
    reply.chunkBytes = 7000;
    server.setReply("/chunked", reply);

    Watcher watcher;
    const HttpResponsePtr response = download(server, "/chunked", watcher);
    ASSERT_TRUE(response);
    // A chunked reply has no known length, so the size is reported once as -1 and no percentages
    // can be computed.
    EXPECT_EQ(std::vector<double>{-1}, watcher.totals);
    EXPECT_TRUE(watcher.progress.empty());
    EXPECT_EQ(bvTest::generatedBody(100000), response->body());
}

TEST(HttpDownload, WithAChunkSizeEveryByteReachesTheDataSlotsOnceAndTheBodyStaysEmpty)
{
    HttpsServer server;
    // The cases cover all three transfer kinds and include an empty body; 250001 is odd, so it
    // cannot split evenly into 10000- or 4096-byte pieces.
    const struct
    {
        HttpReply::Transfer transfer;
        int64_t size;
        uint64_t chunkSize;
    } cases[] = {
        {HttpReply::Transfer::Sized, 250000, 10000},
        {HttpReply::Transfer::Chunked, 250000, 4096},
        {HttpReply::Transfer::Close, 250001, 65536},
        {HttpReply::Transfer::Sized, 0, 10},
    };
    for (const auto& c : cases) {
        HttpReply reply;
        reply.generatedSize = c.size;
        reply.transfer = c.transfer;
        // The server writes 3000 bytes at a time, less than most chunk sizes here, so the request
        // must gather several writes into one piece.
        reply.chunkBytes = 3000;
        server.setReply("/pieces", reply);
        Watcher watcher;
        const HttpResponsePtr response = download(server, "/pieces", watcher, c.chunkSize);
        ASSERT_TRUE(response);
        EXPECT_EQ(0, response->errorCode()) << response->errorMessage();
        EXPECT_TRUE(response->body().empty());
        // Even the zero-byte body must produce at least one delivery, and that delivery carries
        // the last flag.
        ASSERT_FALSE(watcher.chunks.empty());
        EXPECT_TRUE(watcher.chunks.back().second);
        for (size_t i = 0; i + 1 < watcher.chunks.size(); ++i) {
            EXPECT_FALSE(watcher.chunks[i].second);
            // Only the final piece may be shorter than the chunk size; every earlier one holds at
            // least chunkSize bytes.
            EXPECT_GE(watcher.chunks[i].first.size(), c.chunkSize);
        }
        // Joined pieces equal the body exactly, so no byte is lost or delivered twice, while the
        // response body itself stayed empty.
        EXPECT_TRUE(watcher.joined() == bvTest::generatedBody(static_cast<size_t>(c.size))) << c.size;
    }
}

TEST(HttpDownload, AnInterruptedThreadEndsTheDownloadWithTheInterruption)
{
    HttpsServer server;
    HttpReply reply;
    // 10000000 bytes in 1000-byte writes with 20 ms between them would take about 200 seconds, so
    // the transfer is certainly still running when the interrupt arrives.
    reply.generatedSize = 10000000;
    reply.chunkBytes = 1000;
    reply.delayMs = 20;
    server.setReply("/slow", reply);

    std::atomic<int> pieces(0);
    std::atomic<bool> interrupted(false), returned(false);
    boost::thread worker([&] {
        HttpGetDownloadRequest request;
        request.setUrl(server.url("/slow"));
        request.setCertificates(CertificateListPtr(new std::list<std::string>{server.caFile()}));
        // Counting progress reports tells the main thread that body bytes are already flowing.
        request.connectProgressSignal([&](double, bool) { ++pieces; });
        try {
            request.perform();
            returned = true;
        } catch (const boost::thread_interrupted&) {
            interrupted = true;
        }
    });
    // Interrupting only after the first progress report makes sure the interruption lands
    // mid-transfer rather than before the connection.
    ASSERT_TRUE(bvTest::waitUntil([&] { return pieces > 0; }));
    worker.interrupt();
    // The 30-second bound keeps a transfer that ignores the interrupt from hanging the suite.
    ASSERT_TRUE(worker.try_join_for(boost::chrono::seconds(30)));
    EXPECT_TRUE(interrupted);
    EXPECT_FALSE(returned);
}

TEST(HttpDownload, ACopyGetsItsOwnResponse)
{
    HttpsServer server;
    HttpGetDownloadRequest original;
    original.setUrl(server.url("/copy"));
    original.setCertificates(CertificateListPtr(new std::list<std::string>{server.caFile()}));
    Watcher watcher;
    watcher.watch(original);
    // The copy is made after the watcher connected to the original, so the test can check whether
    // the copy shares the original's slots.
    HttpGetDownloadRequest copy(original);
    const HttpResponsePtr copied = copy.perform();
    ASSERT_TRUE(copied);
    EXPECT_EQ("ok", copied->body());
    EXPECT_TRUE(watcher.totals.empty());  // the original's slots saw nothing
    const HttpResponsePtr own = original.perform();
    // Each request builds its own response object.
    EXPECT_NE(copied, own);
    // The default reply body "ok" is 2 bytes, so this single report comes from the original's own
    // perform.
    EXPECT_EQ(std::vector<double>{2}, watcher.totals);
}
