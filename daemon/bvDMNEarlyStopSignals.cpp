#include "daemon/bvDMNEarlyStopSignals.h"

#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace bvDMN {
namespace EarlyStopSignals {

namespace {

// Written by the handler: lock-free, so async-signal-safe.
std::atomic<int> noted{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note(int number)
{
    noted.store(number);
}

}  // namespace

void catchFromNow()
{
    struct sigaction action {};
    action.sa_handler = &note;
    sigemptyset(&action.sa_mask);
    // A wait the signal interrupts (the daemon lock) goes on.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT}) ::sigaction(number, &action, nullptr);
}

int takeNoted()
{
    return noted.exchange(0);
}

}  // namespace EarlyStopSignals
}  // namespace bvDMN
