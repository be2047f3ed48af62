#pragma once

#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/io/bvIOObjectPtr.h"
#include "components/io/bvIOReader.h"

namespace bvIPC {

class Command;
class CommandRegistrar;

// Reads one command from a document. Connect the registration functions to
// sigRegisterMessages() before handing the reader to bvIO::read; afterwards
// command() holds the last command the document carried.
class CommandReader : public bvIO::Reader
{
public:
    using RegisterSignal = boost::signals2::signal<void(CommandRegistrar&)>;

    RegisterSignal& sigRegisterMessages() { return m_sigRegisterMessages; }

    void registerMessages(bvIO::MessageRegistry& registry) override;
    void createInterfaces(bvIO::ReadState& state) override;

    // The command read, or an empty pointer.
    boost::shared_ptr<Command> command() const { return m_command; }

    void onObjectRead(const std::string& messageName, const bvIO::ObjectPtr& object);

private:
    boost::shared_ptr<Command> m_command;
    RegisterSignal m_sigRegisterMessages;
};

}  // namespace bvIPC
