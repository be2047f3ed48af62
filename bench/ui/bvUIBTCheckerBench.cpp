// Time of one torrent-client check over this machine's process table: what the
// checker pays every 30 seconds. Prints the number of processes it read.
#include <dirent.h>

#include <cctype>
#include <cstdio>

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "ui/usage/bvUIBTCheckerController.h"

namespace {

int processCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc")) {
        while (const dirent* entry = readdir(dir))
            count += std::isdigit(static_cast<unsigned char>(entry->d_name[0])) ? 1 : 0;
        closedir(dir);
    }
    return count;
}

void BM_IsTorrentClientRunning(benchmark::State& state)
{
    bvUI::BTCheckerController checker(nullptr, nullptr, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(checker.isTorrentClientRunning());
    state.counters["processes"] = processCount();
}
BENCHMARK(BM_IsTorrentClientRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

static int runProgram(int argc, char** argv)
{
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    QCoreApplication application(argc, argv);
    std::printf("processes in /proc: %d\n", processCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
