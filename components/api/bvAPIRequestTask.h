#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvAPI {

// Runs one web-API request on a worker of the task pool and then emits
// sigCompleted with it on that worker, in every case: the outcome is in the
// request's status and codes. Interrupting the task aborts the transfer. Create
// it with make_shared, connect the handlers, then submit().
template <class T>
class RequestTask : public bvCOR::AsyncTask
{
public:
    explicit RequestTask(boost::shared_ptr<T> request) : m_request(request) { m_request->setTask(this); }

    void run() override
    {
        m_request->perform();
        sigCompleted(*m_request);
    }

    // Handlers run on the worker thread, in connection order.
    boost::signals2::signal<void(T&)> sigCompleted;

private:
    boost::shared_ptr<T> m_request;
};

}  // namespace bvAPI
