/*
 * Sends the password quoted for OpenVPN's parser, so a b becomes password 'Auth' "a b". The log
 * and error replies show only [...].
 */
#include "openvpn/commands/bvOVPNPasswordCommand.h"

#include "openvpn/commands/bvOVPNCredential.h"

namespace bvOVPN {
namespace Command {

std::string Password::onCommand() const
{
    return "password 'Auth' " + quoteCredential(m_password);
}

std::string Password::onLoggedCommand() const
{
    return "password 'Auth' [...]";
}

bool Password::carriesSecret() const
{
    return true;
}

}  // namespace Command
}  // namespace bvOVPN
