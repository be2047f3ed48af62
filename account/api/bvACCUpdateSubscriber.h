#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Changes the subscriber's display name, e-mail address or password
// ("update_subscriber"). Callers act on the change only when
// request().status() is 0.
class UpdateSubscriber : public AccountCall
{
public:
    // Empty values are left out of the call; the others are sent as passed (the
    // caller decides the password's form).
    UpdateSubscriber(const APIToken& session, const std::string& displayName, const std::string& email,
                     const std::string& password);

    class Impl;
};

}  // namespace bvACC
