#pragma once

#include <string>

#include "components/ipc/bvIPCResponder.h"

namespace bvIPC {

class MessageClient;

// Answers a command that arrived at a message client: every reply, and every
// reply meant for all, goes back to the one peer the client talks to.
class MessageClientResponder : public Responder
{
public:
    // The client is not owned and must outlive the responder.
    MessageClientResponder(MessageClient& client, const CommandSerializer& serializer);
    ~MessageClientResponder() override;

private:
    void doReply(const std::string& message) override;
    void doReplyAll(const std::string& message) override;

    MessageClient* m_client;
};

}  // namespace bvIPC
