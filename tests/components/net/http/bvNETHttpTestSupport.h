#pragma once

#include <boost/make_shared.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/http/bvNETHttpRequest.h"
#include "tests/support/bvTestWait.h"

namespace bvNETTest {

// Performs a request on the worker pool as the request's owning task, the way
// the client runs its web-API calls.
class PerformTask : public bvCOR::AsyncTask
{
public:
    explicit PerformTask(bvNET::HttpRequestPtr request) : m_request(request) {}

    void run() override
    {
        m_request->setAsyncTask(this);
        m_response = m_request->perform();
        m_returned = true;
    }
    const char* taskName() const override { return "http-test"; }

    bool returned() const { return m_returned; }
    bvNET::HttpResponsePtr response() const { return m_response; }

private:
    bvNET::HttpRequestPtr m_request;
    bvNET::HttpResponsePtr m_response;
    std::atomic<bool> m_returned{false};
};

// Transfer limits for one test, restored afterwards.
class ScopedTransferLimits
{
public:
    explicit ScopedTransferLimits(const bvNET::HttpTransferLimits& limits)
        : m_saved(bvNET::HttpRequest::transferLimits())
    {
        bvNET::HttpRequest::setTransferLimits(limits);
    }
    ~ScopedTransferLimits() { bvNET::HttpRequest::setTransferLimits(m_saved); }

private:
    bvNET::HttpTransferLimits m_saved;
};

}  // namespace bvNETTest
