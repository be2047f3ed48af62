// Writes and reads back the two-endpoint start request through the serialiser,
// and the same tree through the bare property-tree INFO writer and reader, and
// prints both rates and the serialiser's overhead over the bare library.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "tests/components/io/bvIOTestDocuments.h"

namespace {

typedef std::chrono::steady_clock Clock;

// Runs the body repeatedly for about the given time; returns round trips per second.
template <typename Body>
double rate(Body body, double seconds = 2.0)
{
    for (int i = 0; i < 1000; ++i) body();  // warm up
    long runs = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
        for (int i = 0; i < 1000; ++i) body();
        runs += 1000;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return runs / elapsed;
}

}  // namespace

int main()
{
    const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
    const auto writeStart = [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&start, wi); };
    const std::string text = bvTestIO::writeDocument(bvTestIO::registerShapedMessages, writeStart);

    // Each round trip checks its result, so that nothing is optimised away and a
    // fault shows as a failure rather than as a fast figure.
    const double ours = rate([&] {
        std::ostringstream out;
        bvTestIO::FunctionWriter writer(bvTestIO::registerShapedMessages, writeStart);
        if (!bvIO::write(out, writer)) std::abort();
        bvTestIO::CollectingReader reader(bvTestIO::registerShapedMessages);
        std::istringstream in(out.str());
        if (!bvIO::read(in, reader) || reader.objects.size() != 1) std::abort();
    });

    boost::property_tree::ptree tree;
    {
        std::istringstream in(text);
        boost::property_tree::read_info(in, tree);
    }
    const boost::property_tree::info_writer_settings<char> noIndent(' ', 0);
    const double bare = rate([&] {
        std::ostringstream out;
        boost::property_tree::write_info(out, tree, noIndent);
        boost::property_tree::ptree back;
        std::istringstream in(out.str());
        boost::property_tree::read_info(in, back);
        if (back.size() != 1) std::abort();
    });

    std::printf("document: two-endpoint start request, %zu bytes\n", text.size());
    std::printf("serialiser write+read:         %10.0f documents/s  (%.2f us each)\n", ours, 1e6 / ours);
    std::printf("bare property tree write+read: %10.0f documents/s  (%.2f us each)\n", bare, 1e6 / bare);
    std::printf("overhead over the bare library: %.2fx the time\n", bare / ours);
    return 0;
}
