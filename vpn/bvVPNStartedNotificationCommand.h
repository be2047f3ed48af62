#pragma once

#include "components/ipc/bvIPCCommand.h"
#include "components/net/bvNETIPAddress.h"

namespace bvVPN {

// Tells every client that the tunnel is up, and to which server.
class StartedNotificationCommand : public bvIPC::Command
{
public:
    explicit StartedNotificationCommand(const bvNET::Endpoint& endpoint) : m_endpoint(endpoint) {}
    explicit StartedNotificationCommand(bvIO::ReadState& rs) : Command(rs) {}

    const bvNET::Endpoint& endpoint() const { return m_endpoint; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    bvNET::Endpoint m_endpoint;
};

}  // namespace bvVPN
