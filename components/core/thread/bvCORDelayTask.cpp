#include "components/core/thread/bvCORDelayTask.h"

#include <boost/chrono/system_clocks.hpp>
#include <boost/thread/thread.hpp>

namespace bvCOR {

void DelayTask::run()
{
    // sleep_until is an interruption point: an interrupt() ends the wait here.
    const auto wakeUp = boost::chrono::system_clock::now() + boost::chrono::milliseconds(m_delayMs);
    boost::this_thread::sleep_until(wakeUp);
}

}  // namespace bvCOR
