#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvCOR {
class AsyncTask;
}
namespace bvAPI {
class Request;
}

namespace bvACC {

// Asks the service to e-mail download links for the client
// ("request_download_link_email").
class RequestDownloadLinkEmail
{
public:
    // An empty clientType or email is left out of the call.
    RequestDownloadLinkEmail(const APIToken& session, const std::string& clientType, const std::string& email);

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    const APIToken& apiToken() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
