#include "vpn/bvVPNStartCommand.h"

#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNService.h"

namespace bvVPN {

StartCommand::StartCommand(bvIO::ReadState& rs) : Command(rs)
{
}

void StartCommand::read(bvIO::ReadState& rs)
{
    const unsigned int count = rs.context.readUInt();
    // The count comes from the peer: endpoints are added as they are read, so a
    // document that claims more than it holds fails without a huge allocation.
    m_remotes.clear();
    for (unsigned int i = 0; i < count && rs.context.isOK(); ++i) {
        const boost::shared_ptr<bvNET::Endpoint> endpoint = rs.registry.readDirectObject<bvNET::Endpoint>(rs);
        if (!rs.context.isOK()) break;
        m_remotes.push_back(*endpoint);
    }
    m_applicationPath = rs.context.readString();
    m_resourcePath = rs.context.readString();
    const std::string id = rs.context.readString();
    const std::string password = rs.context.readString();
    m_user = User(User::UserID(id), User::Password(password));
}

void StartCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeUInt(static_cast<unsigned int>(m_remotes.size()));
    for (const bvNET::Endpoint& endpoint : m_remotes) {
        wi.context.startSubMessage();
        endpoint.write(wi);
        wi.context.endSubMessage();
    }
    wi.context.writeString(m_applicationPath);
    wi.context.writeString(m_resourcePath);
    wi.context.writeString(m_user.id().toString());
    wi.context.writeString(m_user.password().toString());
}

namespace {

using Notification = ConnectionStateNotificationCommand;

// The longest user name and password OpenVPN takes over its management
// interface; a longer one would only fail once the whole attempt ran out.
constexpr std::size_t kMaxCredentialBytes = 256;

std::string uidText(uid_t uid)
{
    return std::to_string(uid);
}

// A Stop or Cancel from someone who may not steer the tunnel that is up: refused,
// and the caller, whose own tunnel is not up, hears that it stopped.
bool refusedSteering(bvIPC::Responder& responder, const Service& service, const char* request)
{
    const TunnelOwner owner = service.owner();
    if (!owner.known()) return false;  // nothing of anyone's to steer
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    if (!caller) return false;  // asked by the helper itself
    if (caller->known() && owner.maySteer(caller->uid)) return false;
    BV_LOG_WARN(getLogger(), "Refusing " << request << " from uid " << uidText(caller->uid)
                                         << ": the tunnel belongs to uid " << uidText(owner.uid) << ".");
    responder.reply(Notification(Notification::Stopped));
    return true;
}

}  // namespace

void StartCommand::doPerform(bvIPC::Responder& responder)
{
    Service* service = responder.interfaces().getInterface<Service>();
    if (!service) return;
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    const TunnelOwner owner = service->owner();
    if (caller && owner.known() && (!caller->known() || caller->uid != owner.uid)) {
        BV_LOG_WARN(getLogger(), "Refusing Start from uid " << uidText(caller->uid) << ": the tunnel belongs to uid "
                                                            << uidText(owner.uid) << ".");
        responder.reply(Notification(Notification::ConnectedByAnotherUser));
        return;
    }
    if (m_user.id().toString().size() > kMaxCredentialBytes ||
        m_user.password().toString().size() > kMaxCredentialBytes) {
        BV_LOG_ERROR(getLogger(), "Refusing Start: the user name or password is longer than "
                                      << kMaxCredentialBytes << " bytes.");
        responder.reply(Notification(Notification::AuthFailed));
        return;
    }
    // The connection's own application information. The client's folders are
    // recorded, but what OpenVPN runs and reads comes from the helper's settings.
    const bvAI::AppInfo defaults = bvAI::AppInfo::Default();
    const auto info = boost::make_shared<bvAI::AppInfo>(defaults.code(), "Client", defaults.version());
    info->overridePath(bvAI::kApplicationContainerPath, m_applicationPath);
    info->overridePath(bvAI::kApplicationResourcePath, m_resourcePath);
    service->start(m_user, m_remotes, info, caller ? TunnelOwner{caller->uid, caller->gid} : TunnelOwner());
}

// Neither waits for OpenVPN: the helper keeps serving its other clients meanwhile,
// and every client hears "stopped" when it is over.
void StopCommand::doPerform(bvIPC::Responder& responder)
{
    Service* service = responder.interfaces().getInterface<Service>();
    if (service && !refusedSteering(responder, *service, "Stop")) service->stopAsync();
}

void CancelCommand::doPerform(bvIPC::Responder& responder)
{
    Service* service = responder.interfaces().getInterface<Service>();
    if (service && !refusedSteering(responder, *service, "Cancel")) service->cancelAsync();
}

}  // namespace bvVPN
