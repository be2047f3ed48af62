// A test program whose end comes at the program end's limit, for
// bvTestTempDirTest: its one test keeps a folder in a static TempDir, writes the
// folder's name to the file BV_TEMP_DIR_NOTE names, and leaves a pool task that
// no interruption ends. Its main is every test program's.
#include <cstdlib>

#include <boost/make_shared.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "components/core/thread/bvCORAsyncTask.h"
#include "tests/support/bvTestTempDir.h"

namespace {

class DeafTask : public bvCOR::AsyncTask
{
public:
    void run() override
    {
        boost::this_thread::disable_interruption deaf;
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_running = true;
        }
        m_changed.notify_all();
        boost::this_thread::sleep_for(boost::chrono::minutes(10));
    }
    void waitUntilRunning()
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        while (!m_running) m_changed.wait(lock);
    }

private:
    boost::mutex m_mutex;
    boost::condition_variable m_changed;
    bool m_running = false;
};

TEST(EndedAtTheLimit, KeepsAFolderInAStaticObject)
{
    static const bvTest::TempDir kept("bvleft");
    const char* note = std::getenv("BV_TEMP_DIR_NOTE");
    ASSERT_NE(nullptr, note);
    bvTest::writeFile(note, kept.path().string());
    const auto task = boost::make_shared<DeafTask>();
    task->submit();
    task->waitUntilRunning();
}

}  // namespace
