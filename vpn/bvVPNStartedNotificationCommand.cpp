/*
 * Carries the notice that the tunnel is up: the server's endpoint is written as a sub-message,
 * read back into the command, and on arrival handed to the connected signal of the receiving
 * side's service interface.
 */
#include "vpn/bvVPNStartedNotificationCommand.h"

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNServiceInterface.h"

namespace bvVPN {

void StartedNotificationCommand::read(bvIO::ReadState& rs)
{
    const boost::shared_ptr<bvNET::Endpoint> endpoint = rs.registry.readDirectObject<bvNET::Endpoint>(rs);
    swap(m_endpoint, *endpoint);
}

void StartedNotificationCommand::write(bvIO::BaseWriteInterface& wi) const
{
    // The endpoint is framed as its own sub-message, the same way StartCommand writes each remote.
    wi.context.startSubMessage();
    m_endpoint.write(wi);
    wi.context.endSubMessage();
}

void StartedNotificationCommand::doPerform(bvIPC::Responder& responder)
{
    // Where the responder offers no ServiceInterface, the notice is dropped without a reply.
    if (ServiceInterface* proxy = responder.interfaces().getInterface<ServiceInterface>())
        proxy->sigConnected()(m_endpoint);
}

}  // namespace bvVPN
