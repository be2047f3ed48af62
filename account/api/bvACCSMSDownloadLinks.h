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

// Asks the service to text download links for the client to a phone
// ("send_sms"), in the client's locale.
class SMSDownloadLinks
{
public:
    // phoneNumber: sent as given, also when empty.
    SMSDownloadLinks(const APIToken& session, const std::string& phoneNumber);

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
