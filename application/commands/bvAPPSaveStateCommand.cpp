#include "application/commands/bvAPPSaveStateCommand.h"

#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPVPNApplication.h"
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
    const std::string path = bvAI::AppInfo::Default().pathForKey(bvACC::kAccountSettingsPath).string();
    const bool saved = bvACC::save(m_container, path, bvACC::StoreSettings());
    // The client is only told of a save that happened; a failure stays in our log too.
    if (!saved) BV_LOG_ERROR(getLogger(), "Could not save the accounts to " << path << ".");
    responder.reply(SavedStateNotification(saved));
}

void SavedStateNotification::read(bvIO::ReadState& rs)
{
    m_saved = rs.context.readBool();
}

void SavedStateNotification::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeBool(m_saved);
}

void SavedStateNotification::doPerform(bvIPC::Responder& responder)
{
    if (VPN::Application* application = responder.interfaces().getInterface<VPN::Application>())
        application->sigStateSaved()();
}

}  // namespace bvAPP
