#pragma once

#include <cstdint>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvCOR {

// Waits the given time on a worker, so that a handler of sigFinished runs after
// it without blocking the caller's thread. An interruption ends the wait early
// and reports sigInterrupted instead.
class DelayTask : public AsyncTask
{
public:
    explicit DelayTask(std::uint32_t milliseconds) : m_delayMs(milliseconds) {}

    void run() override;
    const char* taskName() const override { return "delayTask"; }

private:
    std::uint32_t m_delayMs;
};

}  // namespace bvCOR
