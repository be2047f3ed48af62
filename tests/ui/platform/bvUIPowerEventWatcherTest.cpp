// The sleep and wake watcher against python3-dbusmock's logind on a bus of the test.
#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/platform/bvUIPowerTestSupport.h"
#include "ui/platform/bvUIPowerEventWatcher.h"

namespace {

using bvUI::PowerEventWatcher;

// The log text the watcher writes when it cannot register. The success test expects it absent, and
// the failure tests wait for it.
const char* const kRegistrationFailed = "Registering for sleep and wake notifications failed";

// What the handler was given, and on which thread.
class Events
{
public:
    // The returned handler stores each flag with the calling thread under the mutex, because the
    // test expects calls from a thread other than its own.
    PowerEventWatcher::Handler handler()
    {
        return [this](bool sleeping) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(sleeping);
            m_threads.push_back(std::this_thread::get_id());
        };
    }
    // Copies under the lock, so the test reads a snapshot while the handler may still append.
    std::vector<bool> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    // Polls for at least count events for up to 5 seconds and returns false on timeout.
    bool waitForCount(size_t count)
    {
        return bvTest::waitUntil([&] { return events().size() >= count; }, 5000);
    }

private:
    std::mutex m_mutex;
    std::vector<bool> m_events;
    std::vector<std::thread::id> m_threads;
};

// Destroys the watcher on a thread of its own and waits for that, bounded: a
// destruction that hangs fails the test instead of hanging it (the watcher is
// then left behind).
bool destroyedWithin(std::unique_ptr<PowerEventWatcher>& watcher, int timeoutMs)
{
    // done is shared, so the flag stays valid even for a detached thread that outlives this call.
    auto done = std::make_shared<std::atomic<bool>>(false);
    // release() hands ownership to the thread. On timeout the caller's pointer is already null and
    // the watcher is never freed.
    std::thread destroyer([w = watcher.release(), done] {
        delete w;
        *done = true;
    });
    const bool ended = bvTest::waitUntil([&] { return done->load(); }, timeoutMs);
    // A std::thread must be joined or detached before it is destroyed, or the process terminates;
    // a hung destroyer is therefore detached.
    if (ended)
        destroyer.join();
    else
        destroyer.detach();
    return ended;
}

class PowerEventWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The private bus and dbusmock's logind must both be up, or the test stops here.
        ASSERT_TRUE(bus.isReady());
        ASSERT_TRUE(logind.isReady());
    }

    bvTest::LogCapture log;
    bvNETTest::PrivateSystemBus bus;
    // Declared after bus, so it is built after the bus and destroyed before it.
    bvUITest::LogindDouble logind{bus};
    Events seen;
};

TEST_F(PowerEventWatcherTest, HoldsTheSleepDelayUntilTheSleepWorkIsDoneAndTakesItAgainOnWaking)
{
    auto watcher = std::make_unique<PowerEventWatcher>(seen.handler());
    // Constructing the watcher takes one inhibitor, which the test expects to be a sleep delay.
    ASSERT_TRUE(logind.waitForInhibitors(1)) << log.dump();
    const auto held = logind.inhibitors();
    EXPECT_EQ("sleep", held[0].what);
    EXPECT_EQ("delay", held[0].mode);

    // A release while nothing is being prepared belongs to no sleep.
    watcher->releaseSleepDelay();
    // The handler gets true while the delay is still held. The single remaining inhibitor shows
    // that sleep waits for the release.
    logind.emitPrepareForSleep(true);
    ASSERT_TRUE(seen.waitForCount(1));
    EXPECT_EQ(1u, logind.inhibitors().size()) << "the system went to sleep before the will-sleep work";

    // A release during a prepared sleep drops the inhibitor, which lets logind go on to sleep.
    watcher->releaseSleepDelay();
    EXPECT_TRUE(logind.waitForInhibitors(0));

    // On waking the handler gets false, and a new delay must be taken for the next sleep.
    logind.emitPrepareForSleep(false);
    ASSERT_TRUE(seen.waitForCount(2));
    EXPECT_TRUE(logind.waitForInhibitors(1)) << "no delay for the next sleep";

    EXPECT_EQ((std::vector<bool>{true, false}), seen.events());
    // Every call to the handler must come from a thread other than the test's.
    for (const auto& id : seen.threads())
        EXPECT_NE(std::this_thread::get_id(), id);
    EXPECT_EQ(0u, log.find(kRegistrationFailed).size()) << log.dump();
}

TEST_F(PowerEventWatcherTest, DestructionRightAfterASleepSignalIsPromptAndLetsTheSystemSleep)
{
    auto watcher = std::make_unique<PowerEventWatcher>(seen.handler());
    ASSERT_TRUE(logind.waitForInhibitors(1));
    logind.emitPrepareForSleep(true);
    ASSERT_TRUE(seen.waitForCount(1));

    // The watcher is destroyed while it still holds the delay. It must end within 5 seconds and
    // drop the inhibitor.
    ASSERT_TRUE(destroyedWithin(watcher, 5000));
    EXPECT_TRUE(logind.waitForInhibitors(0));
}

struct FailureRow
{
    const char* name;
    bool withBus;  // false: no system bus at all; true: a bus without logind
};

// gtest uses this to print a row by its name in failure messages.
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class PowerEventWatcherFailureTest : public ::testing::TestWithParam<FailureRow>
{
};

TEST_P(PowerEventWatcherFailureTest, LogsThatRegistrationFailedAndEndsQuietly)
{
    const FailureRow& row = GetParam();
    bvTest::LogCapture log;
    bvTest::TempDir folder("bvpower");
    bvNETTest::PrivateSystemBus bus;
    ASSERT_TRUE(bus.isReady());
    std::unique_ptr<bvTest::ScopedEnvironment> noBus;
    // For the no-bus row, the system bus address points at a socket path that does not exist in
    // the temporary folder. The other row starts no logind on a running bus.
    if (!row.withBus)
        noBus.reset(new bvTest::ScopedEnvironment("DBUS_SYSTEM_BUS_ADDRESS",
                                                  ("unix:path=" + (folder.path() / "none").string()).c_str()));
    Events seen;

    auto watcher = std::make_unique<PowerEventWatcher>(seen.handler());
    // The failure is logged at DEBUG under ui. A release and destruction must still work, and the
    // handler must never be called.
    EXPECT_TRUE(log.waitFor("ui", "DEBUG", kRegistrationFailed)) << row.name << "\n" << log.dump();
    watcher->releaseSleepDelay();
    EXPECT_TRUE(destroyedWithin(watcher, 5000)) << row.name;
    EXPECT_TRUE(seen.events().empty()) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PowerEventWatcherFailureTest,
                         ::testing::Values(FailureRow{"a bus without logind", true},
                                           FailureRow{"no system bus", false}),
                         [](const ::testing::TestParamInfo<FailureRow>& info) {
                             // Gives the instances the short names NoLogind and NoBus.
                             return std::string(info.param.withBus ? "NoLogind" : "NoBus");
                         });

}  // namespace
