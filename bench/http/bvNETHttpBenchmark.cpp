// HTTPS transfers through the request layer next to a bare libcurl loop that,
// like the layer, makes a fresh handle for every transfer: the loop is the floor.
// Both talk to the same loopback server in the same run. Prints figures only.
#include <chrono>
#include <cstdio>
#include <functional>

#include <curl/curl.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpGetDownloadRequest.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/fixtures/bvTestHttpsServer.h"

namespace {

// 200 small GETs of 1 KB each, and one 100 MB body, which is 104857600 bytes.
const int kSmallRequests = 200;
const int64_t kSmallBody = 1024;
const int64_t kLargeBody = 100 * 1024 * 1024;
const int kRounds = 3;

// Runs `run` kRounds times and returns the fastest wall time in seconds. It returns -1 as soon as
// any round reports failure.
double bestSeconds(const std::function<bool()>& run)
{
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) {
            std::fprintf(stderr, "transfer failed\n");
            return -1;
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// libcurl write callback: it adds each piece's byte count to the int64_t behind `total`. Returning
// the full size*count tells libcurl every byte was taken; any other value would abort the
// transfer.
size_t countBytes(char*, size_t size, size_t count, void* total)
{
    *static_cast<int64_t*>(total) += static_cast<int64_t>(size * count);
    return size * count;
}

// The same TLS choices as the layer's web-API calls.
bool bareGet(const std::string& url, const std::string& caFile, int64_t expected)
{
    // A new handle for every call, so each transfer sets up its own connection and TLS handshake,
    // as the layer's requests do.
    CURL* handle = curl_easy_init();
    int64_t received = 0;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1));
    curl_easy_setopt(handle, CURLOPT_SSL_CIPHER_LIST, bvNET::defaultCipherList().c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &countBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    const CURLcode result = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    // Success needs both CURLE_OK and exactly the expected byte count.
    return result == CURLE_OK && received == expected;
}

// A list holding the one CA file path, used as the request's trust set.
bvNET::CertificateListPtr trusting(const std::string& caFile)
{
    return bvNET::CertificateListPtr(new std::list<std::string>{caFile});
}

bool layerGet(const std::string& url, const std::string& caFile, int64_t expected)
{
    bvNET::HttpGetRequest request;
    request.setUrl(url);
    request.setCertificates(trusting(caFile));
    // 1 is the value of CURL_SSLVERSION_TLSv1 that bareGet passes to libcurl.
    request.setSSLVersion(1);
    request.setCipherList(bvNET::defaultCipherList());
    request.setMaxBodySize(static_cast<uint64_t>(expected));
    const bvNET::HttpResponsePtr response = request.perform();
    return response && response->errorCode() == 0 && static_cast<int64_t>(response->body().size()) == expected;
}

// A download handed out in 1 MB pieces, as the updater writes it to disk.
bool layerDownload(const std::string& url, const std::string& caFile, int64_t expected)
{
    bvNET::HttpGetDownloadRequest request;
    request.setUrl(url);
    request.setCertificates(trusting(caFile));
    request.setChunkSize(1024 * 1024);
    request.setMaxBodySize(static_cast<uint64_t>(expected));
    int64_t received = 0;
    // Only the bytes are counted; no piece is kept, so memory stays flat for the 100 MB body.
    request.connectDataSignal([&](const std::string& chunk, bool) {
        received += static_cast<int64_t>(chunk.size());
        return true;
    });
    const bvNET::HttpResponsePtr response = request.perform();
    return response && response->errorCode() == 0 && received == expected;
}

// Rates are amount divided by seconds: 200 requests in 0.5 s print as 400 req/s. A layer/bare
// ratio above 1 means the layer was slower.
void report(const char* what, double layer, double floor, const char* unit, double amount)
{
    std::printf("%-34s layer %8.3f s (%9.1f %s)   bare libcurl %8.3f s (%9.1f %s)   layer/bare %.2f\n", what, layer,
                amount / layer, unit, floor, amount / floor, unit, layer / floor);
}

}  // namespace

static int runProgram()
{
    // Global init precedes every handle, and cleanup follows the block, so the server and all
    // transfers are gone before it runs.
    curl_global_init(CURL_GLOBAL_ALL);
    {
        bvTest::HttpsServer server;
        bvTest::HttpReply small;
        small.generatedSize = kSmallBody;
        server.setReply("/small", small);
        bvTest::HttpReply large;
        large.generatedSize = kLargeBody;
        large.chunkBytes = 1024 * 1024;
        server.setReply("/large", large);
        const std::string ca = server.caFile();
        const std::string smallUrl = server.url("/small");
        const std::string largeUrl = server.url("/large");

        std::printf("Loopback HTTPS (TLS 1.3, Python server), best of %d rounds\n", kRounds);
        // Turns a get function into a closure that performs 200 sequential small GETs and stops at
        // the first failure. `get` is captured by value because it is a parameter of the outer
        // lambda.
        const auto loop = [&](bool (*get)(const std::string&, const std::string&, int64_t)) {
            return [&, get] {
                for (int i = 0; i < kSmallRequests; ++i)
                    if (!get(smallUrl, ca, kSmallBody))
                        return false;
                return true;
            };
        };
        report("200 sequential GETs of 1 KB", bestSeconds(loop(&layerGet)), bestSeconds(loop(&bareGet)), "req/s",
               kSmallRequests);
        // The bare 100 MB GET is timed once and serves as the floor for both large-body rows.
        const double bare = bestSeconds([&] { return bareGet(largeUrl, ca, kLargeBody); });
        const double mb = static_cast<double>(kLargeBody) / (1024 * 1024);
        report("100 MB download, 1 MB pieces", bestSeconds([&] { return layerDownload(largeUrl, ca, kLargeBody); }),
               bare, "MB/s", mb);
        // Unlike layerDownload, layerGet keeps the whole body in the response, so this row
        // includes holding 100 MB in memory.
        report("100 MB GET, body kept", bestSeconds([&] { return layerGet(largeUrl, ca, kLargeBody); }), bare, "MB/s",
               mb);
    }
    curl_global_cleanup();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
