/*
 * Fulfils the shared promise once per command: false from onError, an exception from onCancelled,
 * and true from onComplete when neither of those ran.
 */
#include "openvpn/commands/bvOVPNBoolCommand.h"

#include <boost/exception_ptr.hpp>
#include <boost/make_shared.hpp>

#include "openvpn/bvOVPNModel.h"

namespace bvOVPN {
namespace Command {

BoolCommand::BoolCommand() : m_promise(boost::make_shared<boost::promise<bool> >()) {}

void BoolCommand::onError(const std::string&)
{
    m_promise->set_value(false);
}

void BoolCommand::onComplete()
{
    // Errors and cancellations have already fulfilled the promise.
    if (!hasError()) m_promise->set_value(true);
}

void BoolCommand::onCancelled()
{
    m_promise->set_exception(boost::copy_exception(Model::Exception("Cancelled")));
}

}  // namespace Command
}  // namespace bvOVPN
