#pragma once

#include <boost/shared_ptr.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/discovery/bvDISCRequest.h"

namespace bvDISC {

// One discovery on a worker of the task pool. Completion is the task's
// sigFinished (or sigInterrupted); the results are then read from request().
// Own it by a shared pointer before submit().
class RequestTask : public bvCOR::AsyncTask
{
public:
    // No regions are sent.
    explicit RequestTask(const bvCOR::Sha1& serial);
    RequestTask(const bvCOR::Sha1& serial, bvGEO::RegionPtr source, bvGEO::RegionPtr requested);

    void run() override;
    const char* taskName() const override { return "disc_request"; }

    Request& request() { return m_request; }

private:
    Request m_request;
    bvGEO::RegionPtr m_source;
    bvGEO::RegionPtr m_requested;
};

typedef boost::shared_ptr<RequestTask> RequestTaskPtr;

}  // namespace bvDISC
