/*
 * Checks that bvUI::MainThreadDispatcher runs posted functions on the GUI thread, posts from
 * worker threads and from the GUI thread alike. Posts from one poster must run in the order they
 * were made, and none may run before the event loop turns. An empty callback must queue no event,
 * which a filter shows by counting MetaCall events, the kind Qt delivers for a queued call. Posts
 * still pending when a dispatcher is destroyed must never run. The tests wait through
 * QTest::qWaitFor or a bounded QEventLoop, and both process the queued events on this thread.
 */
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace {

// Counts the queued calls that reach an object.
class MetaCallCounter : public QObject
{
public:
    // Returns false so the event still reaches the dispatcher; it only counts the events of type
    // MetaCall.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
    int calls = 0;
};

TEST(MainThreadDispatcher, PostsFromThreeWorkersRunOnTheGuiThreadEachInOrder)
{
    constexpr int kThreads = 3;
    constexpr int kPostsPerThread = 200;
    bvUI::MainThreadDispatcher dispatcher;
    // Recorded before the workers start, so each callback can compare its own thread with the
    // thread that runs the Qt loop.
    QThread* const guiThread = QThread::currentThread();

    std::vector<std::vector<int>> ran(kThreads);
    // These are plain ints without locks because the callbacks are expected to run on this thread;
    // offGuiThread counts any that do not.
    int offGuiThread = 0;
    int total = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // Each worker copies t. Each callback copies i, because the worker's loop moves on before
        // the callback runs.
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPostsPerThread; ++i)
                dispatcher.post([&, t, i] {
                    if (QThread::currentThread() != guiThread)
                        ++offGuiThread;
                    ran[t].push_back(i);
                    ++total;
                });
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // Joining only ends the posting. The callbacks run while qWaitFor processes events here, for
    // up to 10 seconds, until 3 × 200 = 600 have run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return total == kThreads * kPostsPerThread; }, 10000)) << total;

    EXPECT_EQ(0, offGuiThread);
    // Position i of each list must hold i, which shows order within a poster; posts from different
    // workers may interleave.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(size_t(kPostsPerThread), ran[t].size()) << "thread " << t;
        for (int i = 0; i < kPostsPerThread; ++i)
            ASSERT_EQ(i, ran[t][i]) << "thread " << t << " position " << i;
    }
}

TEST(MainThreadDispatcher, PostFromTheGuiThreadRunsOnlyOnceTheLoopRuns)
{
    bvUI::MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.post([&] { ran.push_back(1); });
    dispatcher.post([&] { ran.push_back(2); });
    // Posting on the GUI thread only queues the function and must not call it at once.
    EXPECT_TRUE(ran.empty()) << "ran inside post";

    QEventLoop loop;
    // The zero-delay timer quits the loop, and the two posts are expected to run before that; the
    // guard caps the wait at 10 seconds.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    QTimer guard;  // bounds the loop should the quit be lost
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(10000);
    loop.exec();
    EXPECT_EQ((std::vector<int>{1, 2}), ran);
}

TEST(MainThreadDispatcher, EmptyFunctionQueuesNothing)
{
    bvUI::MainThreadDispatcher dispatcher;
    MetaCallCounter counter;
    dispatcher.installEventFilter(&counter);
    int ran = 0;
    // A default Callback is empty. The second post is a marker: once it has run, an event from the
    // first would already have been counted.
    dispatcher.post(bvUI::MainThreadDispatcher::Callback());
    dispatcher.post([&] { ++ran; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran == 1; }, 5000));
    QCoreApplication::processEvents();
    // Only the marker's MetaCall is allowed, counted after processEvents has flushed anything
    // still queued.
    EXPECT_EQ(1, counter.calls);
}

TEST(MainThreadDispatcher, DestroyedDispatcherRunsNoneOfItsPendingPosts)
{
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        bvUI::MainThreadDispatcher dispatcher;
        dispatcher.post([ran] { ++*ran; });
        // A second pending post comes from another thread, so posts from both paths are left
        // pending.
        std::thread worker([&] { dispatcher.post([ran] { ++*ran; }); });
        worker.join();
    }
    // A live dispatcher's post marks the point by which anything queued earlier has run.
    bvUI::MainThreadDispatcher witness;
    bool witnessed = false;
    witness.post([&] { witnessed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return witnessed; }, 5000));
    // ran is shared and outlives the dispatcher, so any late run would show here; zero means
    // neither pending post ran.
    EXPECT_EQ(0, *ran);
}

}  // namespace
