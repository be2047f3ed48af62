/*
 * Sends "quit" and ignores every reply line, so no reply ever completes it.
 */
#include "openvpn/commands/bvOVPNQuitCommand.h"

namespace bvOVPN {
namespace Command {

void Quit::onAcceptLine(const std::string&) {}

std::string Quit::onCommand() const
{
    return "quit";
}

}  // namespace Command
}  // namespace bvOVPN
