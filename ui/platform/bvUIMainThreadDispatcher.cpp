/*
 * Turns a post from any thread into a queued call of onPost, which the dispatcher's own thread
 * runs later.
 */
#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvUI {

MainThreadDispatcher::MainThreadDispatcher()
{
    // Queued arguments are copied by their registered type name, which must match the name that
    // Q_ARG gives.
    qRegisterMetaType<Callback>("boost::function<void ()>");
}

MainThreadDispatcher::~MainThreadDispatcher() = default;

void MainThreadDispatcher::post(Callback callback)
{
    if (!callback)
        return;
    QMetaObject::invokeMethod(this, "onPost", Qt::QueuedConnection,
                              Q_ARG(boost::function<void()>, callback));
}

void MainThreadDispatcher::onPost(boost::function<void()> callback)
{
    callback();
}

}  // namespace bvUI
