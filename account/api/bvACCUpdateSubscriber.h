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

// Changes the subscriber's display name, e-mail address or password
// ("update_subscriber"). Callers act on the change only when
// request().status() is 0.
class UpdateSubscriber
{
public:
    // Empty values are left out of the call. A password leaves the client only
    // as its SHA-1 digest, as at sign-in.
    UpdateSubscriber(const APIToken& session, const std::string& displayName, const std::string& email,
                     const std::string& password);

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
