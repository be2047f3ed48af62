#pragma once

namespace bvDMN {

// The system's stop (SIGTERM, SIGINT) may come while the helper still sets up:
// its libraries, its static objects, its log, its service, its socket. From
// before the first static initialiser such a signal is only noted here, never
// fatal, and acted on once the application listens for stop signals itself; a
// wait for the daemon lock meanwhile ends at once.
namespace EarlyStopSignals {

// Catches SIGTERM and SIGINT from now on, noting the last one that came.
void catchFromNow();
// The signal noted since catchFromNow() (0: none), forgotten with this call.
int takeNoted();

}  // namespace EarlyStopSignals
}  // namespace bvDMN
