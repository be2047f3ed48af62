// A program that ends while work of its own still runs, for the program end's
// tests: `bvCORProgramEndChild <log file> <work> <limit ms>` logs to the file,
// starts the work, waits until it runs and returns through finishBeforeExit()
// with status 3. Work, one or more of (comma-separated):
//   polite    a pool task that sleeps until interrupted;
//   stubborn  a pool task that ignores interruption for ten minutes;
//   brief     a pool task that ignores interruption for 300 ms;
//   straggler a thread outside the pool, registered to end with the program,
//             that never ends.
// Standard error gets "statics torn down" when the static objects are
// destroyed, i.e. when the program ended the ordinary way.
#include <unistd.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/thread/thread.hpp>
#include <log4cxx/fileappender.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/core/thread/bvCORLogger.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace {

const int kStatus = 3;

struct TeardownMark
{
    ~TeardownMark()
    {
        static const char mark[] = "statics torn down\n";
        (void)!::write(2, mark, sizeof mark - 1);
    }
} s_teardownMark;

// Opened once the task runs, so that main ends only with every task under way.
class Gate
{
public:
    void open()
    {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    void wait()
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        while (!m_open) m_changed.wait(lock);
    }

private:
    boost::mutex m_mutex;
    boost::condition_variable m_changed;
    bool m_open = false;
};

bvCOR::Logger logger() { return bvCOR::Logger("child"); }

class PoliteTask : public bvCOR::AsyncTask
{
public:
    explicit PoliteTask(Gate& running) : m_running(running) {}
    void run() override
    {
        m_running.open();
        boost::this_thread::sleep_for(boost::chrono::hours(1));
    }
    void onInterrupt() override { BV_LOG_INFO(logger(), "polite task ended"); }

private:
    Gate& m_running;
};

class StubbornTask : public bvCOR::AsyncTask
{
public:
    StubbornTask(Gate& running, boost::chrono::milliseconds length) : m_running(running), m_length(length) {}
    void run() override
    {
        boost::this_thread::disable_interruption deaf;
        m_running.open();
        boost::this_thread::sleep_for(m_length);
        BV_LOG_INFO(logger(), "stubborn task ended after " << m_length.count() << " ms");
    }

private:
    Gate& m_running;
    const boost::chrono::milliseconds m_length;
};

void logTo(const std::string& file)
{
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%m%n"));
    auto appender = std::make_shared<log4cxx::FileAppender>(layout, file, false);
    auto root = log4cxx::Logger::getRootLogger();
    root->addAppender(appender);
    root->setLevel(log4cxx::Level::getTrace());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    logTo(argv[1]);
    const boost::chrono::milliseconds limit(std::stoi(argv[3]));

    // A task touches its gate only as it starts; they all go after the tasks ended.
    std::vector<std::shared_ptr<Gate>> gates;
    std::stringstream works(argv[2]);
    std::string work;
    while (std::getline(works, work, ',')) {
        auto running = std::make_shared<Gate>();
        gates.push_back(running);
        if (work == "polite") {
            boost::make_shared<PoliteTask>(*running)->submit();
        } else if (work == "stubborn") {
            boost::make_shared<StubbornTask>(*running, boost::chrono::minutes(10))->submit();
        } else if (work == "brief") {
            boost::make_shared<StubbornTask>(*running, boost::chrono::milliseconds(300))->submit();
        } else if (work == "straggler") {
            // Left to itself on purpose: it stands for a thread nothing can end.
            new boost::thread([running] {
                running->open();
                for (;;) ::pause();
            });
            bvCOR::endWithProgram(nullptr, [](bvCOR::EndDeadline deadline) {
                boost::this_thread::sleep_until(deadline);
                return false;
            });
        } else {
            return 2;
        }
        running->wait();
    }
    BV_LOG_INFO(logger(), "main ends");
    return bvCOR::finishBeforeExit(kStatus, limit);
}
