#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Asks the service to text download links for the client to a phone
// ("send_sms"), in the client's locale.
class SMSDownloadLinks : public AccountCall
{
public:
    // phoneNumber: sent as given, also when empty.
    SMSDownloadLinks(const APIToken& session, const std::string& phoneNumber);

    class Impl;
};

}  // namespace bvACC
