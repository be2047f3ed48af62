#pragma once

#include <cstdint>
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

// Fetches a one-time token that opens the account web site already signed in
// ("get_auto_login_token"). Callers take it only when request().status() is 0.
class AutoLoginToken
{
public:
    explicit AutoLoginToken(const APIToken& session);

    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    const APIToken& apiToken() const;

    std::string autoLoginToken() const;
    // The reply's "expiry" as an unsigned 64-bit value ("-1" is the largest);
    // 0 until a reply carried a plain integer there.
    std::uint64_t expiry() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
