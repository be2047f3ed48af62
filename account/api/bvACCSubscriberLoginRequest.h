#pragma once

#include <boost/shared_ptr.hpp>

#include "account/api/bvACCSubscriber.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

namespace bvACC {

// Signs a subscriber in ("subscriber_login") with the login and the password's
// digest; the reply's session cookie becomes apiToken(). It carries no session
// of its own. Copies share one call.
class SubscriberLoginRequest
{
public:
    explicit SubscriberLoginRequest(const Subscriber& subscriber);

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
