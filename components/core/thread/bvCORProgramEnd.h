#pragma once

#include <functional>

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>

namespace bvCOR {

using EndDeadline = boost::chrono::steady_clock::time_point;

// How long a program's end waits for the work still running on threads of its
// own (the worker pool's tasks, what they left behind) before giving up on it.
const boost::chrono::milliseconds kProgramEndLimit(3000);

// Registers work that runs on threads a component started and must end before
// the program's static objects, logging among them, are torn down. At the
// program's end `askToEnd` (may be empty) is called first, for every registered
// work, without waiting; then `waitUntil`, which waits for the work until the
// deadline and says whether it ended. Both run on the thread that ends the program.
void endWithProgram(std::function<void()> askToEnd, std::function<bool(EndDeadline)> waitUntil);

// Every main returns through this. It asks all registered work to end (the
// worker pool takes no further task and interrupts the running ones) and waits
// for it, at most `limit` in all. When everything ended it returns `status`, and
// the static objects are torn down as usual. When work outlived the limit it
// logs so, flushes the standard streams and ends the process at once with
// `status`: a thread still running could otherwise reach a static object after
// its destructor, logging's first, and hang or crash the exit.
int finishBeforeExit(int status, boost::chrono::milliseconds limit = kProgramEndLimit);

}  // namespace bvCOR
