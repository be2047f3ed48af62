#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/api/bvACCSubscriber.h"

namespace bvACC {

// What every account creation sends besides the subscriber's input. A setting;
// the default is the code built into the client.
struct AccountCreationSettings
{
    static const char* const kBuiltInRedemptionCode;

    std::string redemptionCode = kBuiltInRedemptionCode;
};

// Creates an account ("register_subscriber") for the subscriber's login and
// password digest, with the display name and affiliate identifier when given
// and always the redemption code; the reply's session cookie becomes
// apiToken(). It carries no session of its own. Copies share one call.
class SubscriberRegisterRequest : public AccountCall
{
public:
    SubscriberRegisterRequest(const Subscriber& subscriber, const std::string& displayName,
                              const std::string& affiliateID,
                              const AccountCreationSettings& settings = AccountCreationSettings());

private:
    class Impl;
};

}  // namespace bvACC
