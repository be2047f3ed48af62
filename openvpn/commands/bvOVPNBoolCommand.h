#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/thread/future.hpp>

#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {
namespace Command {

// A single-line command whose promise tells success (true) from OpenVPN's "ERROR: "
// (false); a cancelled command's promise holds the exception "Cancelled".
class BoolCommand : public SingleLineCommand
{
public:
    BoolCommand();

    boost::shared_ptr<boost::promise<bool> > promise() const { return m_promise; }

protected:
    void onError(const std::string& message) override;
    void onComplete() override;
    void onCancelled() override;

private:
    boost::shared_ptr<boost::promise<bool> > m_promise;
};

}  // namespace Command
}  // namespace bvOVPN
