/*
 * Carries a connection-state kind between processes. read and write put the kind first and, only
 * for an update error, the refusal in an extension; doPerform turns the received kind into the
 * matching signal of the ServiceInterface the responder holds.
 */
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNServiceInterface.h"

namespace bvVPN {

void ConnectionStateNotificationCommand::read(bvIO::ReadState& rs)
{
    m_type = rs.context.readInt();
    // An older helper sends the kind alone.
    rs.context.nextExtension();
    // Without the extension m_refusal keeps its default, CouldNotStart.
    if (rs.context.isValidExtension()) m_refusal = updateRefusalFromNumber(rs.context.readInt());
}

void ConnectionStateNotificationCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeInt(m_type);
    // Only an update error carries a refusal; every other kind ends after the kind.
    if (m_type != UpdateError) return;
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeInt(static_cast<std::int32_t>(m_refusal));
}

void ConnectionStateNotificationCommand::doPerform(bvIPC::Responder& responder)
{
    ServiceInterface* proxy = responder.interfaces().getInterface<ServiceInterface>();
    // With no ServiceInterface registered on the responder, the notification is dropped.
    if (!proxy) return;
    switch (m_type) {
    case Disconnected: proxy->sigDisconnected()(); break;
    case Reconnecting: proxy->sigReconnecting()(); break;
    case Stopped: proxy->sigStopped()(); break;
    case TunnelDriverLoadError: proxy->sigTunnelDriverLoadError()(); break;
    case AuthFailed: proxy->sigAuthFailed()(); break;
    case FatalError: proxy->sigFatalError()(); break;
    case UpdateStarted: proxy->sigUpdateStarted()(); break;
    case UpdateError:
        // Set before the signal is raised, so its handlers can read the refusal.
        proxy->setUpdateRefusal(m_refusal);
        proxy->sigUpdateError()();
        break;
    case ConnectedByAnotherUser: proxy->sigConnectedByAnotherUser()(); break;
    default: break;  // an unknown kind raises nothing
    }
}

}  // namespace bvVPN
