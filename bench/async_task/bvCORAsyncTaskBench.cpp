// Figures for the process-wide worker pool: how long a submitted task waits
// before its run() starts, and how many empty tasks the pool gets through per
// second. Prints figures only; there is no threshold.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/thread/thread.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts down from `expected` and lets one thread block until the count reaches zero; each task
// that finishes calls done() once, and the submitting thread calls wait().
class Completion
{
public:
    explicit Completion(long expected) : m_remaining(expected) {}
    void done()
    {
        // fetch_sub returns the value before the decrement, so only the call that takes the count
        // from 1 to 0 enters: with expected 3, the third done() sees 1. The flag is set under the
        // mutex so a waiter cannot check it and then miss the notify.
        if (m_remaining.fetch_sub(1) == 1) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_allDone = true;
            m_changed.notify_all();
        }
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate returns at once if every done() has already happened, and it guards
        // against spurious wakeups.
        m_changed.wait(lock, [this] { return m_allDone; });
    }

private:
    std::atomic<long> m_remaining;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_allDone = false;
};

// The caller must stamp `submitted` before submit(); run() then records how long the task waited
// before starting.
class LatencyTask : public bvCOR::AsyncTask
{
public:
    explicit LatencyTask(Completion& completion) : m_completion(completion) {}
    void run() override
    {
        // Written on a worker thread and read only after completion.wait() returns, with the mutex
        // handoff in Completion ordering the two.
        waited = Clock::now() - submitted;
        m_completion.done();
    }
    Clock::time_point submitted;
    Clock::duration waited{};

private:
    // Held by reference, so the Completion must outlive run(); both measure functions keep it on
    // the stack until wait() returns.
    Completion& m_completion;
};

class EmptyTask : public bvCOR::AsyncTask
{
public:
    explicit EmptyTask(Completion& completion) : m_completion(completion) {}
    void run() override { m_completion.done(); }

private:
    Completion& m_completion;
};

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Each sample submits one task and waits for it, so the pool is idle at every submit and no sample
// queues behind another.
void measureLatency(int samples)
{
    std::vector<double> waits;
    waits.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        Completion completion(1);
        auto task = boost::make_shared<LatencyTask>(completion);
        task->submitted = Clock::now();
        task->submit();
        completion.wait();
        waits.push_back(micros(task->waited));
    }
    // Percentiles are read by index after sorting: with 10000 samples the median is waits[5000]
    // and p99 is waits[9900]. Samples must be above zero.
    std::sort(waits.begin(), waits.end());
    double sum = 0;
    for (double w : waits) sum += w;
    std::printf("submit-to-run latency, %d tasks one at a time (us): mean %.1f  median %.1f  p99 %.1f  max %.1f\n",
                samples, sum / samples, waits[samples / 2], waits[samples * 99 / 100], waits.back());
}

// Every task is allocated before the clock starts, so only submitting and running are timed.
void measureThroughput(int count)
{
    Completion completion(count);
    std::vector<boost::shared_ptr<EmptyTask>> tasks;
    tasks.reserve(count);
    for (int i = 0; i < count; ++i) tasks.push_back(boost::make_shared<EmptyTask>(completion));

    const auto start = Clock::now();
    for (const auto& task : tasks) task->submit();
    // This stamp splits the time spent submitting from the time spent waiting for the last task.
    const auto submitted = Clock::now();
    completion.wait();
    const auto end = Clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    std::printf("throughput, %d empty tasks: submitted in %.1f ms, all run after %.1f ms: %.0f tasks/s\n", count,
                micros(submitted - start) / 1000, seconds * 1000, count / seconds);
}

}  // namespace

static int runProgram()
{
    std::printf("worker pool: %u workers (hardware threads: %u)\n",
                bvCOR::AsyncTaskThreadPool::workerCountFor(boost::thread::hardware_concurrency()),
                boost::thread::hardware_concurrency());
    measureLatency(10000);
    // Three identical rounds show how much the throughput varies from run to run.
    for (int round = 0; round < 3; ++round) measureThroughput(100000);
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
