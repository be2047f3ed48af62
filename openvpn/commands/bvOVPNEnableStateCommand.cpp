/*
 * Makes the line "state on" or "state off" from the constructor's flag.
 */
#include "openvpn/commands/bvOVPNEnableStateCommand.h"

namespace bvOVPN {
namespace Command {

std::string EnableState::onCommand() const
{
    return std::string("state ") + (m_enable ? "on" : "off");
}

}  // namespace Command
}  // namespace bvOVPN
