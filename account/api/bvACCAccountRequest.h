#pragma once

#include "account/bvACCTypes.h"
#include "components/api/bvAPIRequest.h"

namespace bvACC {

// A web-API call made for the account. The service rotates the session on each
// such call: a successful reply must set a fresh "api_session" cookie, which
// becomes apiToken(); a reply without one is an invalid response. Calls made
// with a session send it as that cookie; sign-in calls send none.
//
// Values a subclass read from "data" stay filled when the cookie is missing;
// callers act on them only when status() is 0.
class AccountRequest : public bvAPI::Request
{
public:
    // The token the reply handed out; empty until a reply carried one.
    const APIToken& apiToken() const { return m_newToken; }

protected:
    // A call signed with session. traceName, when given, is the class name of
    // the DEBUG lines written when the reply fails ("<name>::Impl::handleJSONBody
    // failed" / "... ParseError").
    explicit AccountRequest(const APIToken& session, const char* traceName = nullptr);
    // A sign-in call: it carries no session cookie.
    explicit AccountRequest(const char* traceName = nullptr);

    const APIToken& sessionToken() const { return m_session; }

    // The form POST of an account call: the shared set-up, JSON accepted, the
    // API host name, and the session cookie when this call carries one. The
    // caller adds its form fields.
    bvNET::HttpRequestPtr createAccountPost();
    // Adds the "device_id" field. The service knows a device only by the SHA-1
    // of its identifier; the identifier itself never leaves the client.
    static void setDeviceID(const bvNET::HttpRequestPtr& request, const DeviceID& deviceID);

    bool expectsBodyData() override { return true; }
    bvAPI::StatusCode handleJSONBody(bvNET::HttpResponsePtr response) override;

    // The reply's "data" object, or null after logging at ERROR "Invalid
    // response. Data object could not be found." (with requireMembers, an empty
    // object is refused too, logged "... could not be found or is empty.").
    static yajl_val dataObject(const JSONValue& tree, bool requireMembers);
    // True and the text when data holds a non-empty string under key. A missing
    // or non-string value is logged at WARN as "<owner>: Could not find <key>";
    // an empty one is refused without a line. value changes only on success.
    static bool requiredString(yajl_val data, const char* key, const char* owner, std::string& value);

private:
    APIToken m_session;
    bool m_carriesSession;
    const char* m_traceName;
    APIToken m_newToken;
};

}  // namespace bvACC
