#pragma once

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

namespace bvACC {

class AccountRequest;

// The caller's side of an account web-API call: it holds the call's request
// part (the subclass's Impl) and forwards to it. Copies share one request part.
//
// Some calls are also plain values: made by their default constructor they
// have no request part, and anything that needs one throws std::logic_error
// rather than touching a call that does not exist.
class AccountCall
{
public:
    void setTask(bvCOR::AsyncTask* task);
    void perform();
    const bvAPI::Request& request() const;
    bvAPI::Request& request();
    // The session token the reply handed out; empty until a reply carried one.
    const APIToken& apiToken() const;
    int networkCode() const;

protected:
    // A value only, without a request part.
    AccountCall();
    explicit AccountCall(boost::shared_ptr<AccountRequest> request);
    ~AccountCall();

    // The request part as the subclass's own Impl, which derives from
    // AccountRequest.
    template <class ImplT>
    ImplT& impl() const
    {
        return static_cast<ImplT&>(requestPart());
    }

private:
    AccountRequest& requestPart() const;

    boost::shared_ptr<AccountRequest> m_request;
};

}  // namespace bvACC
