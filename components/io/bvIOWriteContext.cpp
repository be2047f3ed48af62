/*
 * Writes messages through a stack of message buffers. startMessage pushes a buffer, and every
 * level and extension call goes through the innermost one. The format writes each start after the
 * buffer's state changes, and each end before the state is popped. Reference ids come from the
 * context's reference map, and writeReference can record the open message as an id's definition.
 * Calls must nest: endMessage and endSubMessage first close an open extension, then their level.
 */
#include "components/io/bvIOWriteContext.h"

#include <stdexcept>

#include <boost/make_shared.hpp>

#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReferenceMap.h"

namespace bvIO {

namespace {

// Levels and extensions exist only inside a message; writing one outside is a
// fault of the type's write, reported instead of touching a missing buffer.
MessageIOBuffer* openBuffer(const WriteContext& context)
{
    MessageIOBuffer* const buffer = context.messageBuffer();
    if (!buffer) throw std::logic_error("bvIO: a level was written outside a message");
    return buffer;
}

}  // namespace

void WriteContext::startMessage(const std::string& name, const void* object)
{
    // Without a registry, or for a name the registry does not know, message stays empty and is
    // made below.
    MessagePtr message = messageRegistry() ? messageRegistry()->lookup(name) : MessagePtr();
    // Writing needs only the name: an unregistered one still makes a message.
    if (!message) message = boost::make_shared<Message>(name, Message::Reader());
    startMessage(message, object);
}

void WriteContext::startMessage(const MessagePtr& message, const void* object)
{
    // Each message gets its own buffer, even when started inside another; endMessage pops it.
    pushMessageBuffer();
    const auto buffer = messageBuffer();
    buffer->setMessage(message);
    buffer->writeMessageStart(*this, message);
    if (!object) return;
    // findReference comes first because newReference returns InvalidReference for an object that
    // already has an id.
    int id = referenceMap()->findReference(object);
    if (id == InvalidReference) id = referenceMap()->newReference(object);
    writeReference(id, true);
}

void WriteContext::endMessage()
{
    // Any open extension ends before the message end is written, so its end comes first in the
    // output.
    endExtension();
    openBuffer(*this)->writeMessageEnd(*this);
    popMessageBuffer();
}

void WriteContext::startSubMessage()
{
    const auto buffer = openBuffer(*this);
    buffer->pushSubMessage();
    buffer->writeSubMessageStart(*this);
}

void WriteContext::endSubMessage()
{
    endExtension();
    const auto buffer = openBuffer(*this);
    buffer->writeSubMessageEnd(*this);
    // Popped only after the end is written, so the format writes it while the level is still
    // current.
    buffer->popSubMessage();
}

void WriteContext::startExtension()
{
    // At most one extension is open per level: starting one ends the previous one.
    endExtension();
    const auto buffer = openBuffer(*this);
    buffer->startExtension();
    buffer->writeExtensionStart(*this);
}

void WriteContext::endExtension()
{
    // No buffer is tolerated here, because endMessage and endSubMessage call this first and
    // openBuffer then reports the missing message.
    const auto buffer = messageBuffer();
    if (buffer && buffer->inExtension()) {
        buffer->writeExtensionEnd(*this);
        buffer->endExtension();
    }
}

void WriteContext::writeReference(int id, bool define)
{
    if (define) {
        // Outside a message nothing is recorded, but the id is still written.
        if (const auto buffer = messageBuffer()) referenceMap()->defineReference(id, buffer->message());
    }
    doWriteInt(id);
}

int WriteContext::writeReference(const void* object, bool define)
{
    // A null object gives 0, the null id; an object without an id gets the next one.
    int id = referenceMap()->findReference(object);
    if (id == InvalidReference) id = referenceMap()->newReference(object);
    writeReference(id, define);
    return id;
}

}  // namespace bvIO
