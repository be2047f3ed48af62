#include "application/commands/bvAPPSaveStateCommand.h"

#include <boost/make_shared.hpp>

#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPVPNApplication.h"
#include "application/commands/bvAPPCallerAccountFile.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNRequester.h"
#include "vpn/bvVPNService.h"

namespace bvAPP {

namespace {

// Whether the caller is still to hear a "stopped" for a Stop or Cancel under
// way: it goes to the tunnel's last owner, or to everyone when that is unknown.
std::optional<bool> stopOwedTo(bvIPC::Responder& responder)
{
    const bvVPN::Service* service = responder.interfaces().getInterface<bvVPN::Service>();
    if (!service) return std::nullopt;
    if (!service->stopUnderWay()) return false;
    const bvVPN::TunnelOwner audience = service->lastOwner();
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    return !audience.known() || (caller && caller->known() && caller->uid == audience.uid);
}

// The answer is queued behind what the service handed to the I/O thread before
// the stop was looked at: a "stopped" raised by then reaches the client first,
// so an answer that says none is owed never overtakes it.
void answer(bvIPC::Responder& responder, bool saved)
{
    const SavedStateNotification notification(saved, stopOwedTo(responder));
    if (const bvVPN::Requester* requester = responder.interfaces().getInterface<bvVPN::Requester>()) {
        requester->send(boost::make_shared<SavedStateNotification>(notification));
        return;
    }
    responder.reply(notification);
}

}  // namespace

void SaveStateCommand::read(bvIO::ReadState& rs)
{
    const auto container = rs.registry.readDirectObject<bvACC::VPN::AccountsContainer>(rs);
    m_container = *container;
}

void SaveStateCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    m_container.write(wi);
    wi.context.endSubMessage();
}

void SaveStateCommand::doPerform(bvIPC::Responder& responder)
{
    const std::optional<CallerAccountFile> file = CallerAccountFile::forCaller(responder);
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Refusing to save accounts for a caller whose user is not known.");
        answer(responder, false);
        return;
    }
    // What could never be handed back in one frame is not kept.
    if (RestoredStateNotification(m_container).bodyWithinFrame().empty()) {
        BV_LOG_ERROR(getLogger(), "Refusing to save " << m_container.size() << " accounts of uid " << file->uid()
                                  << ": they would not fit in one message.");
        answer(responder, false);
        return;
    }
    std::string reason;
    const bool saved = file->prepareFolder(reason) &&
                       bvACC::save(m_container, file->path().string(), bvACC::StoreSettings());
    // The client is only told of a save that happened; a failure stays in our log too.
    if (!saved)
        BV_LOG_ERROR(getLogger(), "Could not save the accounts to " << file->path().string() << "."
                                  << (reason.empty() ? "" : " ") << reason);
    answer(responder, saved);
}

SavedStateNotification::SavedStateNotification(bool saved, std::optional<bool> stopOwed)
    : m_saved(saved), m_helperVersion(versionString()), m_stopOwed(stopOwed)
{
}

void SavedStateNotification::read(bvIO::ReadState& rs)
{
    m_saved = rs.context.readBool();
    rs.context.nextExtension();
    m_helperVersion = rs.context.isValidExtension() ? rs.context.readString() : std::string();
    rs.context.nextExtension();
    m_stopOwed = rs.context.isValidExtension() ? std::optional<bool>(rs.context.readBool()) : std::nullopt;
}

void SavedStateNotification::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeBool(m_saved);
    // Extensions come in order: the stop's, third, needs the version before it.
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeString(m_helperVersion);
    if (!m_stopOwed) return;
    wi.context.startExtension();
    wi.context.writeBool(*m_stopOwed);
}

void SavedStateNotification::doPerform(bvIPC::Responder& responder)
{
    VPN::Application* application = responder.interfaces().getInterface<VPN::Application>();
    if (!application) return;
    application->sigHelperVersion()(m_helperVersion);
    if (m_stopOwed && !*m_stopOwed)
        application->sigNoStopOwed()();
    application->sigStateSaved()();
}

}  // namespace bvAPP
