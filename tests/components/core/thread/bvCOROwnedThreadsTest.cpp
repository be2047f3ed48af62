// Threads an owner starts are all ended and joined before it goes: also one
// started by another while that one is being joined, and never the caller itself.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCOROwnedThreads.h"

namespace {

using namespace std::chrono_literals;

TEST(OwnedThreads, JoinAllWaitsAlsoForThreadsStartedWhileJoining)
{
    bvCOR::OwnedThreads threads;
    std::atomic<int> ended{0};
    threads.start([&] {
        std::this_thread::sleep_for(50ms);
        // Started by a thread being joined: the join takes it too.
        threads.start([&] {
            std::this_thread::sleep_for(100ms);
            ++ended;
        });
        ++ended;
    });
    threads.joinAll();
    EXPECT_EQ(2, ended);
    EXPECT_EQ(0u, threads.count());
}

TEST(OwnedThreads, ASleeperIsWokenAndAThreadNeverWaitsForItself)
{
    bvCOR::OwnedThreads threads;
    std::promise<void> joinedFromInside;
    std::atomic<bool> interrupted{false};
    threads.start([&] {
        try {
            boost::this_thread::sleep_for(boost::chrono::seconds(60));
        } catch (const boost::thread_interrupted&) {
            interrupted = true;
        }
        threads.joinAll();  // waits for nobody, itself least of all
        joinedFromInside.set_value();
    });
    threads.interruptAll();
    ASSERT_EQ(std::future_status::ready, joinedFromInside.get_future().wait_for(10s));
    threads.joinAll();
    EXPECT_TRUE(interrupted);
}

TEST(OwnedThreads, ThreadsThatEndedAreJoinedAtTheNextStart)
{
    bvCOR::OwnedThreads threads;
    for (int i = 0; i < 5; ++i) threads.start([] {});
    // Each start joins the ones that ended before it: the list stays short.
    for (int i = 0; i < 50 && threads.count() > 1; ++i) {
        std::this_thread::sleep_for(10ms);
        threads.start([] {});
    }
    EXPECT_LE(threads.count(), 1u);
}

// An owner that goes on one of its own threads joins the others; that one is not
// detached but waited for by the program's end.
TEST(OwnedThreads, AnOwnerGoneOnItsOwnThreadLeavesThatThreadToTheEndsJoin)
{
    auto owner = std::make_shared<bvCOR::OwnedThreads>();
    std::atomic<bool> siblingEnded{false};
    std::atomic<bool> lastEnded{false};
    std::promise<void> go;
    std::promise<bool> ownerGone;
    owner->start([&siblingEnded] {
        std::this_thread::sleep_for(100ms);
        siblingEnded = true;
    });
    owner->start([self = owner, started = go.get_future().share(), &siblingEnded, &lastEnded, &ownerGone]() mutable {
        started.wait();
        self.reset();  // the owner's last reference: it goes here
        ownerGone.set_value(siblingEnded.load());
        std::this_thread::sleep_for(300ms);
        lastEnded = true;
    });
    std::future<bool> gone = ownerGone.get_future();
    owner.reset();
    go.set_value();
    ASSERT_EQ(std::future_status::ready, gone.wait_for(10s));
    EXPECT_TRUE(gone.get()) << "the owner went before its other thread had ended";
    bvCOR::OwnedThreads::joinLeftBehind();
    EXPECT_TRUE(lastEnded) << "the thread the owner went on was not waited for";
}

}  // namespace
