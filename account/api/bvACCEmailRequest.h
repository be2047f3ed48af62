#pragma once

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Asks the service to send the account's confirmation e-mail again
// ("request_confirmation_email").
class EmailRequest : public AccountCall
{
public:
    // Holds no call: performing it throws std::logic_error.
    EmailRequest();
    explicit EmailRequest(const APIToken& session);

    class Impl;
};

}  // namespace bvACC
