#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <set>

#include <boost/chrono/system_clocks.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <boost/weak_ptr.hpp>

namespace bvCOR {

class AsyncTask;
class AsyncTaskThreadPool;
using AsyncTaskPtr = boost::shared_ptr<AsyncTask>;
using AsyncTaskWeakPtr = boost::weak_ptr<AsyncTask>;

// The name a worker thread carries while it runs no task.
extern const char* const kIdleThread;

// Names the calling thread (as shown in /proc/self/task/*/comm). Linux keeps at
// most 15 bytes of a thread name, so longer names are cut there.
void setCurrentThreadName(const char* name);

// An unbounded first-in, first-out queue shared between threads.
template <typename T>
class SynchronizedQueue
{
public:
    void enqueue(const T& item)
    {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_items.push_back(item);
        }
        m_notEmpty.notify_one();
    }

    // Blocks while the queue is empty; the wait is an interruption point.
    T dequeue()
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        while (m_items.empty()) m_notEmpty.wait(lock);
        T item = m_items.front();
        m_items.pop_front();
        return item;
    }

    // Removes and returns everything queued, without waiting.
    std::deque<T> takeAll()
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        std::deque<T> items;
        items.swap(m_items);
        return items;
    }

private:
    std::deque<T> m_items;
    boost::mutex m_mutex;
    boost::condition_variable m_notEmpty;
};

// One piece of work that runs once on a worker of the process-wide pool. It can
// be delayed, interrupted from any thread and waited for, and reports its end
// through sigFinished or sigInterrupted (emitted on the worker thread). A task
// must be owned by a boost::shared_ptr before it is submitted.
class AsyncTask : public boost::enable_shared_from_this<AsyncTask>
{
public:
    using Signal = boost::signals2::signal<void(AsyncTaskWeakPtr)>;

    AsyncTask() = default;
    virtual ~AsyncTask() = default;
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;

    virtual void run() = 0;
    virtual const char* taskName() const { return "unnamed"; }
    virtual void onInterrupt() {}

    // Queues this task on the process-wide pool; throws boost::bad_weak_ptr when
    // no shared pointer owns it.
    void submit();
    // Queues `task` on the process-wide pool; after bvCOR::finish() it is dropped.
    static void submit(boost::shared_ptr<AsyncTask> task);

    // Runs the task on the calling worker; never throws.
    void execute();
    // Asks the task to stop at its next interruption point; a task not yet
    // started still runs, with the interruption pending from its start. Only the
    // first call has an effect.
    void interrupt();
    // Blocks until no worker will run the task any more: it ended, was skipped,
    // or was dropped by a finished pool. An interruption point of the caller.
    void join();

    // Milliseconds to wait before run(); read when a worker starts the task.
    void setDelay(unsigned long milliseconds) { m_delayMs = milliseconds; }
    // Records the thread running the task and names the calling thread after the
    // task, or "idle" when `thread` is null. Call with mutex() held.
    void setThread(boost::thread* thread);
    boost::mutex& mutex() { return m_mutex; }

    bool isInterrupted() const { return m_interrupted; }
    bool isFinished() const { return m_finished; }
    void setFinished() { m_finished = true; }

    Signal sigFinished;     // after run() returned normally
    Signal sigInterrupted;  // after an interruption ended the delay or run()

private:
    friend class AsyncTaskThreadPool;

    // Marks that no worker will run the task (again now) and wakes join().
    void complete();
    void reportInterrupted(const AsyncTaskWeakPtr& self);

    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_interrupted{false};
    boost::thread* m_thread = nullptr;  // guarded by m_mutex
    boost::mutex m_mutex;
    bool m_complete = false;  // guarded by m_completeMutex
    boost::mutex m_completeMutex;
    boost::condition_variable m_completeCondition;
    std::atomic<std::uint64_t> m_delayMs{0};
};

// A fixed set of worker threads that run submitted tasks in order of submission.
// The process has one, started before main() and finished at exit; further pools
// exist only in tests.
class AsyncTaskThreadPool
{
public:
    // Both return once every worker runs, named "idle", and takes tasks.
    // Sized from boost::thread::hardware_concurrency().
    AsyncTaskThreadPool();
    // Sized from the given hardware thread count (0 when unknown).
    explicit AsyncTaskThreadPool(unsigned hardwareThreads);
    ~AsyncTaskThreadPool();
    AsyncTaskThreadPool(const AsyncTaskThreadPool&) = delete;
    AsyncTaskThreadPool& operator=(const AsyncTaskThreadPool&) = delete;

    // Four workers per hardware thread, counting at least two hardware threads.
    static unsigned workerCountFor(unsigned hardwareThreads);

    void submit(boost::shared_ptr<AsyncTask> task);
    // Stops every worker after its current task (interrupting it) and joins them;
    // tasks still queued never run. Later submissions are dropped.
    void finish();
    // The same in two steps, for the program's end: requestFinish() stops taking
    // tasks and interrupts the workers without waiting; awaitFinish() then joins
    // them until the deadline and says whether all ended. A worker still running
    // then is left to itself (no longer in the pool's group, its thread object
    // kept for the task that may still name it): whoever gave up on it ends the
    // process before static teardown.
    void requestFinish();
    bool awaitFinish(boost::chrono::steady_clock::time_point deadline);
    bool isFinished() const { return m_finished; }
    // A finished pool takes work again, with as many fresh workers as at first;
    // nothing while it runs. For a process that builds the client's application,
    // whose end finishes the pool, more than once: the tests of its wiring.
    void restartAfterFinish(unsigned hardwareThreads);
    // Interrupts the tasks that workers are running now; queued tasks stay queued.
    void cancelAll();
    // The number of worker threads started.
    std::size_t threadCount() const { return m_threads.size(); }

private:
    void createThreadPool(unsigned hardwareThreads);
    void runLoop();
    boost::thread* currentWorker();
    void releaseDropped();
    void stopTakingTasks();
    bool joinWorkers(const boost::chrono::steady_clock::time_point* deadline);

    SynchronizedQueue<boost::shared_ptr<AsyncTask>> m_queue;
    std::set<boost::shared_ptr<AsyncTask>> m_executing;  // guarded by m_executingMutex
    boost::mutex m_executingMutex;
    boost::thread_group m_threads;
    std::map<boost::thread::id, boost::thread*> m_threadMap;  // guarded by m_threadMapMutex
    boost::mutex m_threadMapMutex;
    unsigned m_workersRunning = 0;  // guarded by m_workersRunningMutex
    boost::mutex m_workersRunningMutex;
    boost::condition_variable m_workersRunningCondition;
    std::atomic<bool> m_finished{false};
    boost::mutex m_submitMutex;  // orders submissions against the finish flag
    boost::mutex m_finishMutex;  // one finish() at a time
};

// The process-wide pool.
void finish();
// finish() waiting at most `limit` for the workers: false when one still runs
// then (left to itself; whoever gave up on it ends the process before static
// teardown).
bool finishWithin(boost::chrono::milliseconds limit);
bool isFinished();
void restartAfterFinish();
void cancelAll();

}  // namespace bvCOR
