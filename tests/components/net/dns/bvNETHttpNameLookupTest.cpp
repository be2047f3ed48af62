// A web request whose host name the system's resolver cannot get answered: an
// interrupt of its task ends it at once, without waiting for the lookup to give up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/fixtures/bvTestDnsServer.h"
#include "tests/support/bvTestRequire.h"

namespace {

// The runner's resolver configuration gives up after two tries of two seconds.
const int kLookupGivesUpMs = 4000;
const int kEndsWithinMs = 2000;

// A request on the pool, as the client's web calls run.
class RequestTask : public bvCOR::AsyncTask
{
public:
    explicit RequestTask(const std::string& url) : m_url(url) {}
    void run() override
    {
        bvNET::HttpGetRequest request;
        request.setUrl(m_url);
        request.setAsyncTask(this);
        request.perform();
    }

private:
    std::string m_url;
};

TEST(HttpNameLookupInterrupt, AnInterruptedRequestEndsWhileItsNameLookupWaits)
{
    const std::string reason = bvTest::DnsServer::unavailableReason();
    BV_REQUIRE(reason.empty() ? reason : "DNS namespaces not available: " + reason);
    // The system resolver's server takes every query and answers none.
    const int silent = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(53);
    ::inet_pton(AF_INET, bvTest::DnsServer::kAddress, &where.sin_addr);
    ASSERT_EQ(0, ::bind(silent, reinterpret_cast<const sockaddr*>(&where), sizeof where)) << std::strerror(errno);

    struct Row
    {
        const char* name;
        bool poolFinished;  // the process's pool ends, as when the client quits, rather than the task alone
    };
    for (const Row& row : {Row{"the task interrupted", false}, Row{"the pool finished", true}}) {
        SCOPED_TRACE(row.name);
        auto task = boost::make_shared<RequestTask>("http://api.silent.example/");
        task->submit();
        // The lookup is under way once its first query arrives.
        pollfd query{silent, POLLIN, 0};
        ASSERT_EQ(1, ::poll(&query, 1, 10000)) << "no query reached the silent server";
        char drained[512];
        while (::recv(silent, drained, sizeof drained, MSG_DONTWAIT) > 0) {
        }

        const auto interrupted = std::chrono::steady_clock::now();
        std::thread ending([&] {
            if (row.poolFinished)
                bvCOR::finish();
            else
                task->interrupt();
        });
        std::atomic<bool> ended{false};
        std::thread waiter([&] {
            task->join();
            ended = true;
        });
        while (!ended && std::chrono::steady_clock::now() - interrupted < std::chrono::milliseconds(kLookupGivesUpMs))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto tookMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - interrupted).count();
        EXPECT_LT(tookMs, kEndsWithinMs) << "the request waited for its name lookup";
        ending.join();
        waiter.join();  // in the old way of things, once the lookup gave up by itself
        if (row.poolFinished)
            bvCOR::restartAfterFinish();
    }
    ::close(silent);
}

}  // namespace
