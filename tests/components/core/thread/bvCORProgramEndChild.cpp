// A program that ends while work of its own still runs, for the program end's
// tests: `bvCORProgramEndChild <log file> <work> <limit ms | default>` logs to
// the file, starts the work, waits until it runs and returns through
// finishBeforeExit() (with the given limit, or its default) with status 3.
// Work, one or more of (comma-separated):
//   polite    a pool task that sleeps until interrupted;
//   stubborn  a pool task that ignores interruption for ten minutes;
//   brief     a pool task that ignores interruption for 300 ms;
//   second    a pool task that ignores interruption for 1 s;
//   straggler a thread outside the pool, registered to end with the program,
//             that never ends;
//   together  two threads outside the pool, registered to end with the program
//             one after the other, each of which ends only once both were asked;
//   probe     a pool task that runs the reachability test against a loopback
//             listener that never answers; main returns once its fetch connected.
// Standard error gets "teardown begins beside <n> other thread(s)" as the
// ordinary exit begins, and "statics torn down" when the static objects are
// destroyed: neither when the program was ended at the limit.
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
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
#include "components/net/bvNETNCSI.h"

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

// The threads of the process but the calling one.
int otherThreads()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    ::closedir(tasks);
    return count - 1;
}

// Registered last before main returns, so it runs before any static object goes.
void markTeardownBegins()
{
    const std::string mark = "teardown begins beside " + std::to_string(otherThreads()) + " other thread(s)\n";
    (void)!::write(2, mark.data(), mark.size());
}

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

class ProbeTask : public bvCOR::AsyncTask
{
public:
    explicit ProbeTask(Gate& running) : m_running(running) {}
    void run() override
    {
        m_running.open();
        bvNET::NCSI ncsi;
        ncsi.addDefaultResource();
        ncsi.setTimeout(600000);  // waits on its fetch until the program's end interrupts it
        ncsi.test();
    }

private:
    Gate& m_running;
};

// A loopback listener that takes connections and never answers them.
class SilentServer
{
public:
    SilentServer() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::exit(2);
        m_port = ntohs(address.sin_port);
    }
    int port() const { return m_port; }
    // Takes the next connection and keeps it open unanswered; false when none came.
    bool takeConnection()
    {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 30000) != 1) return false;
        return ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC) >= 0;
    }

private:
    int m_listener;
    int m_port = 0;
};

// Two works of which each ends only once both were asked: a program end that
// waits for one before it asks the next gives up on the first.
class AskedTogether
{
public:
    void start()
    {
        for (int i = 0; i < 2; ++i) {
            m_threads[i] = boost::thread([this] {
                boost::this_thread::disable_interruption deaf;
                boost::unique_lock<boost::mutex> lock(m_mutex);
                while (m_asked < 2) m_changed.wait(lock);
                BV_LOG_INFO(logger(), "work asked together ended");
            });
            bvCOR::endWithProgram([this] { ask(); },
                                  [this, i](bvCOR::EndDeadline deadline) {
                                      boost::thread& thread = m_threads[i];
                                      if (!thread.joinable()) return bvCOR::WorkLeft::Nothing;
                                      return thread.try_join_until(deadline) ? bvCOR::WorkLeft::Ended
                                                                             : bvCOR::WorkLeft::Outlived;
                                  });
        }
    }

private:
    void ask()
    {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            ++m_asked;
        }
        m_changed.notify_all();
    }

    boost::mutex m_mutex;
    boost::condition_variable m_changed;
    int m_asked = 0;  // guarded by m_mutex
    boost::thread m_threads[2];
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
    const bool defaultLimit = std::string(argv[3]) == "default";
    const boost::chrono::milliseconds limit(defaultLimit ? 0 : std::stoi(argv[3]));
    std::unique_ptr<SilentServer> server;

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
        } else if (work == "second") {
            boost::make_shared<StubbornTask>(*running, boost::chrono::milliseconds(1000))->submit();
        } else if (work == "probe") {
            // Straight to the loopback listener, whatever proxy the caller's environment names.
            for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(proxy);
            server.reset(new SilentServer);
            bvNET::NCSISettings settings;
            settings.testPageHost = "127.0.0.1:" + std::to_string(server->port());
            bvNET::NCSI::setSettings(settings);
            boost::make_shared<ProbeTask>(*running)->submit();
            running->wait();
            if (!server->takeConnection()) return 2;
        } else if (work == "together") {
            // Left to itself on purpose: its threads may outlive main.
            (new AskedTogether)->start();
            running->open();
        } else if (work == "straggler") {
            // Left to itself on purpose: it stands for a thread nothing can end.
            new boost::thread([running] {
                running->open();
                for (;;) ::pause();
            });
            bvCOR::endWithProgram(nullptr, [](bvCOR::EndDeadline deadline) {
                boost::this_thread::sleep_until(deadline);
                return bvCOR::WorkLeft::Outlived;
            });
        } else {
            return 2;
        }
        running->wait();
    }
    BV_LOG_INFO(logger(), "main ends");
    std::atexit(markTeardownBegins);
    return defaultLimit ? bvCOR::finishBeforeExit(kStatus) : bvCOR::finishBeforeExit(kStatus, limit);
}
