/*
 * Supplies one command to a document write. registerMessages lets the connected functions register
 * command types. createInterfaces makes the CommandWriteInterface and adds it to the container.
 * writeMessages then writes the held command through that interface, so it needs createInterfaces
 * to have run first.
 */
#include "components/ipc/bvIPCCommandWriter.h"

#include <boost/make_shared.hpp>

#include "components/io/bvIOMessageRegistry.h"
#include "components/ipc/bvIPCCommand.h"
#include "components/ipc/bvIPCCommandRegistrar.h"

namespace bvIPC {

void CommandWriteInterface::writeCommand(const Command* command)
{
    if (command)
        registry.writeMessage<Command>(command, *this);
}

void CommandWriter::registerMessages(bvIO::MessageRegistry& registry)
{
    CommandRegistrar registrar(registry);
    m_sigRegisterMessages(registrar);
}

void CommandWriter::createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces,
                                     bvIO::MessageRegistry& registry, bvIO::WriteContext& context)
{
    m_interface = boost::make_shared<CommandWriteInterface>(context, registry, interfaces);
    // The container receives a raw pointer, while m_interface keeps the object alive for as long
    // as the writer lives.
    interfaces.addInterface(m_interface.get());
}

void CommandWriter::writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>&)
{
    m_interface->writeCommand(m_command);
}

}  // namespace bvIPC
