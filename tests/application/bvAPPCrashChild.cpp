// Starts the application frame with its folders below argv[1], then ends as
// argv[2] says: "raise-segv", "fault", "abort", "exit", or a stack overflow on the
// main thread ("overflow"), on a thread started after the frame
// ("overflow-thread") or on a worker of the pool, whose threads start before main
// ("overflow-pool").
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>

#include "application/bvAPPVPNApplication.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace {

// Recurses until the stack runs out; the sum keeps each call a real frame.
__attribute__((noinline)) int deeper(int depth)
{
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    if (depth == 0) return frame[0];
    return deeper(depth + 1) + frame[0];
}

class OverflowTask : public bvCOR::AsyncTask
{
public:
    void run() override { deeper(1); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const boost::filesystem::path folder = argv[1];
    const std::string how = argv[2];
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    info.overridePath(bvAI::kUserDesktopPath, folder / "Desktop");
    info.overridePath(bvAI::kUserApplicationSupportPath, folder / "Support");
    bvAPP::VPN::Application frame(info, folder);

    if (how == "raise-segv") std::raise(SIGSEGV);
    if (how == "fault") {
        volatile int* volatile nowhere = nullptr;  // volatile: the compiler cannot turn the write into a trap
        *nowhere = 1;
    }
    if (how == "abort") std::abort();
    if (how == "overflow") deeper(1);
    if (how == "overflow-thread") std::thread([] { deeper(1); }).join();
    if (how == "overflow-pool") {
        bvCOR::AsyncTask::submit(boost::make_shared<OverflowTask>());
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 3;
    }
    return bvCOR::finishBeforeExit(0);
}
