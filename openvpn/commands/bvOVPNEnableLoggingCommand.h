#pragma once

#include "openvpn/commands/bvOVPNBoolCommand.h"

namespace bvOVPN {
namespace Command {

// "log on" / "log off": OpenVPN's real-time ">LOG:" messages.
class EnableLogging : public BoolCommand
{
public:
    explicit EnableLogging(bool enable) : m_enable(enable) {}

protected:
    std::string onCommand() const override;

private:
    bool m_enable;
};

}  // namespace Command
}  // namespace bvOVPN
