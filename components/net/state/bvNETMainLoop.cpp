/*
 * Keeps the single installed loop behind a mutex. instance returns a shared copy, so a caller
 * keeps the loop alive even if it is replaced meanwhile.
 */
#include "components/net/state/bvNETMainLoop.h"

#include <mutex>

namespace bvNET {

namespace {
std::mutex s_mutex;
MainLoopPtr s_instance;
}  // namespace

MainLoop::~MainLoop() = default;

MainLoopPtr MainLoop::instance()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_instance;
}

void MainLoop::setInstance(const MainLoopPtr& loop)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_instance = loop;
}

}  // namespace bvNET
