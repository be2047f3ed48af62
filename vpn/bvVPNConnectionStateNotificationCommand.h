#pragma once

#include <cstdint>

#include "components/ipc/bvIPCCommand.h"
#include "vpn/bvVPNUpdateRefusal.h"

namespace bvVPN {

// Tells the clients what became of the connection: the state changes every
// client, the answers to a request only the client that asked. Only the kind
// travels, and for an update error the kind of refusal; the texts of errors
// stay in the helper's log.
class ConnectionStateNotificationCommand : public bvIPC::Command
{
public:
    enum Type : std::int32_t
    {
        Disconnected = 0,
        Reconnecting = 1,
        Stopped = 2,
        TunnelDriverLoadError = 3,
        AuthFailed = 4,
        FatalError = 5,
        UpdateStarted = 6,
        UpdateError = 7,
        // Sent only to a client whose Start was refused because another local
        // user's tunnel is up.
        ConnectedByAnotherUser = 8,
    };

    explicit ConnectionStateNotificationCommand(Type type) : m_type(type) {}
    ConnectionStateNotificationCommand(Type type, UpdateRefusal refusal) : m_type(type), m_refusal(refusal) {}
    explicit ConnectionStateNotificationCommand(bvIO::ReadState& rs) : Command(rs) {}

    // -1 until read.
    std::int32_t type() const { return m_type; }
    // CouldNotStart unless an update error said otherwise.
    UpdateRefusal refusal() const { return m_refusal; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    std::int32_t m_type = -1;
    UpdateRefusal m_refusal = UpdateRefusal::CouldNotStart;
};

}  // namespace bvVPN
