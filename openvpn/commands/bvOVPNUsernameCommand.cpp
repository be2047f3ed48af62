#include "openvpn/commands/bvOVPNUsernameCommand.h"

#include "openvpn/commands/bvOVPNCredential.h"

namespace bvOVPN {
namespace Command {

std::string Username::onCommand() const
{
    return "username 'Auth' " + quoteCredential(m_username);
}

}  // namespace Command
}  // namespace bvOVPN
