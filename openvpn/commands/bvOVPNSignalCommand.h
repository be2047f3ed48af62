#pragma once

#include "openvpn/bvOVPNModel.h"
#include "openvpn/commands/bvOVPNBoolCommand.h"

namespace bvOVPN {
namespace Command {

// "signal SIGTERM" and the other signals OpenVPN takes over its management interface.
class Signal : public BoolCommand
{
public:
    explicit Signal(Model::Signal::Value signal) : m_signal(signal) {}

protected:
    std::string onCommand() const override;

private:
    Model::Signal::Value m_signal;
};

}  // namespace Command
}  // namespace bvOVPN
