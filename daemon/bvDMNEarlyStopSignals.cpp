#include "daemon/bvDMNEarlyStopSignals.h"

#include <signal.h>

#include <atomic>
#include <initializer_list>

#include "vpn/bvVPNDaemonLock.h"

namespace bvDMN {
namespace EarlyStopSignals {

namespace {

// Written by the handler: lock-free, so async-signal-safe.
std::atomic<int> noted{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note(int number)
{
    noted.store(number);
    // A helper waiting for the daemon lock (an earlier one's end is stuck)
    // waits no longer: it sets up without it and ends.
    bvVPN::DaemonLock::stopWaiting();
}

}  // namespace

void catchFromNow()
{
    struct sigaction action {};
    action.sa_handler = &note;
    sigemptyset(&action.sa_mask);
    // What set-up is doing goes on (the daemon lock's wait is ended by the
    // handler itself, through its own wake).
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT}) ::sigaction(number, &action, nullptr);
}

int takeNoted()
{
    return noted.exchange(0);
}

}  // namespace EarlyStopSignals
}  // namespace bvDMN
