#pragma once

#include <functional>
#include <memory>

namespace bvNET {

class MainLoop;
using MainLoopPtr = std::shared_ptr<MainLoop>;

// The program's main (GUI) loop as the network watchers see it: they hand it a file
// descriptor and are called back on the loop's thread when it becomes readable. The
// client implements it over its event loop and installs it once at start-up.
class MainLoop
{
public:
    using WatchId = unsigned long;
    using Callback = std::function<void()>;

    virtual ~MainLoop();

    // Calls `onReadable` on the loop's thread each time `fd` is readable, until the
    // watch is removed. The descriptor stays owned by the caller.
    virtual WatchId addReadWatch(int fd, Callback onReadable) = 0;
    // After this returns, the watch's callback is not called again; allowed from
    // inside a callback.
    virtual void removeWatch(WatchId id) = 0;

    // The loop the watchers use; null until one is installed.
    static MainLoopPtr instance();
    static void setInstance(const MainLoopPtr& loop);
};

}  // namespace bvNET
