#include "components/ipc/bvIPCCommandReader.h"

#include "components/io/bvIOMessageRegistry.h"
#include "components/ipc/bvIPCCommand.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {

void CommandReader::registerMessages(bvIO::MessageRegistry& registry)
{
    CommandRegistrar registrar(registry);
    m_sigRegisterMessages(registrar);
    registry.sigObjectRead().connect(
        [this](const std::string& name, const bvIO::ObjectPtr& object) { onObjectRead(name, object); });
}

void CommandReader::createInterfaces(bvIO::ReadState&)
{
}

void CommandReader::onObjectRead(const std::string& messageName, const bvIO::ObjectPtr& object)
{
    // Only a command may become the command: a registered type that is not one
    // is passed over rather than taken for one.
    boost::shared_ptr<Command> command = object.as<Command>();
    if (!command) {
        BV_LOG_WARN(getLogger(), "Ignored message \"" << messageName << "\": it is not a command.");
        return;
    }
    m_command = command;
}

}  // namespace bvIPC
