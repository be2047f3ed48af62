#pragma once

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvCOR {
class AsyncTask;
}
namespace bvAPI {
class Request;
}

namespace bvACC {

// Asks the service to send the account's confirmation e-mail again
// ("request_confirmation_email").
class EmailRequest
{
public:
    // Holds no call: do not perform it.
    EmailRequest();
    explicit EmailRequest(const APIToken& session);

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    int networkCode() const;
    // The session token the reply handed out; empty until one did.
    const APIToken& apiToken() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
