#include "components/core/thread/bvCORAsyncTask.h"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <vector>

#include <boost/chrono/duration.hpp>

#include "components/core/thread/bvCORAutoreleasePool.h"
#include "components/core/thread/bvCORLogger.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace bvCOR {

const char* const kIdleThread = "idle";

void setCurrentThreadName(const char* name)
{
    char shortName[16];  // 15 bytes and the terminating zero: the kernel's limit
    std::strncpy(shortName, name ? name : "", sizeof shortName - 1);
    shortName[sizeof shortName - 1] = '\0';
    ::pthread_setname_np(::pthread_self(), shortName);
}

// ---------------------------------------------------------------------------
// AsyncTask

void AsyncTask::submit()
{
    submit(shared_from_this());
}

void AsyncTask::execute()
{
    AutoreleasePool pool;
    const AsyncTaskWeakPtr self = weak_from_this();
    bool interrupted = false;
    try {
        const std::uint64_t delay = m_delayMs;
        if (delay != 0) boost::this_thread::sleep_for(boost::chrono::milliseconds(delay));
        run();
        m_finished = true;
        sigFinished(self);
    } catch (const boost::thread_interrupted&) {
        interrupted = true;
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "AsyncTask: Unhandled std::exception caught: " << e.what());
    } catch (...) {
        BV_LOG_ERROR(getLogger(), "AsyncTask: Unhandled exception caught.");
    }
    if (interrupted) reportInterrupted(self);

    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        setThread(nullptr);
    }
    // An interruption requested after the task's last interruption point must
    // not reach the worker's next task or its wait on the queue.
    try {
        boost::this_thread::interruption_point();
    } catch (const boost::thread_interrupted&) {
    }
    complete();
}

void AsyncTask::reportInterrupted(const AsyncTaskWeakPtr& self)
{
    BV_LOG_DEBUG(getLogger(), "AsyncTask: Task interrupted.");
    // The handlers run on the worker too; whatever they throw must not end it.
    try {
        onInterrupt();
        sigInterrupted(self);
    } catch (const boost::thread_interrupted&) {
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "AsyncTask: Unhandled std::exception caught: " << e.what());
    } catch (...) {
        BV_LOG_ERROR(getLogger(), "AsyncTask: Unhandled exception caught.");
    }
}

void AsyncTask::interrupt()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    if (m_interrupted.exchange(true)) return;
    if (m_thread) m_thread->interrupt();
}

void AsyncTask::join()
{
    boost::unique_lock<boost::mutex> lock(m_completeMutex);
    while (!m_complete) m_completeCondition.wait(lock);
}

void AsyncTask::setThread(boost::thread* thread)
{
    m_thread = thread;
    setCurrentThreadName(thread ? taskName() : kIdleThread);
}

void AsyncTask::complete()
{
    {
        boost::lock_guard<boost::mutex> lock(m_completeMutex);
        m_complete = true;
    }
    m_completeCondition.notify_all();
}

// ---------------------------------------------------------------------------
// AsyncTaskThreadPool

AsyncTaskThreadPool::AsyncTaskThreadPool()
{
    createThreadPool(boost::thread::hardware_concurrency());
}

AsyncTaskThreadPool::AsyncTaskThreadPool(unsigned hardwareThreads)
{
    createThreadPool(hardwareThreads);
}

AsyncTaskThreadPool::~AsyncTaskThreadPool()
{
    finish();
    // A worker that finished the pool from its own task may still be leaving
    // its loop, which reads this object.
    if (!m_threads.is_this_thread_in()) m_threads.join_all();
}

unsigned AsyncTaskThreadPool::workerCountFor(unsigned hardwareThreads)
{
    return (hardwareThreads < 2 ? 2 : hardwareThreads) * 4;
}

void AsyncTaskThreadPool::createThreadPool(unsigned hardwareThreads)
{
    const unsigned count = workerCountFor(hardwareThreads);
    {
        // Workers look themselves up in the map when they take a task; hold it
        // until every worker is entered.
        boost::lock_guard<boost::mutex> lock(m_threadMapMutex);
        for (unsigned i = 0; i < count; ++i) {
            boost::thread* thread = m_threads.create_thread([this] { runLoop(); });
            m_threadMap[thread->get_id()] = thread;
        }
    }
    // A created thread may not have been scheduled yet: the pool is running only
    // once every worker has named itself and is about to wait on the queue.
    // An interruption here would leave the workers running and the pool unbuilt.
    boost::this_thread::disable_interruption uninterruptible;
    boost::unique_lock<boost::mutex> lock(m_workersRunningMutex);
    while (m_workersRunning < count) m_workersRunningCondition.wait(lock);
}

boost::thread* AsyncTaskThreadPool::currentWorker()
{
    boost::lock_guard<boost::mutex> lock(m_threadMapMutex);
    const auto found = m_threadMap.find(boost::this_thread::get_id());
    return found == m_threadMap.end() ? nullptr : found->second;
}

void AsyncTaskThreadPool::runLoop()
{
    setCurrentThreadName(kIdleThread);
    {
        boost::lock_guard<boost::mutex> lock(m_workersRunningMutex);
        ++m_workersRunning;
    }
    m_workersRunningCondition.notify_all();
    while (!m_finished) {
        boost::shared_ptr<AsyncTask> task = m_queue.dequeue();
        if (!task) break;
        {
            boost::lock_guard<boost::mutex> lock(m_executingMutex);
            m_executing.insert(task);
        }
        {
            boost::lock_guard<boost::mutex> lock(task->mutex());
            boost::thread* worker = currentWorker();
            task->setThread(worker);
            // Interrupted while queued: it runs all the same, with the interruption
            // already pending, so it ends as any interrupted task does (its
            // handlers run, its signals are raised) and no waiter is left hanging.
            if (task->isInterrupted() && worker) worker->interrupt();
        }
        task->execute();
        {
            boost::lock_guard<boost::mutex> lock(m_executingMutex);
            m_executing.erase(task);
        }
    }
}

