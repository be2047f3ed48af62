#pragma once

#include <QMetaType>
#include <QObject>
#include <boost/function.hpp>

namespace bvUI {

// Carries work from any thread to the thread that made the dispatcher (the GUI
// thread): a posted function runs later, once, from that thread's event loop, in
// the order posted. Pending functions die with the dispatcher.
class MainThreadDispatcher : public QObject {
    Q_OBJECT
public:
    typedef boost::function<void()> Callback;

    MainThreadDispatcher();
    ~MainThreadDispatcher() override;

    // Callable from any thread; never runs the function before it returns. An
    // empty function is dropped.
    void post(Callback callback);

private slots:
    void onPost(boost::function<void()> callback);
};

}  // namespace bvUI

Q_DECLARE_METATYPE(boost::function<void()>)
