// The built client from its start to its status icon shown (the log line of the
// icon's show), on a display of its own, installing the helper below a folder of
// the benchmark on the first run. Five runs; the median is printed as "median_ms"
// beside the mean.
// Needs root (the installation); the client runs in a network namespace of its
// own, so nothing it probes leaves the machine.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestTempDir.h"
#include "tests/ui/bvUIApplicationStartupDisplay.h"

namespace {

namespace fs = boost::filesystem;

const char* const kIconShown = "Showing system tray";

bool logShows(const fs::path& cache, const std::string& text)
{
    if (!fs::exists(cache)) return false;
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(cache, error), end; it != end; it.increment(error)) {
        if (error) return false;
        if (it->path().filename() != "Brevanto VPN.log") continue;
        std::ifstream in(it->path().string());
        std::stringstream content;
        content << in.rdbuf();
        return content.str().find(text) != std::string::npos;
    }
    return false;
}

pid_t startClient(const fs::path& folder, const std::string& display, const std::string& group, int run)
{
    const pid_t child = ::fork();
    if (child != 0) return child;
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(126);
    const fs::path cache = folder / ("cache" + std::to_string(run));
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    ::setenv("BREVANTO_CLIENT_LOCK_DIR", (folder / "lock").c_str(), 1);
    ::setenv("BREVANTO_CLIENT_HELPER_SOCKET", (folder / "helper.socket").c_str(), 1);
    ::setenv("BREVANTO_CLIENT_INSTALL_ROOT", (folder / "root").c_str(), 1);
    ::setenv("BREVANTO_CLIENT_HELPER_GROUP", group.c_str(), 1);
    ::setenv("BV_API_HOST", "127.0.0.1:9", 1);
    ::execl(BV_BENCH_CLIENT, BV_BENCH_CLIENT, static_cast<char*>(nullptr));
    ::_exit(127);
}

void stop(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

void BM_ClientStartToStatusIcon(benchmark::State& state)
{
    if (::geteuid() != 0) {
        state.SkipWithError("needs root: the client installs its helper and runs in a network namespace");
        return;
    }
    bvTest::TempDir folder("bvclient-bench");
    const std::string group = "bvb" + std::to_string(::getpid());
    if (std::system(("/usr/sbin/groupadd " + group).c_str()) != 0) {
        state.SkipWithError("groupadd failed");
        return;
    }
    {
        bvUITest::VirtualDisplay display;
        int run = 0;
        std::vector<double> seconds;
        for (auto _ : state) {
            const fs::path cache = folder.path() / ("cache" + std::to_string(run));
            const auto start = std::chrono::steady_clock::now();
            const pid_t child = startClient(folder.path(), display.name(), group, run++);
            const auto deadline = start + std::chrono::seconds(60);
            bool shown = false;
            while (!(shown = logShows(cache, kIconShown)) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto end = std::chrono::steady_clock::now();
            stop(child);
            if (!shown) {
                state.SkipWithError("the client did not show its status icon within 60 s");
                break;
            }
            seconds.push_back(std::chrono::duration<double>(end - start).count());
            state.SetIterationTime(seconds.back());
        }
        if (!seconds.empty()) {
            std::sort(seconds.begin(), seconds.end());
            state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
        }
    }
    std::system(("/usr/sbin/groupdel " + group).c_str());
}
BENCHMARK(BM_ClientStartToStatusIcon)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
