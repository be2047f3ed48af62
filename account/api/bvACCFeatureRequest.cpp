/*
 * Fetches the account's feature switches and stores them in the FeatureRequest that started the
 * call. The public object builds an Impl that holds a reference back to itself. Impl posts the
 * device id to subscriber_features and, on reply, writes each listed feature into the owner's map
 * through feature(id), which creates entries it does not yet hold. A copy gets a fresh Impl bound
 * to the copy, so a reply read through the copy fills the copy's map and not the source's.
 */
#include "account/api/bvACCFeatureRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

class FeatureRequest::Impl : public AccountRequest
{
public:
    Impl(FeatureRequest& owner, const APIToken& token, const DeviceID& deviceID)
        : AccountRequest(token, "FeatureRequest"), m_owner(owner), m_deviceID(deviceID)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("subscriber_features"); }
    std::string name() override { return "FeatureRequest"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        setDeviceID(request, m_deviceID);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
        if (!data) {
            BV_LOG_ERROR(getLogger(), "FeatureRequest: Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        const yajl_val features = bvAPI::jsonArray(data, "features");
        if (!features) {
            BV_LOG_ERROR(getLogger(), "FeatureRequest: Invalid response. Features array could not be found.");
            return bvAPI::kStatusInvalidResponse;
        }
        // Entries are applied in reply order, so when two share a feature_id the later one's
        // description and state win. Features the reply does not list keep whatever the map
        // already held.
        for (size_t i = 0; i < YAJL_GET_ARRAY(features)->len; ++i) {
            const yajl_val entry = YAJL_GET_ARRAY(features)->values[i];
            std::string id;
            // Without its identifier an entry cannot name the feature it is about.
            if (!bvAPI::jsonString(entry, "feature_id", id))
                continue;
            std::string description;
            bvAPI::jsonString(entry, "description", description);
            Feature& feature = m_owner.feature(id);
            feature.description = description;
            feature.on = bvAPI::jsonIsTrue(entry, "on");
        }
        return bvAPI::kStatusSuccess;
    }

private:
    FeatureRequest& m_owner;  // holds this object, so outlives it
    DeviceID m_deviceID;
};

FeatureRequest::FeatureRequest() = default;

FeatureRequest::FeatureRequest(const APIToken& token, const DeviceID& deviceID)
    : AccountCall(boost::make_shared<Impl>(*this, token, deviceID)), m_deviceID(deviceID), m_token(token)
{
}

// The new Impl is bound to *this rather than to other, so later replies fill this object's map;
// the other's features are copied as they stand.
FeatureRequest::FeatureRequest(const FeatureRequest& other)
    : AccountCall(boost::make_shared<Impl>(*this, other.m_token, other.m_deviceID)),
      m_deviceID(other.m_deviceID),
      m_token(other.m_token),
      m_features(other.m_features)
{
}

FeatureRequest& FeatureRequest::operator=(const FeatureRequest& other)
{
    if (this != &other) {
        m_features = other.m_features;
        m_deviceID = other.m_deviceID;
        m_token = other.m_token;
    }
    return *this;
}

FeatureRequest::~FeatureRequest() = default;

Feature& FeatureRequest::feature(const std::string& id)
{
    // emplace leaves an existing entry untouched, so feature("x") called twice returns the same
    // Feature, and only the first call inserts Feature("x", "", false).
    return m_features.emplace(id, Feature(id, "", false)).first->second;
}

Feature& FeatureRequest::feature(const char* id)
{
    return feature(std::string(id));
}

}  // namespace bvACC
