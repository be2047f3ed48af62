// Saves a container of <count> accounts to <path> while the process may write at
// most <limit> bytes per file, so the save runs out of room half-way.
// Exit status: 0 saved, 3 save failed, 2 bad use.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "account/serialization/bvACCSaveRestore.h"
#include "components/core/thread/bvCORProgramEnd.h"

static int runProgram(int argc, char** argv)
{
    if (argc != 4) return 2;
    const std::string path = argv[1];
    const int count = std::atoi(argv[2]);
    const rlim_t limit = std::strtoul(argv[3], nullptr, 10);

    bvACC::VPN::AccountsContainer container;
    for (int i = 0; i < count; ++i) {
        const std::string id = "subscriber-" + std::to_string(i);
        container.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
            bvACC::APIToken("token-" + id), bvACC::Device(bvACC::DeviceID("dev-" + id), bvACC::Password("pw")),
            bvACC::SubscriberID(id), bvACC::RegionCountryCode("US")));
    }
    // Past the limit write() fails with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit fileSize = {limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;

    bvACC::StoreSettings settings;
    settings.passPhrase = "fixture pass phrase for the account file tests!";
    settings.wrapping = {4099, 65537};
    return bvACC::save(container, path, settings) ? 0 : 3;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
