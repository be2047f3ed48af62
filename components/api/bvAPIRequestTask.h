#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvAPI {

// Runs one web-API request on a worker of the task pool and then emits
// sigCompleted with it on that worker, in every case: the outcome is in the
// request's status and codes. Interrupting the task, also while it is still
// queued, aborts the transfer (network code 42); the task then ends as
// interrupted (sigInterrupted) once the handlers ran. Create it with
// make_shared, connect the handlers, then submit().
template <class T>
class RequestTask : public bvCOR::AsyncTask
{
public:
    explicit RequestTask(boost::shared_ptr<T> request) : m_request(request) { m_request->setTask(this); }

    void run() override
    {
        m_request->perform();
        sigCompleted(*m_request);
        // The transfer itself has no interruption point; an interruption it
        // answered with code 42 ends the task here.
        boost::this_thread::interruption_point();
    }

    // Handlers run on the worker thread, in connection order.
    boost::signals2::signal<void(T&)> sigCompleted;

private:
    boost::shared_ptr<T> m_request;
};

}  // namespace bvAPI
