#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Asks the service to e-mail download links for the client
// ("request_download_link_email").
class RequestDownloadLinkEmail : public AccountCall
{
public:
    // An empty clientType or email is left out of the call.
    RequestDownloadLinkEmail(const APIToken& session, const std::string& clientType, const std::string& email);

    class Impl;
};

}  // namespace bvACC
