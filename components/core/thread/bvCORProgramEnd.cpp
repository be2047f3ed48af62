#include "components/core/thread/bvCORProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/thread/thread.hpp>

#include "components/core/thread/bvCORLogger.h"

namespace bvCOR {

namespace {

struct WorkToEnd
{
    std::function<void()> askToEnd;
    std::function<WorkLeft(EndDeadline)> waitUntil;
};

// Filled during static initialisation (the worker pool registers itself there),
// so it is made on first use, before whoever registers first.
struct Registered
{
    std::mutex mutex;
    std::vector<WorkToEnd> works;  // guarded by mutex
};

Registered& registered()
{
    static Registered works;
    return works;
}

}  // namespace

void endWithProgram(std::function<void()> askToEnd, std::function<WorkLeft(EndDeadline)> waitUntil)
{
    Registered& all = registered();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.works.push_back(WorkToEnd{std::move(askToEnd), std::move(waitUntil)});
}

int finishBeforeExit(int status, boost::chrono::milliseconds limit)
{
    // The waits below are the program's last: nothing may cut them short.
    boost::this_thread::disable_interruption uninterruptible;
    std::vector<WorkToEnd> works;
    {
        Registered& all = registered();
        std::lock_guard<std::mutex> lock(all.mutex);
        works = all.works;
    }
    // Everything is asked first, so that the work ends side by side and work
    // that ends once another is asked (a fetch once the pool is finished) does.
    for (const WorkToEnd& work : works)
        if (work.askToEnd) work.askToEnd();
    const EndDeadline deadline = boost::chrono::steady_clock::now() + limit;
    // Work can leave work to another that was already waited for (an interrupted
    // pool task its fetch, whichever registered first), so the waits go round
    // until one round finds nothing left anywhere, or something outlived the limit.
    // A round begun after the deadline gives up on whatever it still finds.
    std::size_t outlived = 0;
    for (bool somethingLeft = true; somethingLeft && outlived == 0;) {
        somethingLeft = false;
        const bool late = boost::chrono::steady_clock::now() >= deadline;
        for (const WorkToEnd& work : works) {
            if (!work.waitUntil) continue;
            const WorkLeft left = work.waitUntil(deadline);
            if (left == WorkLeft::Outlived || (late && left != WorkLeft::Nothing)) ++outlived;
            if (left != WorkLeft::Nothing) somethingLeft = true;
        }
    }
    if (outlived == 0) return status;

    // Logging is still whole here: the threads left running are ended with the
    // process, before any static object goes.
    BV_LOG_WARN(getLogger(), "Ending the program with " << outlived << " kind(s) of work still running after "
                                                         << limit.count() << " ms.");
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace bvCOR
