#include "components/ipc/bvIPCMessageClientResponder.h"

#include "components/ipc/bvIPCMessageClient.h"

namespace bvIPC {

MessageClientResponder::MessageClientResponder(MessageClient& client, const CommandSerializer& serializer)
    : Responder(serializer), m_client(&client)
{
}

MessageClientResponder::~MessageClientResponder() = default;

void MessageClientResponder::doReply(const std::string& message)
{
    m_client->sendMessage(message);
}

// A client has one peer, so "everyone" is that peer.
void MessageClientResponder::doReplyAll(const std::string& message)
{
    reply(message);
}

}  // namespace bvIPC
