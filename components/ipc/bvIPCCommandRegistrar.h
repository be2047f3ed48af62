#pragma once

namespace bvIO {
class MessageRegistry;
}

namespace bvIPC {

// Handed to the modules' registration functions, which add their command
// types to the registry of the document being read or written.
class CommandRegistrar
{
public:
    explicit CommandRegistrar(bvIO::MessageRegistry& registry) : m_registry(registry) {}

    bvIO::MessageRegistry& registry() { return m_registry; }

private:
    bvIO::MessageRegistry& m_registry;
};

}  // namespace bvIPC