void AsyncTaskThreadPool::submit(boost::shared_ptr<AsyncTask> task)
{
    if (!task) return;
    {
        boost::lock_guard<boost::mutex> lock(m_submitMutex);
        if (!m_finished) {
            m_queue.enqueue(task);
            return;
        }
    }
    task->complete();  // dropped: nothing will run it
}

void AsyncTaskThreadPool::cancelAll()
{
    boost::lock_guard<boost::mutex> lock(m_executingMutex);
    for (const auto& task : m_executing) task->interrupt();
}

void AsyncTaskThreadPool::finish()
{
    boost::lock_guard<boost::mutex> finishing(m_finishMutex);
    stopTakingTasks();
    joinWorkers(nullptr);
    releaseDropped();
}

void AsyncTaskThreadPool::requestFinish()
{
    boost::lock_guard<boost::mutex> finishing(m_finishMutex);
    stopTakingTasks();
}

bool AsyncTaskThreadPool::awaitFinish(boost::chrono::steady_clock::time_point deadline)
{
    boost::lock_guard<boost::mutex> finishing(m_finishMutex);
    if (!m_finished) stopTakingTasks();
    const bool allEnded = joinWorkers(&deadline);
    releaseDropped();
    return allEnded;
}

void AsyncTaskThreadPool::stopTakingTasks()
{
    {
        // Any submission that saw the pool running is queued before this point,
        // so releaseDropped() finds it.
        boost::lock_guard<boost::mutex> lock(m_submitMutex);
        m_finished = true;
    }
    for (std::size_t i = 0, n = m_threads.size(); i < n; ++i) m_queue.enqueue(nullptr);

    // A task may finish the pool from its own worker, which can neither join
    // itself nor be interrupted in its own join; it leaves its loop once its
    // task returns.
    const boost::thread::id self = boost::this_thread::get_id();
    boost::lock_guard<boost::mutex> lock(m_threadMapMutex);
    for (const auto& entry : m_threadMap)
        if (entry.second->get_id() != self) entry.second->interrupt();
}

bool AsyncTaskThreadPool::joinWorkers(const boost::chrono::steady_clock::time_point* deadline)
{
    std::vector<boost::thread*> workers;
    {
        boost::lock_guard<boost::mutex> lock(m_threadMapMutex);
        for (const auto& entry : m_threadMap) workers.push_back(entry.second);
    }
    const boost::thread::id self = boost::this_thread::get_id();
    bool allEnded = true;
    for (boost::thread* worker : workers) {
        if (worker->get_id() == self) continue;
        bool ended = true;
        if (worker->joinable()) {
            if (deadline)
                ended = worker->try_join_until(*deadline);
            else
                worker->join();
        }
        // Gone for good: a restart counts only the workers it starts, and the
        // destructor must not wait for one given up on.
        m_threads.remove_thread(worker);
        if (ended)
            delete worker;
        else
            allEnded = false;  // its task may still name its thread object: kept
    }
    {
        boost::lock_guard<boost::mutex> lock(m_threadMapMutex);
        m_threadMap.clear();
    }
    return allEnded;
}

void AsyncTaskThreadPool::restartAfterFinish(unsigned hardwareThreads)
{
    boost::lock_guard<boost::mutex> finishing(m_finishMutex);
    if (!m_finished) return;
    // What finish() left in the queue (a worker that finished the pool from its
    // own task took no end mark) must not end a fresh worker.
    releaseDropped();
    {
        boost::lock_guard<boost::mutex> lock(m_workersRunningMutex);
        m_workersRunning = 0;
    }
    {
        boost::lock_guard<boost::mutex> lock(m_submitMutex);
        m_finished = false;
    }
    createThreadPool(hardwareThreads);
}

void AsyncTaskThreadPool::releaseDropped()
{
    for (const auto& task : m_queue.takeAll())
        if (task) task->complete();
}

// ---------------------------------------------------------------------------
// The process-wide pool: constructed during static initialisation, so its
// workers run before main(); finished by every main through finishBeforeExit(),
// and by its destructor at exit as a fallback.

namespace {
AsyncTaskThreadPool s_pool;

// Every main finishes the pool before static teardown; its destructor is the fallback.
[[maybe_unused]] const bool s_poolEndsWithProgram =
    (endWithProgram([] { s_pool.requestFinish(); },
                    [](EndDeadline deadline) {
                        // Workers are taken out of the pool as they are joined or given up on.
                        if (s_pool.threadCount() == 0) return WorkLeft::Nothing;
                        return s_pool.awaitFinish(deadline) ? WorkLeft::Ended : WorkLeft::Outlived;
                    }),
     true);
}

void AsyncTask::submit(boost::shared_ptr<AsyncTask> task)
{
    s_pool.submit(std::move(task));
}

void finish()
{
    s_pool.finish();
}

bool finishWithin(boost::chrono::milliseconds limit)
{
    s_pool.requestFinish();
    return s_pool.awaitFinish(boost::chrono::steady_clock::now() + limit);
}

bool isFinished()
{
    return s_pool.isFinished();
}

void restartAfterFinish()
{
    s_pool.restartAfterFinish(boost::thread::hardware_concurrency());
}

void cancelAll()
{
    s_pool.cancelAll();
}

}  // namespace bvCOR
