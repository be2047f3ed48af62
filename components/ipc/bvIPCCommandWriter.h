#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOWriter.h"

namespace bvIPC {

class Command;
class CommandRegistrar;

// What a command writer offers while its document is written.
class CommandWriteInterface : public bvIO::BaseWriteInterface
{
public:
    CommandWriteInterface(bvIO::WriteContext& context, bvIO::MessageRegistry& registry,
                          bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces)
        : BaseWriteInterface(context, registry, interfaces)
    {
    }

    // Writes the command as one top-level message under the name registered for
    // its dynamic type; null writes nothing.
    void writeCommand(const Command* command);
};

// Writes one command as a document. Connect the registration functions to
// sigRegisterMessages() before handing the writer to bvIO::write.
class CommandWriter : public bvIO::Writer
{
public:
    using RegisterSignal = boost::signals2::signal<void(CommandRegistrar&)>;

    // The command must outlive the writer.
    explicit CommandWriter(const Command& command) : m_command(&command) {}

    RegisterSignal& sigRegisterMessages() { return m_sigRegisterMessages; }

    void registerMessages(bvIO::MessageRegistry& registry) override;
    void createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces,
                          bvIO::MessageRegistry& registry, bvIO::WriteContext& context) override;
    void writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces) override;

private:
    const Command* m_command;
    boost::shared_ptr<CommandWriteInterface> m_interface;
    RegisterSignal m_sigRegisterMessages;
};

}  // namespace bvIPC
