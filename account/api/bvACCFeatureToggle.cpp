/*
 * Sends one feature's wanted state to feature_configure and keeps the reply's view of that
 * feature. FeatureToggle only wraps an Impl built from the token, device id, feature id and state
 * text. Impl adds these as POST parameters and, after the reply, fills a FeatureSetting that
 * feature() exposes.
 */
#include "account/api/bvACCFeatureToggle.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

class FeatureToggle::Impl : public AccountRequest
{
public:
    Impl(const APIToken& token, const DeviceID& deviceID, const std::string& featureID, const std::string& on)
        : AccountRequest(token, "FeatureToggle"), m_deviceID(deviceID), m_featureID(featureID), m_on(on)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("feature_configure"); }
    std::string name() override { return "FeatureToggle"; }

    const FeatureSetting& echo() const { return m_echo; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        setDeviceID(request, m_deviceID);
        // Both values go out as given; the on text is not checked, so the caller decides between
        // "true" and "false".
        request->setParameter("feature_id", m_featureID);
        request->setParameter("on", m_on);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // data.feature is looked up in one expression; a null result takes the invalid-response
        // path before the echo is touched.
        const yajl_val feature = bvAPI::jsonFilledObject(bvAPI::jsonFilledObject(tree.get(), "data"), "feature");
        if (!feature) {
            BV_LOG_ERROR(getLogger(), "FeatureToggle: Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        bvAPI::jsonString(feature, "feature_id", m_echo.featureID);
        bvAPI::jsonString(feature, "description", m_echo.description);
        // The reply's boolean is turned back into the request's text form: a true value gives
        // "true", anything else "false".
        m_echo.on = bvAPI::jsonIsTrue(feature, "on") ? "true" : "false";
        return bvAPI::kStatusSuccess;
    }

private:
    FeatureSetting m_echo;
    DeviceID m_deviceID;
    std::string m_featureID;
    std::string m_on;
};

FeatureToggle::FeatureToggle(const APIToken& token, const DeviceID& deviceID, const std::string& featureID,
                             const std::string& on)
    : AccountCall(boost::make_shared<Impl>(token, deviceID, featureID, on))
{
}

const FeatureSetting& FeatureToggle::feature() const
{
    return impl<Impl>().echo();
}

}  // namespace bvACC
