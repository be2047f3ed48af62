// Time of saving and restoring the encrypted account file with 1 and with 100
// accounts (atomic private write and fsync included).
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "account/serialization/bvACCSaveRestore.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace {

// A private folder for the benchmark's file, removed at exit.
struct Folder
{
    std::string path;
    Folder()
    {
        std::string pattern = (boost::filesystem::temp_directory_path() / "bvbench.XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) std::abort();
        path = buffer.data();
    }
    ~Folder() { boost::filesystem::remove_all(path); }
};

Folder& folder()
{
    static Folder instance;
    return instance;
}

bvACC::StoreSettings benchSettings()
{
    bvACC::StoreSettings settings;
    settings.passPhrase = "benchmark pass phrase, forty-eight characters ..";
    return settings;
}

bvACC::VPN::AccountsContainer makeContainer(int count)
{
    bvACC::VPN::AccountsContainer container;
    for (int i = 0; i < count; ++i) {
        const std::string id = "subscriber-" + std::to_string(i);
        container.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
            bvACC::APIToken("3f1c2a9e7b6d4c5a8e0f1b2c3d4e5f60" + id),
            bvACC::Device(bvACC::DeviceID("device-" + id), bvACC::Password("Zx9!pw-" + id)),
            bvACC::SubscriberID(id), bvACC::RegionCountryCode("US")));
    }
    return container;
}

void BM_Save(benchmark::State& state)
{
    const auto container = makeContainer(static_cast<int>(state.range(0)));
    const std::string path = folder().path + "/save.bv";
    const auto settings = benchSettings();
    for (auto _ : state) {
        if (!bvACC::save(container, path, settings)) state.SkipWithError("save failed");
    }
}

void BM_Restore(benchmark::State& state)
{
    const std::string path = folder().path + "/restore-" + std::to_string(state.range(0)) + ".bv";
    const auto settings = benchSettings();
    if (!bvACC::save(makeContainer(static_cast<int>(state.range(0))), path, settings)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        bvACC::VPN::AccountsContainerPtr accounts;
        if (!bvACC::restore(accounts, path, settings)) state.SkipWithError("restore failed");
        benchmark::DoNotOptimize(accounts);
    }
}

}  // namespace

BENCHMARK(BM_Save)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Restore)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

static int runProgram(int argc, char** argv)
{
    // The store logs each save and restore at DEBUG; the figures are about the work itself.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
