#pragma once

#include <map>
#include <memory>

#include "components/net/state/bvNETMainLoop.h"

class QSocketNotifier;

namespace bvUI {

// The client's event loop as the network watchers' main loop: each watch is a
// QSocketNotifier, so the watchers are called back on the GUI thread. Make it,
// add and remove watches on the GUI thread; the application installs one at
// start-up with bvNET::MainLoop::setInstance.
class QtMainLoop : public bvNET::MainLoop
{
public:
    QtMainLoop();
    ~QtMainLoop() override;

    WatchId addReadWatch(int fd, Callback onReadable) override;
    void removeWatch(WatchId id) override;

private:
    struct Watch;

    std::map<WatchId, std::shared_ptr<Watch>> m_watches;
    WatchId m_nextId = 1;
};

}  // namespace bvUI
