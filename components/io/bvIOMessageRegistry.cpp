/*
 * Looks up registered message types and reports objects as they are read. readObject builds one
 * object through its type's serializer, then raises the object-read signal with the message name.
 * serializerFor maps a type to its message, then that message to its serializer; it gives an empty
 * pointer when either step finds nothing.
 */
#include "components/io/bvIOMessageRegistry.h"

#include <stdexcept>

#include "components/io/bvIOLogger.h"

namespace bvIO {

void MessageRegistry::ObjectSerializer::readObject()
{
    // A type added before setReadState holds a null read state, and doReadObject would dereference
    // it. Throwing here lets the document reader catch the failure instead.
    if (!m_rs) throw std::logic_error("bvIO: a message type was registered without a read state");
    const ObjectPtr object = doReadObject();
    (*m_sigObjectRead)(std::string(m_messageName), object);
}

MessagePtr MessageRegistry::lookup(const std::string& name) const
{
    const auto it = m_messagesByName.find(name);
    return it == m_messagesByName.end() ? MessagePtr() : it->second;
}

std::string MessageRegistry::messageName(const bvCOR::TypeInfo& type) const
{
    const auto it = m_messagesByType.find(type);
    return it == m_messagesByType.end() ? std::string() : it->second->name();
}

boost::shared_ptr<MessageRegistry::ObjectSerializer> MessageRegistry::serializerFor(const bvCOR::TypeInfo& type) const
{
    const auto message = m_messagesByType.find(type);
    if (message == m_messagesByType.end()) return boost::shared_ptr<ObjectSerializer>();
    const auto serializer = m_serializersByMessage.find(message->second);
    return serializer == m_serializersByMessage.end() ? boost::shared_ptr<ObjectSerializer>() : serializer->second;
}

void MessageRegistry::reportUnregistered(const bvCOR::TypeInfo& type, WriteContext& context)
{
    BV_LOG_ERROR(getLogger(), "Cannot write an object of the unregistered type " << type.name());
    // Error is final in the context, so the document's write fails before endFile.
    context.setStatus(Context::Error);
}

}  // namespace bvIO
