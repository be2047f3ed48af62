#include "ui/platform/bvUIQtMainLoop.h"

#include <QObject>
#include <QSocketNotifier>

namespace bvUI {

struct QtMainLoop::Watch
{
    QSocketNotifier* notifier = nullptr;  // deleted later: removal may come from its own activation
    bool removed = false;
};

QtMainLoop::QtMainLoop() = default;

QtMainLoop::~QtMainLoop()
{
    for (auto& entry : m_watches) {
        entry.second->removed = true;
        entry.second->notifier->setEnabled(false);
        entry.second->notifier->deleteLater();
    }
}

bvNET::MainLoop::WatchId QtMainLoop::addReadWatch(int fd, Callback onReadable)
{
    const WatchId id = m_nextId++;
    auto watch = std::make_shared<Watch>();
    watch->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    // The callback is held by the connection; the watch is checked first so that a
    // callback removed by an earlier one in the same round is not called.
    std::weak_ptr<Watch> weakWatch = watch;
    QObject::connect(watch->notifier, &QSocketNotifier::activated, [weakWatch, onReadable](int) {
        const std::shared_ptr<Watch> alive = weakWatch.lock();
        if (alive && !alive->removed)
            onReadable();
    });
    m_watches.emplace(id, watch);
    return id;
}

void QtMainLoop::removeWatch(WatchId id)
{
    const auto found = m_watches.find(id);
    if (found == m_watches.end())
        return;
    const std::shared_ptr<Watch> watch = found->second;
    m_watches.erase(found);
    watch->removed = true;
    watch->notifier->setEnabled(false);
    watch->notifier->deleteLater();
}

}  // namespace bvUI
