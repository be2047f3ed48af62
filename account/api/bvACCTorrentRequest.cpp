#include "account/api/bvACCTorrentRequest.h"

#include <climits>
#include <cstdlib>

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"
#include "components/core/bvAIAppInfo.h"

namespace bvACC {

namespace {

const char* const kMissingData = "Invalid response. Data object could not be found or is empty.";

// The object under key when it has members, else null after the ERROR line.
yajl_val nonEmptyObject(yajl_val parent, const char* key)
{
    const yajl_val object = bvAPI::jsonFilledObject(parent, key);
    if (!object)
        BV_LOG_ERROR(getLogger(), kMissingData);
    return object;
}

// The leading decimal integer of the number as the reply wrote it (7.9 gives 7,
// 1e3 gives 1), held to the range of an int.
int leadingInteger(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// This client's member of "clients". Read once: the code does not change while
// the process runs.
const std::string& applicationCode()
{
    static const std::string code = bvAI::AppInfo::Default().code();
    return code;
}

}  // namespace

class TorrentRequest::Impl : public AccountRequest
{
public:
    explicit Impl(const APIToken& session) : AccountRequest(session, "TorrentRequest") {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("torrent_client_list"); }
    std::string name() override { return "RequestTorrentList"; }

    const TorrentClientList& clients() const { return m_clients; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createAccountPost(); }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, true);
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        const yajl_val clients = nonEmptyObject(data, "clients");
        if (!clients)
            return bvAPI::kStatusInvalidResponse;
        std::string refresh;
        if (bvAPI::jsonNumberText(data, "list_refresh", refresh))
            m_clients.listRefresh = leadingInteger(refresh);
        const yajl_val client = nonEmptyObject(clients, applicationCode().c_str());
        if (!client)
            return bvAPI::kStatusInvalidResponse;

        const yajl_val applications = bvAPI::jsonArray(client, "exe_name");
        if (!applications)
            return bvAPI::kStatusSuccess;
        m_clients.listed = true;
        for (size_t i = 0; i < YAJL_GET_ARRAY(applications)->len; ++i) {
            const yajl_val element = YAJL_GET_ARRAY(applications)->values[i];
            // Each element is [display name, identifier]; any other shape is skipped.
            if (!YAJL_IS_ARRAY(element) || YAJL_GET_ARRAY(element)->len < 2)
                continue;
            const yajl_val displayName = YAJL_GET_ARRAY(element)->values[0];
            const yajl_val identifier = YAJL_GET_ARRAY(element)->values[1];
            if (!YAJL_IS_STRING(displayName) || !YAJL_IS_STRING(identifier))
                continue;
            m_clients.entries.emplace_back(YAJL_GET_STRING(identifier), YAJL_GET_STRING(displayName));
        }
        return bvAPI::kStatusSuccess;
    }

private:
    TorrentClientList m_clients;
};

TorrentRequest::TorrentRequest(const APIToken& session) : AccountCall(boost::make_shared<Impl>(session)) {}

const TorrentClientList& TorrentRequest::clients() const
{
    return impl<Impl>().clients();
}

}  // namespace bvACC
