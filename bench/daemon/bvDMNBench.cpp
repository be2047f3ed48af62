// The running helper (a separate process under socket activation): the round trip
// of a save_state/restore_state pair, and its resident memory when idle with one
// client, printed as the counter "idle_rss_kB".
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccount.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"

namespace {


long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_SaveRestoreRoundTrip(benchmark::State& state)
{
    bvTest::TempDir dir("bvdmn-bench");
    const bvDMNTest::HelperTree tree(dir.path());
    bvDMNTest::HelperProcess helper(tree);
    bvDMNTest::Client client(tree.socket);
    const bvAPP::SaveStateCommand save(bvDMNTest::makeAccounts(static_cast<int>(state.range(0))));

    // Idle with one client: after its first answer, before the measured work.
    client.send(bvAPP::RestoreStateCommand());
    if (!client.receive()) {
        state.SkipWithError("the helper did not answer");
        return;
    }
    state.counters["idle_rss_kB"] = static_cast<double>(residentKilobytes(helper.pid()));

    for (auto _ : state) {
        client.send(save);
        const auto saved = client.receive();
        client.send(bvAPP::RestoreStateCommand());
        const auto restored = client.receive();
        if (!saved || !restored) {
            state.SkipWithError("the helper did not answer");
            break;
        }
    }
    client.close();
    helper.waitExit(20000);
}
BENCHMARK(BM_SaveRestoreRoundTrip)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bvCOR::finishBeforeExit(0);
}
