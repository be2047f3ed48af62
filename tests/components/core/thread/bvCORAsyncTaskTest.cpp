/*
 * Tests bvCOR::AsyncTask and AsyncTaskThreadPool: pool sizing, worker thread names, delays,
 * interruption at each stage, exceptions from run() and onInterrupt(), and cancelAll, finish and
 * restart. ProbeTask counts its runs, onInterrupt() calls and end signals, and tests read those
 * counts after joinWithin. Every wait (Latch, joinWithin, waitUntil) has a time limit, so a broken
 * pool fails a check instead of hanging. Thread names read from /proc/self/task show which task
 * each worker holds and how many workers are idle. The BusyPool fixture fills every worker with a
 * blocker, so later submissions stay queued until cancelAll or finish frees them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "tests/support/bvTestLogCapture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A one-shot gate that threads can wait on with a time limit.
class Latch
{
public:
    void open()
    {
        {
            // Set under the mutex so a waiter checking its predicate cannot miss the change;
            // notify_all comes after the lock is released.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    bool waitFor(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate form returns true at once if open() came before the wait, and ignores
        // spurious wakeups; false means the limit ran out.
        return m_changed.wait_for(lock, limit, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Never reset, so the latch opens only once.
    bool m_open = false;
};

// A task whose work and name the test chooses, counting what happened to it.
class ProbeTask : public bvCOR::AsyncTask
{
public:
    explicit ProbeTask(std::function<void()> body = [] {}, std::string name = "probe")
        : m_body(std::move(body)), m_name(std::move(name))
    {
        // Connected in the constructor so every emission is counted; the lambdas capture this, so
        // the task must outlive the emitting thread's use of them.
        sigFinished.connect([this](bvCOR::AsyncTaskWeakPtr) { ++finishedSignals; });
        sigInterrupted.connect([this](bvCOR::AsyncTaskWeakPtr) { ++interruptedSignals; });
    }

    void run() override
    {
        // Written before runs is incremented; tests read this plain field only after join has
        // returned.
        runStarted = Clock::now();
        ++runs;
        m_body();
    }
    const char* taskName() const override { return m_name.c_str(); }
    // Counted apart from sigInterrupted, because some tests expect one without the other.
    void onInterrupt() override { ++onInterruptCalls; }

    std::atomic<int> runs{0};
    std::atomic<int> onInterruptCalls{0};
    std::atomic<int> finishedSignals{0};
    std::atomic<int> interruptedSignals{0};
    // Not atomic, so read only after the task has been joined.
    Clock::time_point runStarted;

private:
    std::function<void()> m_body;
    std::string m_name;
};

using ProbePtr = boost::shared_ptr<ProbeTask>;

// Work that only an interruption ends early; bounded so a lost interruption
// cannot hang the test.
void sleepUntilInterrupted()
{
    // A boost sleep is an interruption point, so interrupt() ends it by throwing
    // boost::thread_interrupted out of run().
    boost::this_thread::sleep_for(boost::chrono::seconds(20));
}

// join() without a limit could hang a failing test; wait for it on a helper thread.
bool joinWithin(const boost::shared_ptr<bvCOR::AsyncTask>& task, std::chrono::milliseconds limit = 5000ms)
{
    // Shared with the helper thread so the latch outlives this function when the limit runs out
    // first.
    auto joined = std::make_shared<Latch>();
    std::thread([task, joined] {
        task->join();
        joined->open();
    }).detach();
    return joined->waitFor(limit);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5000ms)
{
    // The condition is checked before the deadline, so a condition already true passes even with a
    // zero limit.
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The names of this process's threads, as the kernel reports them.
std::vector<std::string> threadNames()
{
    std::vector<std::string> names;
    boost::system::error_code ec;
    // The error_code overloads end the loop instead of throwing; a thread gone mid-scan has no
    // readable comm and is skipped.
    for (boost::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) {
        std::ifstream comm((it->path() / "comm").string());
        std::string name;
        if (std::getline(comm, name)) names.push_back(name);
    }
    return names;
}

long threadsNamed(const std::string& name)
{
    const auto names = threadNames();
    // Exact match, so callers pass the name Linux truncated to 15 bytes.
    return std::count(names.begin(), names.end(), name);
}

// The process pool's workers name themselves "idle" as they start; counts of
// idle threads are only meaningful once all of them have.
void waitForProcessPoolIdle()
{
    // Same formula the pool uses, applied to this machine's hardware thread count.
    const long workers = bvCOR::AsyncTaskThreadPool::workerCountFor(boost::thread::hardware_concurrency());
    // At least, since idle workers of other pools count too.
    ASSERT_TRUE(waitUntil([&] { return threadsNamed("idle") >= workers; }));
}

TEST(AsyncTaskThreadPool, SizeIsFourWorkersPerHardwareThreadWithAtLeastTwo)
{
    const struct
    {
        unsigned hardware;
        unsigned workers;
    } cases[] = {{0, 8}, {1, 8}, {2, 8}, {4, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(c.workers, bvCOR::AsyncTaskThreadPool::workerCountFor(c.hardware)) << c.hardware;

    // Real workers, idle and named so, and gone once the pool is finished.
    waitForProcessPoolIdle();
    // Includes the process pool's idle workers, so each new pool is measured as the increase over
    // this.
    const long idleBefore = threadsNamed("idle");
    for (const auto& c : {cases[1], cases[3]}) {
        bvCOR::AsyncTaskThreadPool pool(c.hardware);
        EXPECT_EQ(c.workers, pool.threadCount());
        EXPECT_TRUE(waitUntil([&] { return threadsNamed("idle") == idleBefore + long(c.workers); }))
            << "idle threads: " << threadsNamed("idle") << ", before: " << idleBefore;
        // No wait follows: finish() must have ended the workers by the time it returns.
        pool.finish();
        EXPECT_EQ(idleBefore, threadsNamed("idle"));
    }
}

TEST(AsyncTask, ProcessPoolRunsBeforeMainAndNamesWorkersAfterTheirTask)
{
    // The process pool is running before any test touches it.
    EXPECT_FALSE(bvCOR::isFinished());
    // Eight is the smallest pool the sizing formula gives.
    EXPECT_GE(threadsNamed("idle"), 8) << "the process pool's workers start before main and wait idle";

    Latch release;
    // The body blocks until released, so the worker keeps the task's name while the test looks for
    // it.
    auto task = boost::make_shared<ProbeTask>([&] { release.waitFor(5000ms); }, "bvcore-name-probe-task");
    task->submit();
    // Linux keeps the first 15 bytes of a thread name.
    EXPECT_TRUE(waitUntil([] { return threadsNamed("bvcore-name-pro") == 1; }))
        << "thread names: " << ::testing::PrintToString(threadNames());
    release.open();
    ASSERT_TRUE(joinWithin(task));
    // Checked straight after join() with no polling, so the worker must drop the task's name
    // before join() returns.
    EXPECT_EQ(0, threadsNamed("bvcore-name-pro")) << "the worker is named idle again before join() returns";
    EXPECT_TRUE(task->isFinished());
    EXPECT_EQ(1, task->finishedSignals);
    EXPECT_EQ(0, task->interruptedSignals);
}

TEST(AsyncTask, DelayHoldsBackRun)
{
    auto task = boost::make_shared<ProbeTask>();
    task->setDelay(1500);
    const auto submitted = Clock::now();
    task->submit();
    ASSERT_TRUE(joinWithin(task));
    EXPECT_EQ(1, task->runs);
    // runStarted is taken inside run(), so the gap covers the whole 1500 ms delay.
    EXPECT_GE(task->runStarted - submitted, 1500ms);
    EXPECT_TRUE(task->isFinished());
    EXPECT_EQ(1, task->finishedSignals);
}

TEST(AsyncTask, InterruptDuringDelayNeverRunsTheTask)
{
    bvTest::LogCapture log;
    auto task = boost::make_shared<ProbeTask>([] {}, "bvcore-delayed");
    // Far longer than joinWithin's 5 s, so a join that returns shows the interruption cut the
    // delay short.
    task->setDelay(30000);
    task->submit();
    // Interrupt only once a worker holds it, so the delay is what gets cut short.
    ASSERT_TRUE(waitUntil([] { return threadsNamed("bvcore-delayed") == 1; }));
    task->interrupt();
    ASSERT_TRUE(joinWithin(task));

    // The interrupted delay skips run() but still calls onInterrupt() and emits only
    // sigInterrupted.
    EXPECT_EQ(0, task->runs);
    EXPECT_EQ(1, task->onInterruptCalls);
    EXPECT_EQ(1, task->interruptedSignals);
    EXPECT_EQ(0, task->finishedSignals);
    EXPECT_FALSE(task->isFinished());
    EXPECT_TRUE(task->isInterrupted());
    EXPECT_TRUE(log.contains("core", "DEBUG", "AsyncTask: Task interrupted.")) << log.dump();
}

TEST(AsyncTask, SecondInterruptDoesNotInterruptAgain)
{
    Latch caughtFirst, secondSent;
    // run() swallows the first interruption, then waits while the second interrupt() is sent.
    auto task = boost::make_shared<ProbeTask>([&] {
        try {
            sleepUntilInterrupted();
        } catch (const boost::thread_interrupted&) {
            caughtFirst.open();
        }
        // A std condition variable is no boost interruption point, so a second interruption would
        // stay pending until the next line.
        secondSent.waitFor(5000ms);
        boost::this_thread::interruption_point();  // throws if the second call interrupted again
    });
    task->submit();
    // Interrupt only once run() has begun, so the interruption lands in the sleep.
    ASSERT_TRUE(waitUntil([&] { return task->runs == 1; }));
    task->interrupt();
    ASSERT_TRUE(caughtFirst.waitFor(5000ms));
    task->interrupt();
    secondSent.open();
    ASSERT_TRUE(joinWithin(task));
    EXPECT_TRUE(task->isFinished());
    // run() caught the interruption and returned normally, so the task counts as finished, not
    // interrupted.
    EXPECT_EQ(0, task->interruptedSignals);
}

TEST(AsyncTask, ExceptionsFromRunAreLoggedAndJoinReturns)
{
    const struct
    {
        std::function<void()> body;
        const char* logged;
    } cases[] = {
        {[] { throw std::runtime_error("boom"); }, "AsyncTask: Unhandled std::exception caught: boom"},
        {[] { throw 42; }, "AsyncTask: Unhandled exception caught."},
    };
    for (const auto& c : cases) {
        bvTest::LogCapture log;
        auto task = boost::make_shared<ProbeTask>(c.body);
        task->submit();
        ASSERT_TRUE(joinWithin(task)) << c.logged;
        EXPECT_TRUE(log.contains("core", "ERROR", c.logged)) << log.dump();
        // A run() that throws ends with neither state set and neither signal emitted.
        EXPECT_FALSE(task->isFinished());
        EXPECT_EQ(0, task->finishedSignals);
        EXPECT_EQ(0, task->interruptedSignals);
    }
}

TEST(AsyncTask, ThrowingInterruptHandlerIsContainedAndThePoolGoesOn)
{
    struct ThrowingOnInterrupt : ProbeTask
    {
        ThrowingOnInterrupt() : ProbeTask(sleepUntilInterrupted) {}
        void onInterrupt() override { throw std::runtime_error("handler failed"); }
    };
    bvTest::LogCapture log;
    // A single worker, so next can only run if the worker that held the throwing task lived on.
    bvCOR::AsyncTaskThreadPool pool(1);
    auto task = boost::make_shared<ThrowingOnInterrupt>();
    pool.submit(task);
    ASSERT_TRUE(waitUntil([&] { return task->runs == 1; }));
    task->interrupt();
    ASSERT_TRUE(joinWithin(task));
    // The handler's exception is logged with the same wording as one thrown by run().
    EXPECT_TRUE(log.contains("core", "ERROR", "AsyncTask: Unhandled std::exception caught: handler failed"));

    auto next = boost::make_shared<ProbeTask>();
    pool.submit(next);
    ASSERT_TRUE(joinWithin(next));
    EXPECT_EQ(1, next->runs);
}

TEST(AsyncTask, SubmitWithoutOwningSharedPointerThrows)
{
    ProbeTask onStack;
    // Without a boost::shared_ptr owning the task, submit() throws bad_weak_ptr.
    EXPECT_THROW(onStack.submit(), boost::bad_weak_ptr);
    std::unique_ptr<ProbeTask> plain(new ProbeTask);
    EXPECT_THROW(plain->submit(), boost::bad_weak_ptr);
    // Submitting a null task is accepted without throwing.
    EXPECT_NO_THROW(bvCOR::AsyncTask::submit(nullptr));
}

// A pool of 8 workers, each held by a task that only an interruption ends.
class BusyPool : public ::testing::Test
{
protected:
    // pool{0} gets 8 workers, and each is given a blocker.
    void SetUp() override { occupyWorkers(pool.threadCount()); }

    void occupyWorkers(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i) {
            blockers.push_back(boost::make_shared<ProbeTask>(sleepUntilInterrupted, "bvcore-blocker"));
            pool.submit(blockers.back());
        }
        // Every blocker must be inside run() before the test starts, so anything submitted later
        // stays queued.
        ASSERT_TRUE(waitUntil([this] {
            return std::all_of(blockers.begin(), blockers.end(), [](const ProbePtr& t) { return t->runs == 1; });
        }));
    }

    void expectBlockersInterrupted()
    {
        for (const auto& blocker : blockers) {
            ASSERT_TRUE(joinWithin(blocker));
            EXPECT_EQ(1, blocker->interruptedSignals);
            EXPECT_FALSE(blocker->isFinished());
        }
    }

    // Hardware count 0 gives the minimum of 8 workers.
    bvCOR::AsyncTaskThreadPool pool{0};
    std::vector<ProbePtr> blockers;
};

TEST_F(BusyPool, CancelAllInterruptsRunningTasksOnlyAndQueuedOnesRunLater)
{
    auto queued = boost::make_shared<ProbeTask>();
    pool.submit(queued);
    // cancelAll interrupts only the running blockers; queued then runs uninterrupted on a freed
    // worker.
    pool.cancelAll();
    expectBlockersInterrupted();
    ASSERT_TRUE(joinWithin(queued));
    EXPECT_EQ(1, queued->runs);
    EXPECT_TRUE(queued->isFinished());
    EXPECT_FALSE(queued->isInterrupted());
}

TEST_F(BusyPool, TaskInterruptedWhileQueuedEndsAsAnyInterruptedTask)
{
    struct Row
    {
        const char* what;
        std::function<void()> body;
        unsigned long delayMs;
        int runs, onInterruptCalls, interruptedSignals, finishedSignals;
    };
    // A task interrupted while queued keeps the interruption for when it starts: a sleep throws, a
    // delay ends at once, and a run() with no interruption point finishes normally without
    // onInterrupt().
    const Row rows[] = {
        {"run() reaches an interruption point", sleepUntilInterrupted, 0, 1, 1, 1, 0},
        {"the delay ends at once", [] {}, 20000, 0, 1, 1, 0},
        {"run() has no interruption point: it finishes", [] {}, 0, 1, 0, 0, 1},
    };
    std::vector<ProbePtr> queued;
    for (const Row& row : rows) {
        queued.push_back(boost::make_shared<ProbeTask>(row.body));
        queued.back()->setDelay(row.delayMs);
        pool.submit(queued.back());
        // Every worker is still busy, so each task is interrupted while still queued.
        queued.back()->interrupt();
    }
    pool.cancelAll();
    expectBlockersInterrupted();

    for (std::size_t i = 0; i < queued.size(); ++i) {
        const Row& row = rows[i];
        ASSERT_TRUE(joinWithin(queued[i], 5000ms)) << row.what;
        EXPECT_EQ(row.runs, queued[i]->runs) << row.what;
        EXPECT_EQ(row.onInterruptCalls, queued[i]->onInterruptCalls) << row.what;
        EXPECT_EQ(row.interruptedSignals, queued[i]->interruptedSignals) << row.what;
        EXPECT_EQ(row.finishedSignals, queued[i]->finishedSignals) << row.what;
    }

    // The pending interruption stays with its task: later tasks run undisturbed.
    std::atomic<bool> slept{false};
    // A sleep is an interruption point, so an interruption left on the worker would throw here and
    // leave slept false.
    auto later = boost::make_shared<ProbeTask>([&slept] {
        boost::this_thread::sleep_for(boost::chrono::milliseconds(50));
        slept = true;
    });
    pool.submit(later);
    ASSERT_TRUE(joinWithin(later));
    EXPECT_TRUE(slept);
    EXPECT_EQ(1, later->finishedSignals);
}

TEST_F(BusyPool, FinishStopsWorkersAndDropsQueuedAndLaterTasks)
{
    waitForProcessPoolIdle();
    // Taken while this pool's workers carry the blockers' names, so it does not count them as
    // idle.
    const long idleWithPool = threadsNamed("idle");
    auto queued = boost::make_shared<ProbeTask>();
    pool.submit(queued);
    // Finished with queued still waiting, so the pool must drop it rather than run it.
    pool.finish();

    EXPECT_TRUE(pool.isFinished());
    expectBlockersInterrupted();
    ASSERT_TRUE(joinWithin(queued)) << "join() on a task the finished pool dropped must return";
    auto late = boost::make_shared<ProbeTask>();
    pool.submit(late);
    ASSERT_TRUE(joinWithin(late));
    EXPECT_EQ(0, queued->runs);
    EXPECT_EQ(0, late->runs);
    EXPECT_EQ(0, threadsNamed("bvcore-blocker"));
    // Unchanged, so the freed workers exited instead of turning idle.
    EXPECT_EQ(idleWithPool, threadsNamed("idle")) << "the blockers' workers ended rather than going idle";

    pool.finish();  // a second finish, as at exit, is harmless
    EXPECT_TRUE(pool.isFinished());
}

// A finished pool started again (a test process builds the application, whose
// end finishes the pool, more than once) runs work with as many workers as at
// first; a running pool is left alone.
TEST_F(BusyPool, ARestartAfterFinishRunsTasksWithFreshWorkers)
{
    const std::size_t workers = pool.threadCount();
    // On a pool that is still running this must change nothing.
    pool.restartAfterFinish(0);
    EXPECT_EQ(workers, pool.threadCount()) << "a running pool gained workers";
    pool.finish();
    expectBlockersInterrupted();

    // Argument 0 sizes the new workers as the constructor did, 8 here.
    pool.restartAfterFinish(0);
    EXPECT_FALSE(pool.isFinished());
    EXPECT_EQ(workers, pool.threadCount());
    blockers.clear();
    // Stops the test if occupyWorkers failed an assertion, which only returns from the helper.
    ASSERT_NO_FATAL_FAILURE(occupyWorkers(workers));
    auto queued = boost::make_shared<ProbeTask>();
    pool.submit(queued);
    pool.cancelAll();
    ASSERT_TRUE(joinWithin(queued));
    EXPECT_EQ(1, queued->runs);
    expectBlockersInterrupted();
}

TEST(AsyncTaskLateInterrupt, DoesNotReachTheWorkersNextTask)
{
    // All workers but one are held, so the second task runs on the first's worker.
    bvCOR::AsyncTaskThreadPool pool(0);
    std::vector<ProbePtr> blockers;
    // threadCount() - 1 blockers leave exactly one free worker for first and second.
    for (unsigned i = 0; i + 1 < pool.threadCount(); ++i) {
        blockers.push_back(boost::make_shared<ProbeTask>(sleepUntilInterrupted));
        pool.submit(blockers.back());
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(blockers.begin(), blockers.end(), [](const ProbePtr& t) { return t->runs == 1; });
    }));

    // Interrupted while its run() has no interruption point: it ends normally.
    Latch release;
    // Waiting on a std condition variable, so the interruption stays pending instead of ending
    // run().
    auto first = boost::make_shared<ProbeTask>([&] { release.waitFor(5000ms); });
    pool.submit(first);
    ASSERT_TRUE(waitUntil([&] { return first->runs == 1; }));
    first->interrupt();
    release.open();
    ASSERT_TRUE(joinWithin(first));
    EXPECT_TRUE(first->isFinished());
    EXPECT_EQ(0, first->interruptedSignals);

    // Sleeps at an interruption point, so a leftover interruption on the worker would throw here.
    auto second = boost::make_shared<ProbeTask>([] { boost::this_thread::sleep_for(boost::chrono::milliseconds(50)); });
    pool.submit(second);
    ASSERT_TRUE(joinWithin(second)) << "the worker must survive the late interruption";
    EXPECT_TRUE(second->isFinished());
    EXPECT_EQ(0, second->interruptedSignals);
    // Frees the blockers before the pool is destroyed.
    pool.cancelAll();
}

TEST(AsyncTaskThreadPool, FinishFromOneOfItsOwnTasksStopsTheOthersAndReturns)
{
    bvCOR::AsyncTaskThreadPool pool(0);
    // finish() runs on one of this pool's own workers, which cannot join itself.
    auto finisher = boost::make_shared<ProbeTask>([&pool] { pool.finish(); });
    pool.submit(finisher);
    ASSERT_TRUE(joinWithin(finisher));
    EXPECT_TRUE(finisher->isFinished()) << "a worker cannot join itself; finish() must not fail on it";
    EXPECT_TRUE(pool.isFinished());
}

TEST(AsyncTaskDeathTest, FinishingTheProcessPoolDropsEveryLaterTask)
{
    // Runs in a fresh child process: finishing the process pool is for good.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits 0 only if the process pool reports finished, join returned, and the task
    // never ran.
    EXPECT_EXIT(
        {
            bvCOR::finish();
            auto task = boost::make_shared<ProbeTask>();
            task->submit();
            const bool joined = joinWithin(task);
            std::exit(bvCOR::isFinished() && joined && task->runs == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
