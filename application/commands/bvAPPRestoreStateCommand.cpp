#include "application/commands/bvAPPRestoreStateCommand.h"

#include <boost/make_shared.hpp>

#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPVPNApplication.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandWriter.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNRegisterCommands.h"

namespace bvAPP {

namespace {

const char kRestoreState[] = "com.brevanto.application.command.restore_state";
const char kRestoredStateNotification[] = "com.brevanto.application.command.restored_state_notification";
const char kSaveState[] = "com.brevanto.application.command.save_state";
const char kSavedStateNotification[] = "com.brevanto.application.command.saved_state_notification";

void onRegisterMessages(bvIPC::CommandRegistrar& registrar)
{
    bvVPN::registerCommands(registrar);
    registerCommands(registrar);
}

}  // namespace

bool save(const bvIPC::Command& command, std::ostream& out)
{
    bvIPC::CommandWriter writer(command);
    writer.sigRegisterMessages().connect(&onRegisterMessages);
    return bvIO::write(out, writer);
}

bool restore(boost::shared_ptr<bvIPC::Command>& command, std::istream& in)
{
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect(&onRegisterMessages);
    const bool ok = bvIO::read(in, reader);
    command = reader.command();
    return ok;
}

void registerCommands(bvIPC::CommandRegistrar& registrar)
{
    bvIO::MessageRegistry& registry = registrar.registry();
    registry.add<RestoreStateCommand>(kRestoreState);
    registry.add<RestoredStateNotification>(kRestoredStateNotification);
    registry.add<SaveStateCommand>(kSaveState);
    registry.add<SavedStateNotification>(kSavedStateNotification);
}

void RestoreStateCommand::doPerform(bvIPC::Responder& responder)
{
    BV_LOG_INFO(getLogger(), "Performing restore state command");
    const std::string path = bvAI::AppInfo::Default().pathForKey(bvACC::kAccountSettingsPath).string();
    auto container = boost::make_shared<bvACC::VPN::AccountsContainer>();
    if (bvACC::restore(container, path, bvACC::StoreSettings()))
        responder.reply(RestoredStateNotification(*container));
    else
        responder.reply(RestoredStateNotification());
}

void RestoredStateNotification::read(bvIO::ReadState& rs)
{
    const auto container = rs.registry.readDirectObject<bvACC::VPN::AccountsContainer>(rs);
    m_container = *container;
}

void RestoredStateNotification::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    m_container.write(wi);
    wi.context.endSubMessage();
}

void RestoredStateNotification::doPerform(bvIPC::Responder& responder)
{
    if (VPN::Application* application = responder.interfaces().getInterface<VPN::Application>())
        application->sigStateRestored()(m_container);
}

}  // namespace bvAPP
