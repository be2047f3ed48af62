#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/core/bvCORSha1.h"
#include "components/geo/api/bvGEORegion.h"

namespace bvCOR {
class AsyncTask;
}

namespace bvGEO {

// The "geo_list" call: the regions the user can pick, named in the given
// language. Run it through bvAPI::RequestTask<bvGEO::Request>. Copies share one
// call.
class Request
{
public:
    // deviceID: the SHA-1 of the device identifier.
    Request(const std::string& locale, const bvCOR::Sha1& deviceID);

    void perform();
    void setTask(bvCOR::AsyncTask* task);

    // The regions of the last successful reply, in reply order; empty before and
    // after a failed call.
    const GeoRegionList& regions() const;
    // Status, codes and errors of the call.
    bvAPI::Request& request();
    const bvAPI::Request& request() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvGEO
