// Cold start of the built client to its status icon (the log line of the icon's
// show), beside a bare Qt program that only shows a status icon, on a display of
// their own. The two run alternately, nine times each, so that the machine's
// load falls on both alike; prints each run, the medians and their ratio (goal:
// within 2 times). The first client run installs the helper below a folder of the
// benchmark and is left out. Needs root (the installation); both programs run in
// a network namespace of their own, so nothing the client probes leaves the
// machine. BV_BENCH_CLIENT_BINARY names another client binary to time (an older
// build, to compare against); the built one by default.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationStartupDisplay.h"

namespace {

namespace fs = boost::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kIconShown = "Showing system tray";
constexpr int kRuns = 9;

bool fileContains(const fs::path& file, const std::string& text)
{
    std::ifstream in(file.string());
    std::stringstream content;
    content << in.rdbuf();
    return content.str().find(text) != std::string::npos;
}

bool clientLogShows(const fs::path& cache, const std::string& text)
{
    if (!fs::exists(cache)) return false;
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(cache, error), end; it != end; it.increment(error)) {
        if (error) return false;
        if (it->path().filename() == "Brevanto VPN.log") return fileContains(it->path(), text);
    }
    return false;
}

// Runs `program` in a network namespace of its own on `display`.
pid_t spawn(const std::string& display, const std::function<void()>& environment, const char* program,
            const char* argument)
{
    const pid_t child = ::fork();
    if (child != 0) return child;
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(126);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    environment();
    ::execl(program, program, argument, static_cast<char*>(nullptr));
    ::_exit(127);
}

void stop(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

// Milliseconds from the start until `shown` holds; -1 after 60 s.
double timeToIcon(pid_t child, Clock::time_point start, const std::function<bool()>& shown)
{
    const auto deadline = start + std::chrono::seconds(60);
    bool seen = false;
    while (!(seen = shown()) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    stop(child);
    return seen ? ms : -1;
}

const char* clientBinary()
{
    const char* chosen = std::getenv("BV_BENCH_CLIENT_BINARY");
    return chosen && *chosen ? chosen : BV_BENCH_CLIENT;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printRuns(const char* what, const std::vector<double>& values)
{
    std::printf("%-44s", what);
    for (double v : values) std::printf(" %4.0f", v);
    std::printf("  median %.0f ms\n", median(values));
}

class Client
{
public:
    Client(const fs::path& folder, const std::string& group) : m_folder(folder), m_group(group) {}

    double run(const std::string& display)
    {
        const fs::path cache = m_folder / ("cache" + std::to_string(m_runs++));
        const Clock::time_point start = Clock::now();
        const pid_t child = spawn(
            display,
            [&] {
                ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
                ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
                ::setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
                ::setenv("BREVANTO_CLIENT_LOCK_DIR", (m_folder / "lock").c_str(), 1);
                ::setenv("BREVANTO_CLIENT_HELPER_SOCKET", (m_folder / "helper.socket").c_str(), 1);
                ::setenv("BREVANTO_CLIENT_INSTALL_ROOT", (m_folder / "root").c_str(), 1);
                ::setenv("BREVANTO_CLIENT_HELPER_GROUP", m_group.c_str(), 1);
                ::setenv("BV_API_HOST", "127.0.0.1:9", 1);
            },
            clientBinary(), nullptr);
        return timeToIcon(child, start, [&] { return clientLogShows(cache, kIconShown); });
    }

private:
    fs::path m_folder;
    std::string m_group;
    int m_runs = 0;
};

double runBareTray(const std::string& display, const fs::path& folder, int run)
{
    const fs::path marker = folder / ("bare" + std::to_string(run));
    const Clock::time_point start = Clock::now();
    const pid_t child = spawn(display, [] {}, BV_BENCH_BARE_TRAY, marker.c_str());
    return timeToIcon(child, start, [&] { return fs::exists(marker); });
}

}  // namespace

static int runProgram()
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (::geteuid() != 0) {
        std::printf("bench_client skipped: needs root (the client installs its helper, both run in a namespace)\n");
        return 0;
    }
    {
        std::ifstream load("/proc/loadavg");
        std::string one, five;
        load >> one >> five;
        std::printf("machine load (1 and 5 min) at the start: %s %s on %ld cores\n", one.c_str(), five.c_str(),
                    ::sysconf(_SC_NPROCESSORS_ONLN));
        std::printf("client timed: %s\n", clientBinary());
    }
    bvTest::TempDir folder("bvclient-bench");
    const std::string group = "bvb" + std::to_string(::getpid());
    if (std::system(("/usr/sbin/groupadd " + group).c_str()) != 0) {
        std::printf("groupadd failed\n");
        return 1;
    }
    int status = 0;
    {
        bvUITest::VirtualDisplay display;
        Client client(folder.path(), group);
        // The first start installs the helper: not a cold start of the client.
        if (client.run(display.name()) < 0) {
            std::printf("the client did not show its status icon within 60 s\n");
            status = 1;
        }
        std::vector<double> clientRuns;
        std::vector<double> bareRuns;
        for (int i = 0; i < kRuns && status == 0; ++i) {
            bareRuns.push_back(runBareTray(display.name(), folder.path(), i));
            clientRuns.push_back(client.run(display.name()));
            if (bareRuns.back() < 0 || clientRuns.back() < 0) {
                std::printf("a program did not show its status icon within 60 s\n");
                status = 1;
            }
        }
        if (status == 0) {
            std::printf("cold start to the status icon, alternately, %d runs each (ms):\n", kRuns);
            printRuns("  the client", clientRuns);
            printRuns("  a bare Qt program showing a status icon", bareRuns);
            std::printf("  ratio client/bare: %.2f (goal within 2)\n", median(clientRuns) / median(bareRuns));
        }
    }
    std::system(("/usr/sbin/groupdel " + group).c_str());
    return status;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
