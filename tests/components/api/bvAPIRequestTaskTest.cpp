/*
 * Runs an EchoRequest through bvAPI::RequestTask and checks how the task fires its signals. Calls
 * records, under one mutex, each sigCompleted handler's id, thread, thread name, status and
 * network code, so the test thread can poll it while a worker writes it. The tests check that
 * handlers run in connection order on one worker thread other than the test's, and that a handler
 * connected after completion never runs. They also check that interruption during a stalled
 * transfer or while queued still completes with a network error, and that the pool keeps a
 * submitted task alive.
 */
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIRequestTask.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestWait.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::EchoRequest;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;
using bvTest::waitUntil;

namespace {

// Each task wraps one EchoRequest, and its sigCompleted handlers receive that request by
// reference.
typedef bvAPI::RequestTask<EchoRequest> EchoTask;

// What each handler saw, in the order they ran.
struct Calls
{
    // Guards every vector below, because handlers push from a worker thread while count() reads
    // from the test thread.
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::vector<std::string> threadNames;
    std::vector<int> statuses;
    std::vector<int> networkCodes;

    // The lambda holds `this`, so the Calls object has to outlive every firing of the signal it is
    // connected to.
    std::function<void(EchoRequest&)> handler(int id)
    {
        return [this, id](EchoRequest& request) {
            // The buffer is zero-filled, so it holds an empty name if pthread_getname_np writes
            // nothing.
            char name[32] = {0};
            pthread_getname_np(pthread_self(), name, sizeof name);
            // The lock is taken only after the name is read, and all five vectors grow together,
            // so index i of each describes the same call.
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(id);
            threads.push_back(std::this_thread::get_id());
            threadNames.push_back(name);
            statuses.push_back(request.status());
            networkCodes.push_back(request.networkCode());
        };
    }
    // Locked, so waitUntil on the test thread can poll it while handlers are still running.
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return order.size();
    }
};

TEST(APIRequestTask, HandlersRunInConnectionOrderOnOneWorker)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    mock.setReply("/v2/test_echo", MockWebApi::success("{\"value\":\"done\"}"));

    Calls calls;
    auto request = boost::make_shared<EchoRequest>();
    auto task = boost::make_shared<EchoTask>(request);
    for (int id = 1; id <= 3; ++id)
        task->sigCompleted.connect(calls.handler(id));
    task->submit();
    ASSERT_TRUE(waitUntil([&] { return task->isFinished(); }));
    task->join();

    // ASSERT rather than EXPECT, because the lines after it index threads[0] to threads[2].
    ASSERT_EQ((std::vector<int>{1, 2, 3}), calls.order);
    EXPECT_EQ(calls.threads[0], calls.threads[1]);
    EXPECT_EQ(calls.threads[0], calls.threads[2]);
    EXPECT_NE(std::this_thread::get_id(), calls.threads[0]);
    EXPECT_EQ("unnamed", calls.threadNames[0]);
    EXPECT_EQ(bvAPI::kStatusSuccess, calls.statuses[0]);
    EXPECT_EQ("done", request->value());

    // Connected after the completion: never called.
    Calls late;
    // The 100 ms sleep gives a stray emission time to arrive before count() is checked.
    task->sigCompleted.connect(late.handler(9));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(0u, late.count());
}

TEST(APIRequestTask, InterruptionAbortsTheTransferAndStillCompletes)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    MockWebApi::Reply slow = MockWebApi::success("{\"value\":\"late\"}");
    // Stalling before the headers keeps the transfer open, so the interrupt lands mid-transfer.
    slow.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    mock.setReply("/v2/test_echo", slow);

    Calls calls;
    auto request = boost::make_shared<EchoRequest>();
    auto task = boost::make_shared<EchoTask>(request);
    task->sigCompleted.connect(calls.handler(1));
    task->sigCompleted.connect(calls.handler(2));
    task->submit();
    // Waiting until the mock has seen the call makes sure the interrupt hits a running transfer,
    // not one that has yet to start.
    ASSERT_TRUE(waitUntil([&] { return mock.calls().size() == 1; }));
    task->interrupt();
    ASSERT_TRUE(waitUntil([&] { return calls.count() == 2; }));
    task->join();

    EXPECT_EQ((std::vector<int>{bvAPI::kStatusNetworkError, bvAPI::kStatusNetworkError}), calls.statuses);
    // Both handlers see network code 42 left by the aborted transfer; no reply was parsed, so
    // value() stays empty.
    EXPECT_EQ((std::vector<int>{42, 42}), calls.networkCodes);
    EXPECT_FALSE(request->isSSLError());
    EXPECT_EQ("", request->value());
}

