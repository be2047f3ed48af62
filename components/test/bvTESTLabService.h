#pragma once

#include <string>
#include <utility>
#include <vector>

#include "components/net/bvNETIPAddress.h"
#include "components/net/http/bvNETHttpResponse.h"

namespace bvTEST {

// Where the network test lab is and what the "configure" actions send. Settings
// of a lab run; nothing here is built in. With no controller address the default
// clients have no lab to talk to and every action of theirs fails.
struct LabSettings
{
    std::string controllerAddress;  // dotted IPv4 text of the lab controller
    std::string host = "localhost";  // the lab machine's name as its services know it
    std::string user;
    std::string password;
};

void setLabSettings(const LabSettings& settings);
LabSettings labSettings();

// The lab controller's device services (port 9292) and its mock of the web API
// (port 9191), from the current settings.
bvNET::Endpoint labEndpoint();
bvNET::Endpoint mockAPIEndpoint();
// An endpoint that names no host (0.0.0.0, port 9292).
bvNET::Endpoint invalidEndpoint();

// Same IPv4 address; ports and protocols are not compared.
bool sameHost(const bvNET::Endpoint& a, const bvNET::Endpoint& b);

// Base of the clients of the lab's control services. Every action is one form
// POST to the client's endpoint, service path and action path; its outcome is a
// plain success flag.
class LabService
{
public:
    explicit LabService(const bvNET::Endpoint& endpoint);

    const bvNET::Endpoint& endpoint() const { return m_endpoint; }

    // True only for a response of a clean transfer with status 200.
    static bool isSuccessful(const bvNET::HttpResponsePtr& response);

protected:
    typedef std::vector<std::pair<std::string, std::string>> Fields;

    // POSTs the fields to "<address>:<port><path>" over plain HTTP on the calling
    // thread (its proxy settings apply). An endpoint without an address sends nothing.
    bool post(const std::string& path, const Fields& fields = Fields()) const;
    // The "configure" action of a service with the given host, user and password.
    bool configure(const std::string& servicePath, const std::string& host, const std::string& user,
                   const std::string& password) const;
    // The same with the host, user and password of the lab settings.
    bool configureFromSettings(const std::string& servicePath) const;

private:
    bvNET::Endpoint m_endpoint;
};

}  // namespace bvTEST
