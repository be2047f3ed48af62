#pragma once
// What the main window's page files share: launching a web-API call on the
// worker pool, handing its outcome back to the GUI thread, and the styles of
// the buttons that show a pending action.

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QPointer>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "components/api/bvAPIRequestTask.h"
#include "ui/mainwindow/bvUIMainMenu.h"

namespace bvUI {

const char* const kBusyButtonStyle =
    "QPushButton{ background-color: #FFFFFF; color: #37b2ea; border-radius: 6px; font-size: 13px; }"
    "QPushButton:pressed{ background-color: #2C8EBB; color: rgb(255, 255, 255); border-radius: 6px; font-size: 13px; }";
const char* const kReadyButtonStyle =
    "QPushButton{ background-color: #37b2ea; color: rgb(255, 255, 255); border-radius: 6px; font-size: 13px; }"
    "QPushButton:pressed{ background-color: #2C8EBB; color: rgb(255, 255, 255); border-radius: 6px; font-size: 13px; }";
const int kButtonResetMs = 3000;

// The check behind MainMenu::checkForRequestErrors, without the window: true when
// the call failed. When the failure means the session is no longer valid,
// *invalidSession gets the service's message (it stays empty otherwise).
bool requestFailed(int networkCode, const bvAPI::Request& request, QString* invalidSession);

// requestFailed for a completion handler on its worker: a session the service
// ended is reported from the GUI thread, while the window exists.
bool checkRequestOnWorker(QPointer<MainMenu> window, int networkCode, const bvAPI::Request& request);

// Runs `work` on the GUI thread later, and only if the window still exists then.
// The window's own dispatcher dies with it, so a worker cannot safely reach it;
// the application object outlives every window.
inline void postToWindow(QPointer<MainMenu> window, std::function<void(MainMenu&)> work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, work] {
            if (window)
                work(*window);
        },
        Qt::QueuedConnection);
}

// Submits the call to the worker pool with `handler` connected first, so that no
// completion is missed. The pool keeps the task, the task the call.
template <class T, class Handler>
void launchRequest(boost::shared_ptr<T> call, Handler handler)
{
    const auto task = boost::make_shared<bvAPI::RequestTask<T>>(call);
    task->sigCompleted.connect(handler);
    task->submit();
}

// Performs the call at once on the calling thread.
template <class T>
void runRequestNow(boost::shared_ptr<T> call)
{
    const auto task = boost::make_shared<bvAPI::RequestTask<T>>(call);
    task->run();
}

}  // namespace bvUI
