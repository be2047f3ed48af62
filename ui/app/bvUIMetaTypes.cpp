/*
 * Registers the dispatcher's callback type under the name that queued signatures spell,
 * boost::function<void ()>.
 */
#include "ui/app/bvUIMetaTypes.h"

#include <QMetaType>

#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvUI {

void registerMetaTypes()
{
    qRegisterMetaType<MainThreadDispatcher::Callback>("boost::function<void ()>");
}

}  // namespace bvUI
