/*
 * Asks geo_lookup where the service places the client and keeps the answer. GeoRequest wraps an
 * Impl that posts with no extra parameters. The reply's data.geo object is copied field by field
 * into a GeoLocation, which geo() returns by reference.
 */
#include "account/api/bvACCGeoRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

class GeoRequest::Impl : public AccountRequest
{
public:
    explicit Impl(const APIToken& token) : AccountRequest(token, "GeoRequest") {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("geo_lookup"); }
    std::string name() override { return "GeoRequest"; }

    const GeoLocation& location() const { return m_location; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createAccountPost(); }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // Both data and data.geo must be present and non-empty. If either is missing, the call
        // returns invalid response before any field is written, so the location keeps its earlier
        // values.
        const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
        if (!data) {
            BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        const yajl_val geo = bvAPI::jsonFilledObject(data, "geo");
        if (!geo) {
            BV_LOG_ERROR(getLogger(), "Invalid response. Geo object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        // Each field is read on its own and none is required, so a geo object with some keys
        // missing still counts as success.
        bvAPI::jsonString(geo, "country_code", m_location.countryCode);
        bvAPI::jsonString(geo, "country_name", m_location.countryName);
        bvAPI::jsonString(geo, "continent_code", m_location.continentCode);
        bvAPI::jsonString(geo, "region_name", m_location.regionName);
        bvAPI::jsonString(geo, "city_name", m_location.cityName);
        bvAPI::jsonDouble(geo, "latitude", m_location.latitude);
        bvAPI::jsonDouble(geo, "longitude", m_location.longitude);
        bvAPI::jsonString(geo, "ip", m_location.ip);
        return bvAPI::kStatusSuccess;
    }

private:
    GeoLocation m_location;
};

GeoRequest::GeoRequest(const APIToken& token) : AccountCall(boost::make_shared<Impl>(token)) {}

const GeoLocation& GeoRequest::geo() const
{
    return impl<Impl>().location();
}

}  // namespace bvACC
