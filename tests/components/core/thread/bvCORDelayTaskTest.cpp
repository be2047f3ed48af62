#include <atomic>
#include <fstream>
#include <string>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCORDelayTask.h"
#include "tests/support/bvTestWait.h"

namespace {

// Counts the task's two end signals.
struct Outcome
{
    explicit Outcome(bvCOR::AsyncTask& task)
    {
        task.sigFinished.connect([this](bvCOR::AsyncTaskWeakPtr) { ++finished; });
        task.sigInterrupted.connect([this](bvCOR::AsyncTaskWeakPtr) { ++interrupted; });
    }
    std::atomic<int> finished{0};
    std::atomic<int> interrupted{0};
};

bool someThreadIsNamed(const std::string& name)
{
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error)) {
        std::ifstream comm((it->path() / "comm").string());
        std::string threadName;
        if (std::getline(comm, threadName) && threadName == name)
            return true;
    }
    return false;
}

TEST(DelayTask, ZeroDelayFinishes)
{
    const auto task = boost::make_shared<bvCOR::DelayTask>(0);
    Outcome outcome(*task);
    task->submit();
    ASSERT_TRUE(bvTest::waitUntil([&] { return outcome.finished == 1; }, 5000));
    EXPECT_EQ(0, outcome.interrupted);
}

TEST(DelayTask, InterruptEndsATenSecondWaitAtOnceWithOnlyTheInterruptedSignal)
{
    const auto task = boost::make_shared<bvCOR::DelayTask>(10000);
    Outcome outcome(*task);
    task->submit();
    // Interrupting a task that has not started skips it silently; wait until a
    // worker carries the task's name, i.e. is waiting in it.
    ASSERT_TRUE(bvTest::waitUntil([] { return someThreadIsNamed("delayTask"); }, 5000));
    task->interrupt();
    // Well under the ten seconds the wait would otherwise take.
    ASSERT_TRUE(bvTest::waitUntil([&] { return outcome.interrupted == 1; }, 3000));
    EXPECT_EQ(0, outcome.finished);
    EXPECT_FALSE(task->isFinished());
}

}  // namespace
