// A web request whose host name the system's resolver cannot get answered: an
// interrupt of its task ends it at once, without waiting for the lookup to give up.
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/components/net/dns/bvNETSilentNameServer.h"
#include "tests/fixtures/bvTestDnsServer.h"
#include "tests/support/bvTestRequire.h"

namespace {

// The runner's resolver configuration gives up after two tries of two seconds;
// the test watches no longer.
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
    bvNETTest::SilentNameServer silent(bvTest::DnsServer::kAddress);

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
        ASSERT_TRUE(silent.waitForQuery(10000)) << "no query reached the silent server";
        const long tookMs = bvNETTest::msToEnd(
            *task, [&] { row.poolFinished ? bvCOR::finish() : task->interrupt(); }, kLookupGivesUpMs);
        EXPECT_LT(tookMs, kEndsWithinMs) << "the request waited for its name lookup";
        if (row.poolFinished)
            bvCOR::restartAfterFinish();
    }
}

}  // namespace