// Holds a worker until it is interrupted (bounded, so a lost interruption
// cannot hang the test).
class Blocker : public bvCOR::AsyncTask
{
public:
    void run() override
    {
        started = true;
        // boost's sleep_for is an interruption point, so interrupting the worker ends it early;
        // the 20 s bound ends it otherwise.
        boost::this_thread::sleep_for(boost::chrono::seconds(20));
    }
    std::atomic<bool> started{false};
};

TEST(APIRequestTask, InterruptedWhileQueuedItStillCompletesThenEndsInterrupted)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    MockWebApi::Reply slow = MockWebApi::success("{\"value\":\"late\"}");
    slow.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    mock.setReply("/v2/test_echo", slow);

    bvCOR::AsyncTaskThreadPool pool(0);
    std::vector<boost::shared_ptr<Blocker>> blockers;
    // One blocker for each of threadCount() workers, so every worker is busy, whatever count the
    // pool chose.
    for (std::size_t i = 0; i < pool.threadCount(); ++i) {
        blockers.push_back(boost::make_shared<Blocker>());
        pool.submit(blockers.back());
    }
    // Only once every blocker has started is the task submitted next sure to wait in the queue
    // instead of running.
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(blockers.begin(), blockers.end(), [](const auto& b) { return b->started.load(); });
    }));

    Calls calls;
    std::atomic<int> interrupted{0}, finished{0};
    auto request = boost::make_shared<EchoRequest>();
    auto task = boost::make_shared<EchoTask>(request);
    task->sigCompleted.connect(calls.handler(1));
    task->sigInterrupted.connect([&](bvCOR::AsyncTaskWeakPtr) { ++interrupted; });
    task->sigFinished.connect([&](bvCOR::AsyncTaskWeakPtr) { ++finished; });
    pool.submit(task);
    // Interrupted before any worker has picked it up.
    task->interrupt();
    pool.cancelAll();  // frees the workers; the queued task comes next

    ASSERT_TRUE(waitUntil([&] { return calls.count() == 1 && interrupted == 1; }))
        << "a waiter on the task's signals would hang";
    task->join();
    EXPECT_EQ(std::vector<int>{42}, calls.networkCodes);
    EXPECT_EQ(std::vector<int>{bvAPI::kStatusNetworkError}, calls.statuses);
    // The interrupted task fires sigInterrupted but never sigFinished, though sigCompleted still
    // ran with a network error.
    EXPECT_EQ(0, finished.load());
    EXPECT_EQ("", request->value());
    // The blockers are joined before the pool and the vector go out of scope.
    for (const auto& blocker : blockers) blocker->join();
}

TEST(APIRequestTask, PoolKeepsTheTaskAliveAfterTheCallerLetsGo)
{
    MockWebApi mock(&ClientEnvironment::authority());
    ScopedAPIHost host(mock.host());
    MockWebApi::Reply reply = MockWebApi::success("{\"value\":\"v\"}");
    reply.latencyMs = 300;
    mock.setReply("/v2/test_echo", reply);

    Calls calls;
    auto request = boost::make_shared<EchoRequest>();
    {
        // The only caller reference leaves scope at the closing brace right after submit(). The
        // 300 ms latency keeps the call in flight past that point, so the completion seen later
        // shows that the pool held its own reference.
        auto task = boost::make_shared<EchoTask>(request);
        task->sigCompleted.connect(calls.handler(1));
        task->submit();
    }
    ASSERT_TRUE(waitUntil([&] { return calls.count() == 1; }));
    EXPECT_EQ(bvAPI::kStatusSuccess, calls.statuses[0]);
}

}  // namespace
