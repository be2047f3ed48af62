// Starts the application frame with its folders below argv[1], then ends as
// argv[2] says: "raise-segv", "fault", "abort" or "exit".
#include <csignal>
#include <cstdlib>
#include <string>

#include "application/bvAPPVPNApplication.h"
#include "components/core/bvAIAppInfo.h"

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
    return 0;
}
