/*
 * Holds the process-wide lab settings behind a mutex and builds lab endpoints from their
 * controller address. LabService sends each request as an HTTP POST of form fields to its endpoint
 * followed by a path. Service classes pass host and credentials through configure or
 * configureFromSettings, then post to their own paths.
 */
#include "components/test/bvTESTLabService.h"

#include <mutex>

#include "components/net/http/bvNETHttpPostRequest.h"

namespace bvTEST {

namespace {

const int kLabPort = 9292;
const int kMockAPIPort = 9191;

std::mutex s_settingsMutex;
LabSettings s_settings;

// The controller address comes from a fresh copy of the settings on each call, so a new endpoint
// reflects the latest setLabSettings.
bvNET::Endpoint controllerEndpoint(int port)
{
    return bvNET::Endpoint(bvNET::IPv4Address::fromString(labSettings().controllerAddress), port,
                           bvNET::IPProtocol::TCP);
}

}  // namespace

void setLabSettings(const LabSettings& settings)
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    s_settings = settings;
}

LabSettings labSettings()
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    // Returns a copy, so callers get consistent fields without holding the lock.
    return s_settings;
}

bvNET::Endpoint labEndpoint()
{
    return controllerEndpoint(kLabPort);
}

bvNET::Endpoint mockAPIEndpoint()
{
    return controllerEndpoint(kMockAPIPort);
}

bvNET::Endpoint invalidEndpoint()
{
    return bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.256"), kLabPort, bvNET::IPProtocol::TCP);
}

bool sameHost(const bvNET::Endpoint& a, const bvNET::Endpoint& b)
{
    // Compares only the IPv4 address text; ports and protocols are ignored.
    return a.ip().ipv4().toString() == b.ip().ipv4().toString();
}

LabService::LabService(const bvNET::Endpoint& endpoint) : m_endpoint(endpoint)
{
}

bool LabService::isSuccessful(const bvNET::HttpResponsePtr& response)
{
    // A null response, a transport error code or any status other than 200 counts as failure.
    return response && response->errorCode() == 0 && response->httpStatus() == 200;
}

bool LabService::post(const std::string& path, const Fields& fields) const
{
    // 0.0.0.0 would reach this machine's own services, not a lab.
    if (m_endpoint.ip().ipv4() == bvNET::IPv4Address::Zero)
        return false;
    bvNET::HttpPostRequest request;
    // The URL is the address and port followed by the service path, with no scheme.
    request.setUrl(m_endpoint.ip().toString() + ":" + std::to_string(m_endpoint.port()) + path);
    for (const auto& field : fields)
        request.setParameter(field.first, field.second);
    return isSuccessful(request.perform());
}

bool LabService::configure(const std::string& servicePath, const std::string& host, const std::string& user,
                           const std::string& password) const
{
    return post(servicePath, {{"host", host}, {"user", user}, {"password", password}});
}

bool LabService::configureFromSettings(const std::string& servicePath) const
{
    const LabSettings settings = labSettings();
    return configure(servicePath, settings.host, settings.user, settings.password);
}

}  // namespace bvTEST
