/*
 * Reads a document: readFile checks the stream, lets the concrete context parse it in initialize,
 * then reads messages until the status leaves OK. Each message is a start marker, a reference id,
 * the message's own read and an end marker. Sub-messages and extensions go through the current
 * message buffer, which tracks their nesting while the context checks them against the input.
 * Reference ids defined while reading resolve the usages read later.
 */
#include "components/io/bvIOReadContext.h"

#include "components/io/bvIOReferenceMap.h"

namespace bvIO {

namespace {

// Turns End into OK however readFile is left.
class OKOnEnd
{
public:
    explicit OKOnEnd(ReadContext& context) : m_context(context) {}
    // Runs on every return from readFile, so a document read to its end reports OK while an Error
    // stays.
    ~OKOnEnd() { m_context.setToOKOnEnd(); }

private:
    ReadContext& m_context;
};

}  // namespace

void ReadContext::readFile()
{
    if (!m_stream->good()) setStatus(Error);
    OKOnEnd okOnEnd(*this);
    if (!isOK()) return;
    initialize();
    if (!isOK()) return;
    pushMessageBuffer();
    while (isOK()) readMessage();
    popMessageBuffer();
    finalize();
}

void ReadContext::setToOKOnEnd()
{
    if (status() == End) setStatus(OK);
}

void ReadContext::readMessage()
{
    m_referenceID = NullReference;
    const auto buffer = messageBuffer();
    if (!buffer || !buffer->readMessageStart(*this)) {
        setStatus(Error);
        return;
    }
    m_referenceID = doReadInt();
    if (!isOK()) return;
    if (m_referenceID == NullReference || m_referenceID == InvalidReference) setStatus(Error);
    buffer->message()->read();
    if (isOK() && !buffer->readMessageEnd(*this)) setStatus(Error);
}

void ReadContext::startSubMessage()
{
    const auto buffer = messageBuffer();
    if (!buffer) {
        setStatus(Error);
        return;
    }
    buffer->pushSubMessage();
    buffer->readSubMessageStart(*this);
}

void ReadContext::endSubMessage()
{
    const auto buffer = messageBuffer();
    if (!buffer) {
        setStatus(Error);
        return;
    }
    buffer->readSubMessageEnd(*this);
    buffer->popSubMessage();
}

void ReadContext::nextExtension()
{
    const auto buffer = messageBuffer();
    if (!buffer) {
        setStatus(Error);
        return;
    }
    // An extension still open is ended first, so each call moves from one extension to the next.
    if (buffer->inExtension()) {
        buffer->readExtensionEnd(*this);
        buffer->endExtension();
    }
    buffer->startExtension();
    buffer->readExtensionStart(*this);
}

void ReadContext::defineMessageReference(const ObjectPtr& object, int id)
{
    const auto buffer = messageBuffer();
    if (!buffer || !buffer->message()) return;
    buffer->message()->setID(id);
    if (ReferenceMap* map = referenceMap()) {
        map->defineReference(id, buffer->message());
        map->associateObjectWithReference(id, object);
    }
}

unsigned int ReadContext::readCount()
{
    const unsigned int count = doReadUInt();
    // A count above the entries left at the current level is refused with Error and 0, e.g. 5 when
    // 3 remain.
    if (count > doRemainingEntries()) {
        setStatus(Error);
        return 0;
    }
    return count;
}

ObjectPtr ReadContext::readReferenceUsage()
{
    const int id = doReadInt();
    // The null id gives an empty ObjectPtr with the status unchanged; any other id must already be
    // defined.
    if (id == NullReference) return ObjectPtr();
    if (!isReferenceDefined(id)) {
        setStatus(Error);
        return ObjectPtr();
    }
    return getReferenceDefinition(id);
}

}  // namespace bvIO
