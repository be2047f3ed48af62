#pragma once

#include "components/ipc/bvIPCCommand.h"

namespace bvAPP {

// A client that found the helper answering with another version than its own
// asks it to make way for the program now installed (ReplacedHelperRestart);
// nothing is answered: the client sees the connection close, or not.
class RestartReplacedHelperCommand : public bvIPC::Command
{
public:
    RestartReplacedHelperCommand() = default;
    explicit RestartReplacedHelperCommand(bvIO::ReadState& rs) : Command(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

}  // namespace bvAPP
