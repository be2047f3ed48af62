#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvCOR {
class AsyncTask;
}
namespace bvAPI {
class Request;
}

namespace bvACC {

// Where the service places the client's connection. Texts start empty and the
// coordinates at 0 until a reply set them.
struct GeoLocation
{
    std::string countryCode;
    std::string countryName;
    std::string continentCode;
    std::string regionName;
    std::string cityName;
    std::string ip;
    double latitude = 0.0;
    double longitude = 0.0;
};

// Asks the service where it places the client ("geo_lookup"). Callers take
// geo() only when request().status() is 0.
class GeoRequest
{
public:
    explicit GeoRequest(const APIToken& token);

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    int networkCode() const;

    const GeoLocation& geo() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
