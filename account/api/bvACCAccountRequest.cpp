/*
 * Holds what every account call shares: building the form POST, attaching the session cookie,
 * hashing the device identifier, and turning a reply into a status plus the rotated session token.
 * Subclasses start their requests with createAccountPost(), and the static helpers pull checked
 * values out of the reply's JSON tree, logging why a value was refused.
 */
#include "account/api/bvACCAccountRequest.h"

#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"
#include "components/core/bvCORSha1.h"

namespace bvACC {

AccountRequest::AccountRequest(const APIToken& session, const char* traceName)
    : m_session(session), m_carriesSession(true), m_traceName(traceName)
{
}

AccountRequest::AccountRequest(const char* traceName) : m_carriesSession(false), m_traceName(traceName) {}

bvNET::HttpRequestPtr AccountRequest::createAccountPost()
{
    bvNET::HttpRequestPtr request = createFormPost();
    // The flag, not the token's content, decides: a session call sends its cookie even when the
    // token is empty.
    if (m_carriesSession)
        request->setCookie("api_session", m_session.toString());
    return request;
}

void AccountRequest::setDeviceID(const bvNET::HttpRequestPtr& request, const DeviceID& deviceID)
{
    request->setParameter("device_id", bvCOR::Sha1(deviceID.toString()).str());
}

bvAPI::StatusCode AccountRequest::handleJSONBody(bvNET::HttpResponsePtr response)
{
    // The base result decides first: any failure is returned unchanged and m_newToken keeps its
    // earlier value.
    const bvAPI::StatusCode status = Request::handleJSONBody(response);
    if (status != bvAPI::kStatusSuccess) {
        if (m_traceName)
            BV_LOG_DEBUG(getLogger(), m_traceName << "::Impl::handleJSONBody failed");
        return status;
    }
    std::string token;
    // A successful body without the rotated cookie is still reported as invalid, so success never
    // comes without a fresh token.
    if (!sessionCookie(response, token)) {
        BV_LOG_WARN(getLogger(), "Could not find session cookie in response");
        if (m_traceName)
            BV_LOG_DEBUG(getLogger(), m_traceName << "::Impl::handleJSONBody ParseError");
        return bvAPI::kStatusInvalidResponse;
    }
    m_newToken = APIToken(token);
    return bvAPI::kStatusSuccess;
}

yajl_val AccountRequest::dataObject(const JSONValue& tree, bool requireMembers)
{
    // requireMembers selects jsonFilledObject, which also refuses an empty object; otherwise an
    // empty "data" is accepted.
    if (requireMembers) {
        const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
        if (!data)
            BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found or is empty.");
        return data;
    }
    const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
    if (!data)
        BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found.");
    return data;
}

bool AccountRequest::requiredString(yajl_val data, const char* key, const char* owner, std::string& value)
{
    std::string text;
    if (!bvAPI::jsonString(data, key, text)) {
        BV_LOG_WARN(getLogger(), owner << ": Could not find " << key);
        return false;
    }
    // Fails without a log line, and value is left unchanged in every failing case.
    if (text.empty())
        return false;
    value = text;
    return true;
}

}  // namespace bvACC
