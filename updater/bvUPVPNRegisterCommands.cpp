/*
 * Binds the two updater command types to their message names and uses that binding to turn one
 * command into a document and back. save and restore each connect registerCommands to the
 * registration signal of their writer or reader, so only these two commands can be written or
 * read.
 */
#include "updater/bvUPVPNRegisterCommands.h"

#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandWriter.h"
#include "updater/bvUPVPNErrorOccuredCommand.h"
#include "updater/bvUPVPNRestartAfterUpdateCommand.h"

namespace bvUP {
namespace VPN {

namespace {

const char kRestartAfterUpdateCommand[] = "com.brevanto.up.vpn.command.RestartAfterUpdateCommand";
const char kErrorOccuredCommand[] = "com.brevanto.up.vpn.command.ErrorOccuredCommand";

}  // namespace

void registerCommands(bvIPC::CommandRegistrar& registrar)
{
    bvIO::MessageRegistry& registry = registrar.registry();
    registry.add<RestartAfterUpdateCommand>(kRestartAfterUpdateCommand);
    registry.add<ErrorOccuredCommand>(kErrorOccuredCommand);
}

bool save(const bvIPC::Command& command, std::ostream& out)
{
    bvIPC::CommandWriter writer(command);
    writer.sigRegisterMessages().connect(&registerCommands);
    return bvIO::write(out, writer);
}

bool restore(boost::shared_ptr<bvIPC::Command>& command, std::istream& in)
{
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect(&registerCommands);
    // The command is taken even when reading failed, so the caller may get a partial or null
    // command.
    const bool read = bvIO::read(in, reader);
    command = reader.command();
    return read;
}

}  // namespace VPN
}  // namespace bvUP
