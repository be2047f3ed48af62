#pragma once

#include <functional>

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>

namespace bvCOR {

using EndDeadline = boost::chrono::steady_clock::time_point;

// How long a program's end waits for the work still running on threads of its
// own (the worker pool's tasks, what they left behind) before giving up on it.
const boost::chrono::milliseconds kProgramEndLimit(3000);

// What waiting for one registered work found.
enum class WorkLeft
{
    Nothing,   // none of it was running or left to join
    Ended,     // all of it ended by the deadline (and is joined now)
    Outlived,  // some of it still runs at the deadline
};

// Registers work that runs on threads a component started and must end before
// the program's static objects, logging among them, are torn down. At the
// program's end `askToEnd` (may be empty) is called first, for every registered
// work, without waiting; then `waitUntil`, which waits for the work until the
// deadline and says what it found. Both run on the thread that ends the program;
// `waitUntil` may be called again, also after the deadline.
void endWithProgram(std::function<void()> askToEnd, std::function<WorkLeft(EndDeadline)> waitUntil);

// Every main returns through this. It asks all registered work to end (the
// worker pool takes no further task and interrupts the running ones) and waits
// for it, at most `limit` in all, until one look at every work finds nothing of
// it left: work may leave work to another, in whichever order they registered (a
// pool task its fetch). When everything ended it returns `status`, and the
// static objects are torn down as usual. When work outlived the limit it
// logs so, flushes the standard streams and ends the process at once with
// `status`: a thread still running could otherwise reach a static object after
// its destructor, logging's first, and hang or crash the exit.
int finishBeforeExit(int status, boost::chrono::milliseconds limit = kProgramEndLimit);

}  // namespace bvCOR
