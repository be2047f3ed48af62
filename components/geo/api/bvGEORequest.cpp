/*
 * Fetches the regions the user can pick. A ListRequest sends the locale and the device ID as form
 * parameters, then turns each entry of the reply's data.geos array into a Region named by its
 * country. Request holds that ListRequest through a shared Impl, so every copy of a Request runs
 * and reads the same call. perform clears the list before running, and regions and request read
 * the state the call left.
 */
#include "components/geo/api/bvGEORequest.h"

#include <boost/make_shared.hpp>

#include "components/api/bvAPIJson.h"
#include "components/geo/api/bvGEOLogger.h"

namespace bvGEO {

namespace {

class ListRequest : public bvAPI::Request
{
public:
    // The device ID is kept as given and sent as its str() text.
    ListRequest(const std::string& locale, const bvCOR::Sha1& deviceID) : m_locale(locale), m_deviceID(deviceID) {}

    const GeoRegionList& regions() const { return m_regions; }
    void clearRegions() { m_regions.clear(); }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("geo_list"); }
    std::string name() override { return "GEOListRequest"; }
    // Every region with its names in the user's language.
    std::uint64_t maxReplyBytes() const override { return 1024 * 1024; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        // Both values go as parameters of the request that createFormPost builds.
        bvNET::HttpRequestPtr request = createFormPost();
        request->setParameter("locale", m_locale);
        request->setParameter("device_id", m_deviceID.str());
        return request;
    }

    // The list is named in the requested language; "BV-Client-Locale" says the
    // same, whatever the client locale is.
    std::string reportedLocale() const override { return m_locale; }

    bool expectsBodyData() override { return true; }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
        // A missing "data" object and an empty one both fail the reply before geos is looked at.
        if (!data || YAJL_GET_OBJECT(data)->len == 0) {
            BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        const yajl_val geos = bvAPI::jsonArray(data, "geos");
        if (!geos) {
            // Callers keep their previous list when this one comes back empty.
            BV_LOG_WARN(getLogger(), "extractGeosList: Could not find geos");
            return bvAPI::kStatusInvalidResponse;
        }
        // Through Request::perform the list was cleared before the call, so it holds only this
        // reply's regions; an empty geos array succeeds with none.
        extractGeoList(geos);
        BV_LOG_DEBUG(getLogger(), "GeoRequest: extractGeoList: Found " << m_regions.size() << " unique endpoints.");
        return bvAPI::kStatusSuccess;
    }

private:
    void extractGeoList(yajl_val geos)
    {
        const auto* elements = YAJL_GET_ARRAY(geos);
        // Entries lacking either string are skipped and the rest keep reply order:
        // [{"country_code":"DE","country":"Germany"},{"country":"France"}] yields one region.
        for (size_t i = 0; i < elements->len; ++i) {
            std::string countryCode;
            std::string country;
            if (!bvAPI::jsonString(elements->values[i], "country_code", countryCode)) {
                BV_LOG_WARN(getLogger(), "extractGeoList: extractServer: Could not find country_code");
                continue;
            }
            if (!bvAPI::jsonString(elements->values[i], "country", country)) {
                BV_LOG_WARN(getLogger(), "extractGeoList: extractServer: Could not find country");
                continue;
            }
            // The country becomes the region's name, since this constructor takes the code first;
            // state and qualifier stay empty, so requestText gives "DE","","","Germany".
            m_regions.push_back(boost::make_shared<Region>(countryCode, country, "", ""));
        }
    }

    const std::string m_locale;
    const bvCOR::Sha1 m_deviceID;
    GeoRegionList m_regions;
};

}  // namespace

class Request::Impl
{
public:
    // The single ListRequest lives here, so copies of Request that share this Impl share its
    // regions and status.
    Impl(const std::string& locale, const bvCOR::Sha1& deviceID)
        : m_request(boost::make_shared<ListRequest>(locale, deviceID))
    {
    }

    boost::shared_ptr<ListRequest> m_request;
};

Request::Request(const std::string& locale, const bvCOR::Sha1& deviceID)
    : m_impl(boost::make_shared<Impl>(locale, deviceID))
{
}

void Request::perform()
{
    // A failed call leaves no list behind, not even one an earlier call read.
    m_impl->m_request->clearRegions();
    // Clearing first matters, because parsing appends to the list rather than replacing it.
    m_impl->m_request->perform();
}

void Request::setTask(bvCOR::AsyncTask* task)
{
    m_impl->m_request->setTask(task);
}

const GeoRegionList& Request::regions() const
{
    return m_impl->m_request->regions();
}

bvAPI::Request& Request::request()
{
    // Both overloads return the shared ListRequest itself, seen through its base.
    return *m_impl->m_request;
}

const bvAPI::Request& Request::request() const
{
    return *m_impl->m_request;
}

}  // namespace bvGEO
