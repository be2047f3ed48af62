/*
 * Builds the watcher around an empty private part, and the constructor does not keep the handler.
 */
#include "ui/bvUIPowerEventWatcher.h"

namespace bvUI {

class PowerEventWatcher::Impl
{
};

PowerEventWatcher::PowerEventWatcher(Handler) : m_impl(new Impl) {}

PowerEventWatcher::~PowerEventWatcher() = default;

void PowerEventWatcher::releaseSleepDelay() {}

}  // namespace bvUI
