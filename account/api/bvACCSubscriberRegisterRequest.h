#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "account/api/bvACCSubscriber.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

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
class SubscriberRegisterRequest
{
public:
    SubscriberRegisterRequest(const Subscriber& subscriber, const std::string& displayName,
                              const std::string& affiliateID,
                              const AccountCreationSettings& settings = AccountCreationSettings());

    void setTask(bvCOR::AsyncTask* task);
    void perform();

    const APIToken& apiToken() const;
    const bvAPI::Request& request() const;
    bvAPI::Request& request();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
