#pragma once

#include "openvpn/commands/bvOVPNBoolCommand.h"

namespace bvOVPN {
namespace Command {

// "state on" / "state off": OpenVPN's real-time ">STATE:" messages.
class EnableState : public BoolCommand
{
public:
    explicit EnableState(bool enable) : m_enable(enable) {}

protected:
    std::string onCommand() const override;

private:
    bool m_enable;
};

}  // namespace Command
}  // namespace bvOVPN
