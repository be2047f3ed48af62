#include "application/commands/bvAPPSaveStateCommand.h"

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
#include "components/ipc/bvIPCResponder.h"

namespace bvAPP {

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
        responder.reply(SavedStateNotification(false));
        return;
    }
    // What could never be handed back in one frame is not kept.
    if (RestoredStateNotification(m_container).bodyWithinFrame().empty()) {
        BV_LOG_ERROR(getLogger(), "Refusing to save " << m_container.size() << " accounts of uid " << file->uid()
                                  << ": they would not fit in one message.");
        responder.reply(SavedStateNotification(false));
        return;
    }
    std::string reason;
    const bool saved = file->prepareFolder(reason) &&
                       bvACC::save(m_container, file->path().string(), bvACC::StoreSettings());
    // The client is only told of a save that happened; a failure stays in our log too.
    if (!saved)
        BV_LOG_ERROR(getLogger(), "Could not save the accounts to " << file->path().string() << "."
                                  << (reason.empty() ? "" : " ") << reason);
    responder.reply(SavedStateNotification(saved));
}

SavedStateNotification::SavedStateNotification(bool saved) : m_saved(saved), m_helperVersion(versionString()) {}

void SavedStateNotification::read(bvIO::ReadState& rs)
{
    m_saved = rs.context.readBool();
    rs.context.nextExtension();
    m_helperVersion = rs.context.isValidExtension() ? rs.context.readString() : std::string();
}

void SavedStateNotification::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeBool(m_saved);
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeString(m_helperVersion);
}

void SavedStateNotification::doPerform(bvIPC::Responder& responder)
{
    VPN::Application* application = responder.interfaces().getInterface<VPN::Application>();
    if (!application) return;
    application->sigHelperVersion()(m_helperVersion);
    application->sigStateSaved()();
}

}  // namespace bvAPP
