#pragma once

#include "updater/bvUPVPNTextCommand.h"

namespace bvUP {
namespace VPN {

// Tells the updater application that the update failed, with a text.
class ErrorOccuredCommand : public TextCommand
{
public:
    ErrorOccuredCommand() = default;
    explicit ErrorOccuredCommand(bvIO::ReadState& rs) : TextCommand(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

}  // namespace VPN
}  // namespace bvUP
