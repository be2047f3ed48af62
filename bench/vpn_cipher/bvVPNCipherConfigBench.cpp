// Time the helper takes to check one dropped "cipher.ovpn" before it merges it:
// the file the client's discovery writes, and "tls-cipher" lists with named
// suites, with group names and exclusions, and with both. Prints figures only;
// there is no threshold.
#include <string>

#include <benchmark/benchmark.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "vpn/bvVPNCipherConfig.h"

namespace {

void check(benchmark::State& state, const std::string& text)
{
    std::string merged;
    std::string badLine;
    std::string left;
    for (auto _ : state) {
        const bool accepted = bvVPN::sanitizeCipherConfig(text, "", merged, badLine, &left);
        benchmark::DoNotOptimize(accepted);
        if (!accepted) state.SkipWithError(("refused: " + badLine).c_str());
    }
}

void BM_DiscoveryFile(benchmark::State& state)
{
    check(state,
          "cipher AES-256-GCM\nauth SHA256\n"
          "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-GCM-SHA384\n"
          "tls-version-min 1.2\n");
}
BENCHMARK(BM_DiscoveryFile)->Unit(benchmark::kMicrosecond);

void BM_NamedSuites(benchmark::State& state)
{
    check(state,
          "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:"
          "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:TLS-DHE-RSA-WITH-AES-256-GCM-SHA384:"
          "DHE-RSA-AES128-GCM-SHA256:RC4-SHA:DES-CBC3-SHA\n");
}
BENCHMARK(BM_NamedSuites)->Unit(benchmark::kMicrosecond);

void BM_GroupsAndExclusions(benchmark::State& state)
{
    check(state, "tls-cipher DEFAULT:!EXP:!LOW:!MEDIUM:!kDH:!kECDH:!DSS:!PSK:!SRP:!kRSA\n");
}
BENCHMARK(BM_GroupsAndExclusions)->Unit(benchmark::kMicrosecond);

void BM_MixedList(benchmark::State& state)
{
    check(state,
          "tls-cipher ECDHE+AESGCM:RC4-SHA:TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:HIGH:!aNULL:"
          "AES128-SHA:EDH+CHACHA20:ALL\n");
}
BENCHMARK(BM_MixedList)->Unit(benchmark::kMicrosecond);

}  // namespace

static int runProgram(int argc, char** argv)
{
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getError());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
