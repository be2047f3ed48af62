/*
 * Keeps a message type's name and reader. The reference id starts as InvalidReference until setID
 * is called, and read() calls the stored reader.
 */
#include "components/io/bvIOMessage.h"

#include <utility>

#include "components/io/bvIOReferenceMap.h"

namespace bvIO {

Message::Message(const std::string& name, Reader reader)
    : m_name(name), m_id(InvalidReference), m_reader(std::move(reader))
{
}

Message::Message(const char* name, Reader reader)
    : m_name(name), m_id(InvalidReference), m_reader(std::move(reader))
{
}

void Message::read()
{
    m_reader();
}

}  // namespace bvIO
