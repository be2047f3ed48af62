#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Fetches the subscriber's referral link and referral e-mail template
// ("subscriber_referral_link"). Callers take them only when
// request().status() is 0.
class ReferralLink : public AccountCall
{
public:
    ReferralLink(const APIToken& session, const Device& device);

    std::string referralLink() const;
    std::string referralEmailTemplate() const;

    class Impl;
};

}  // namespace bvACC
