#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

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
class GeoRequest : public AccountCall
{
public:
    explicit GeoRequest(const APIToken& token);

    const GeoLocation& geo() const;

    class Impl;
};

}  // namespace bvACC
