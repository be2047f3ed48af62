#pragma once

#include "account/api/bvACCAccountCall.h"
#include "account/api/bvACCSubscriber.h"

namespace bvACC {

// Signs a subscriber in ("subscriber_login") with the login and the password's
// digest; the reply's session cookie becomes apiToken(). It carries no session
// of its own. Copies share one call.
class SubscriberLoginRequest : public AccountCall
{
public:
    explicit SubscriberLoginRequest(const Subscriber& subscriber);

private:
    class Impl;
};

}  // namespace bvACC
