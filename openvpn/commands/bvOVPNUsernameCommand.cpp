/*
 * Sends the user name quoted like the password, so me"x becomes username 'Auth' "me\"x". It is
 * masked in the log and in error replies.
 */
#include "openvpn/commands/bvOVPNUsernameCommand.h"

#include "openvpn/commands/bvOVPNCredential.h"

namespace bvOVPN {
namespace Command {

std::string Username::onCommand() const
{
    return "username 'Auth' " + quoteCredential(m_username);
}

std::string Username::onLoggedCommand() const
{
    return "username 'Auth' [...]";
}

bool Username::carriesSecret() const
{
    return true;
}

}  // namespace Command
}  // namespace bvOVPN
