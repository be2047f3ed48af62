// The entry point a fuzz target gets in the ordinary build: it runs the target's
// input handler once on every file named, or on every file in a folder named, as
// the fuzzer would run a corpus, so the test suite keeps each target building
// and replays what it once found. A target's own checks abort, which fails the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#ifdef BV_REPLAY_WITH_BASE
#include "components/core/thread/bvCORProgramEnd.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& named)
{
    std::vector<fs::path> inputs;
    std::error_code error;
    if (fs::is_directory(named, error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(named, error))
            if (entry.is_regular_file(error))
                inputs.push_back(entry.path());
        // A fixed order, so a failure names the same input on every run.
        std::sort(inputs.begin(), inputs.end());
    } else if (fs::is_regular_file(named, error)) {
        inputs.push_back(named);
    } else {
        std::fprintf(stderr, "fuzz replay: no such file or folder: %s\n", named.c_str());
        std::exit(2);
    }
    return inputs;
}

bool replay(const fs::path& input)
{
    std::ifstream file(input, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", input.c_str());
        return false;
    }
    // Reported before the run, so the input a crash or an abort belongs to is known.
    std::fprintf(stderr, "fuzz replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& input : inputsIn(argv[i])) {
            if (!replay(input))
                return 1;
            ++replayed;
        }
    }
    // A replay of nothing proves nothing: an emptied or misnamed corpus fails.
    if (replayed == 0) {
        std::fprintf(stderr, "fuzz replay: no inputs\n");
        return 1;
    }
    std::printf("fuzz replay: %zu inputs, all handled\n", replayed);
    return 0;
}

// With the base library, the worker pool's tasks end before the static objects,
// logging first, go; a target built alone has no pool.
int main(int argc, char** argv)
{
#ifdef BV_REPLAY_WITH_BASE
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
#else
    return runProgram(argc, argv);
#endif
}
