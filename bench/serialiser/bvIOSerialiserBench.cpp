// Writes and reads back the two-endpoint start request through the serialiser,
// and the same tree through the bare property-tree INFO writer and reader, and
// prints the times side by side (writing, reading, both) with the serialiser's
// overhead over the bare library.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/components/io/bvIOTestDocuments.h"

namespace {

typedef std::chrono::steady_clock Clock;

// The machine is shared: the two bodies run in alternating rounds, so that load
// falls on both alike, and each figure is the fastest round's time per run, in
// microseconds.
template <typename Ours, typename Bare>
std::pair<double, double> fastestRounds(Ours ours, Bare bare, int rounds = 30, int runsPerRound = 2000)
{
    const auto round = [runsPerRound](auto& body) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runsPerRound; ++i) body();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / runsPerRound;
    };
    round(ours);  // warm up
    round(bare);
    double bestOurs = 1e9, bestBare = 1e9;
    for (int i = 0; i < rounds; ++i) {
        bestOurs = std::min(bestOurs, round(ours));
        bestBare = std::min(bestBare, round(bare));
    }
    return {bestOurs, bestBare};
}

}  // namespace

static int runProgram()
{
    const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
    const auto writeStart = [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&start, wi); };
    const std::string text = bvTestIO::writeDocument(bvTestIO::registerShapedMessages, writeStart);

    // Every body checks its result, so that nothing is optimised away and a
    // fault shows as a failure rather than as a fast figure.
    const auto ourWrite = [&] {
        std::ostringstream out;
        bvTestIO::FunctionWriter writer(bvTestIO::registerShapedMessages, writeStart);
        if (!bvIO::write(out, writer)) std::abort();
        return out.str();
    };
    const auto ourRead = [&](const std::string& document) {
        bvTestIO::CollectingReader reader(bvTestIO::registerShapedMessages);
        std::istringstream in(document);
        if (!bvIO::read(in, reader) || reader.objects.size() != 1) std::abort();
    };

    boost::property_tree::ptree tree;
    {
        std::istringstream in(text);
        boost::property_tree::read_info(in, tree);
    }
    const boost::property_tree::info_writer_settings<char> noIndent(' ', 0);
    const auto bareWrite = [&] {
        std::ostringstream out;
        boost::property_tree::write_info(out, tree, noIndent);
        return out.str();
    };
    const auto bareRead = [&](const std::string& document) {
        boost::property_tree::ptree back;
        std::istringstream in(document);
        boost::property_tree::read_info(in, back);
        if (back.size() != 1) std::abort();
    };
    const std::string bareText = bareWrite();

    const auto ourWriteChecked = [&] { if (ourWrite().empty()) std::abort(); };
    const auto bareWriteChecked = [&] { if (bareWrite().empty()) std::abort(); };
    const auto ourReadText = [&] { ourRead(text); };
    const auto bareReadText = [&] { bareRead(bareText); };
    const auto ourBoth = [&] { ourRead(ourWrite()); };
    const auto bareBoth = [&] { bareRead(bareWrite()); };
    struct Figure
    {
        const char* what;
        std::pair<double, double> us;
    };
    const Figure figures[] = {
        {"write", fastestRounds(ourWriteChecked, bareWriteChecked)},
        {"read", fastestRounds(ourReadText, bareReadText)},
        {"write+read", fastestRounds(ourBoth, bareBoth)},
    };

    std::printf("document: two-endpoint start request, %zu bytes; fastest of 30 alternating rounds\n", text.size());
    std::printf("%-11s %14s %14s %9s\n", "", "serialiser us", "bare tree us", "ratio");
    for (const Figure& f : figures)
        std::printf("%-11s %14.2f %14.2f %8.2fx\n", f.what, f.us.first, f.us.second, f.us.first / f.us.second);
    std::printf("goal: write+read within 1.20x the bare property-tree library\n");
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
