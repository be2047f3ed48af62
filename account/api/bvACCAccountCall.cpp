/*
 * Forwards each operation of an account call to its shared request part, which does the HTTP work.
 * Every forwarding method goes through requestPart(), so an object made without a request part
 * throws std::logic_error on first use instead of dereferencing a null pointer.
 */
#include "account/api/bvACCAccountCall.h"

#include <stdexcept>
#include <utility>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

AccountCall::AccountCall() = default;

AccountCall::AccountCall(boost::shared_ptr<AccountRequest> request) : m_request(std::move(request)) {}

AccountCall::~AccountCall() = default;

void AccountCall::setTask(bvCOR::AsyncTask* task)
{
    requestPart().setTask(task);
}

void AccountCall::perform()
{
    requestPart().perform();
}

const bvAPI::Request& AccountCall::request() const
{
    return requestPart();
}

bvAPI::Request& AccountCall::request()
{
    return requestPart();
}

const APIToken& AccountCall::apiToken() const
{
    return requestPart().apiToken();
}

int AccountCall::networkCode() const
{
    return requestPart().networkCode();
}

// Const yet returns a mutable reference, since only the pointer, not its target, is const here.
AccountRequest& AccountCall::requestPart() const
{
    if (!m_request)
        throw std::logic_error("account call without a request part: a value-only object cannot be performed");
    return *m_request;
}

}  // namespace bvACC
