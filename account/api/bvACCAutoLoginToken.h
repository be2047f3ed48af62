#pragma once

#include <cstdint>
#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Fetches a one-time token that opens the account web site already signed in
// ("get_auto_login_token"). Callers take it only when request().status() is 0.
class AutoLoginToken : public AccountCall
{
public:
    explicit AutoLoginToken(const APIToken& session);

    std::string autoLoginToken() const;
    // The reply's "expiry" as an unsigned 64-bit value ("-1" is the largest);
    // 0 until a reply carried a plain integer there.
    std::uint64_t expiry() const;

    class Impl;
};

}  // namespace bvACC
