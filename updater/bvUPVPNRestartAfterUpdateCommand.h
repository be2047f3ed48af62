#pragma once

#include "updater/bvUPVPNTextCommand.h"

namespace bvUP {
namespace VPN {

// Tells the updater application to restart after an update, with a text.
class RestartAfterUpdateCommand : public TextCommand
{
public:
    RestartAfterUpdateCommand() = default;
    explicit RestartAfterUpdateCommand(bvIO::ReadState& rs) : TextCommand(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

}  // namespace VPN
}  // namespace bvUP
