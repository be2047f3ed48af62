#pragma once

#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {
namespace Command {

// "quit": ends the management connection. OpenVPN answers by closing it, so the
// command never completes by a reply; the disconnect cancels it.
class Quit : public BaseCommand
{
protected:
    void onAcceptLine(const std::string& line) override;
    std::string onCommand() const override;
};

}  // namespace Command
}  // namespace bvOVPN
