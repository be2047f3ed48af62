/*
 * Makes the line "log on" or "log off" from the constructor's flag.
 */
#include "openvpn/commands/bvOVPNEnableLoggingCommand.h"

namespace bvOVPN {
namespace Command {

std::string EnableLogging::onCommand() const
{
    return std::string("log ") + (m_enable ? "on" : "off");
}

}  // namespace Command
}  // namespace bvOVPN
