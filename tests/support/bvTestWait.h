#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace bvTest {

// Waits, bounded, until the condition holds; true when it did.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace bvTest
