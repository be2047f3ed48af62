#pragma once

#include <string>

#include "components/core/thread/bvCORTypeContainer.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageServer.h"

namespace bvIPC {

class Command;

// What a command being performed answers through, and where it finds the
// receiving program's services by type. Lives for the performing of one command.
class Responder
{
public:
    explicit Responder(const CommandSerializer& serializer) : m_serializer(serializer) {}
    virtual ~Responder() = default;

    // The services offered to the command; not owned.
    bvCOR::TypeContainer& interfaces() { return m_interfaces; }

    void reply(const std::string& body) { doReply(body); }
    void replyAll(const std::string& body) { doReplyAll(body); }
    // The command serialised (an empty body when that fails), then sent.
    void reply(const Command& command) { doReply(m_serializer(command)); }
    void replyAll(const Command& command) { doReplyAll(m_serializer(command)); }

private:
    virtual void doReply(const std::string& body) = 0;
    virtual void doReplyAll(const std::string& body) = 0;

    bvCOR::TypeContainer m_interfaces;
    CommandSerializer m_serializer;
};

// Answers through a message server: to the client that sent the command, or
// to every connected client.
class MessageServerResponder : public Responder
{
public:
    MessageServerResponder(MessageServer& server, MessageServer::ClientID clientID,
                           const CommandSerializer& serializer)
        : Responder(serializer), m_server(server), m_clientID(clientID)
    {
    }

private:
    void doReply(const std::string& body) override { m_server.sendMessage(m_clientID, body); }
    void doReplyAll(const std::string& body) override { m_server.sendMessage(body); }

    MessageServer& m_server;
    MessageServer::ClientID m_clientID;
};

}  // namespace bvIPC
