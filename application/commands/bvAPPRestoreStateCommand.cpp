/*
 * Defines the serialization used for every command body on the helper's socket, and the
 * restore-state exchange. save and restore connect their writer or reader to onRegisterMessages,
 * so both ends know the same commands by the same string keys. On the helper, RestoreStateCommand
 * finds the caller's account file, reads it, and replies with a RestoredStateNotification. On the
 * client, that notification's doPerform raises the application's signals. The failed flag and the
 * helper's version travel as extensions after the accounts.
 */
#include "application/commands/bvAPPRestoreStateCommand.h"

#include <boost/make_shared.hpp>

#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPVPNApplication.h"
#include "application/commands/bvAPPCallerAccountFile.h"
#include "application/commands/bvAPPRestartHelperCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCCommandWriter.h"
#include "components/ipc/bvIPCResponder.h"
#include "components/ipc/bvIPCSession.h"
#include "vpn/bvVPNRegisterCommands.h"

namespace bvAPP {

namespace {

// These wire names key each message type in the registry. Both ends must use the same strings, so
// changing one stops a peer that uses the old one from recognizing the message.
const char kRestoreState[] = "com.brevanto.application.command.restore_state";
const char kRestoredStateNotification[] = "com.brevanto.application.command.restored_state_notification";
const char kSaveState[] = "com.brevanto.application.command.save_state";
const char kSavedStateNotification[] = "com.brevanto.application.command.saved_state_notification";
const char kRestartReplacedHelper[] = "com.brevanto.application.command.restart_replaced_helper";

// Connected to sigRegisterMessages on every reader and writer here, so both fill the same
// registry: the VPN commands first, then the state commands.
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
    registry.add<RestartReplacedHelperCommand>(kRestartReplacedHelper);
}

void RestoreStateCommand::doPerform(bvIPC::Responder& responder)
{
    BV_LOG_INFO(getLogger(), "Performing restore state command");
    const std::optional<CallerAccountFile> file = CallerAccountFile::forCaller(responder);
    // Without a known uid no file can be chosen, so the answer is a failure rather than some
    // user's accounts.
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Refusing to restore accounts for a caller whose user is not known.");
        responder.reply(RestoredStateNotification::failure());
        return;
    }
    // A folder of an earlier owner that stays is never saved into either.
    if (!file->setAsideIfOwnerChanged()) {
        responder.reply(RestoredStateNotification::failure());
        return;
    }
    // When there is no file yet, the reply is a plain notification that is not failed and has an
    // empty container.
    if (!file->exists()) {
        responder.reply(RestoredStateNotification());
        return;
    }
    auto container = boost::make_shared<bvACC::VPN::AccountsContainer>();
    if (!bvACC::restore(container, file->path().string(), bvACC::StoreSettings())) {
        BV_LOG_ERROR(getLogger(), "The account file of uid " << file->uid() << " cannot be read.");
        file->keepAside();
        responder.reply(RestoredStateNotification::failure());
        return;
    }
    // The body is serialized once here and replied as a string, so the bytes that were
    // size-checked are the bytes that are sent.
    const std::string body = RestoredStateNotification(*container).bodyWithinFrame();
    if (body.empty()) {
        BV_LOG_ERROR(getLogger(), "The accounts of uid " << file->uid() << " do not fit in one message.");
        file->keepAside();
        responder.reply(RestoredStateNotification::failure());
        return;
    }
    responder.reply(body);
}

// Both constructors stamp the running program's version, so every answer the helper builds carries
// it.
RestoredStateNotification::RestoredStateNotification() : m_helperVersion(versionString()) {}

RestoredStateNotification::RestoredStateNotification(const bvACC::VPN::AccountsContainer& container)
    : m_container(container), m_helperVersion(versionString())
{
}

RestoredStateNotification RestoredStateNotification::failure()
{
    // A failure still carries the version, and its container is empty.
    RestoredStateNotification notification;
    notification.m_failed = true;
    return notification;
}

std::string RestoredStateNotification::bodyWithinFrame() const
{
    // This uses the file's own save, so the body is written like any other command on the socket.
    std::string body = bvIPC::CommandSerializer(&save)(*this);
    // Example: a body one byte longer than kMaxMessageSize yields "".
    return body.size() <= bvIPC::kMaxMessageSize ? body : std::string();
}

void RestoredStateNotification::read(bvIO::ReadState& rs)
{
    // Fields are read in the order write puts them: the container sub-message, then each extension
    // in turn. A missing extension leaves failed false and the version empty, which is how an
    // older helper's answer reads.
    const auto container = rs.registry.readDirectObject<bvACC::VPN::AccountsContainer>(rs);
    m_container = *container;
    rs.context.nextExtension();
    m_failed = rs.context.isValidExtension() && rs.context.readBool();
    rs.context.nextExtension();
    m_helperVersion = rs.context.isValidExtension() ? rs.context.readString() : std::string();
}

void RestoredStateNotification::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    m_container.write(wi);
    wi.context.endSubMessage();
    // Extensions come in order: the version, second, needs the flag before it.
    wi.context.startExtension();
    wi.context.writeBool(m_failed);
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeString(m_helperVersion);
}

void RestoredStateNotification::doPerform(bvIPC::Responder& responder)
{
    VPN::Application* application = responder.interfaces().getInterface<VPN::Application>();
    if (!application) return;
    // The version is signalled first, whatever the outcome; then exactly one of the failed or
    // restored signals fires.
    application->sigHelperVersion()(m_helperVersion);
    if (m_failed)
        application->sigStateRestoreFailed()();
    else
        application->sigStateRestored()(m_container);
}

}  // namespace bvAPP
