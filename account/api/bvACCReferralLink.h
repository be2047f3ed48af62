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

// Fetches the subscriber's referral link and referral e-mail template
// ("subscriber_referral_link"). Callers take them only when
// request().status() is 0.
class ReferralLink
{
public:
    ReferralLink(const APIToken& session, const Device& device);

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    const APIToken& apiToken() const;

    std::string referralLink() const;
    std::string referralEmailTemplate() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
