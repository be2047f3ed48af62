#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "components/io/bvIOMessageIOBuffer.h"
#include "components/io/bvIOObjectPtr.h"

namespace bvIO {

class MessageRegistry;
class ReferenceMap;

// What the read and write contexts share: the document's reference map and
// registry (neither owned), the stack of message buffers, and the status.
class Context
{
public:
    enum Status
    {
        OK = 0,     // nothing has failed; more input may follow
        End = 1,    // the input is exhausted
        Error = 2,  // the document is malformed, or a value did not convert
    };

    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    void setReferenceMap(ReferenceMap* map) { m_referenceMap = map; }
    void setMessageRegistry(MessageRegistry* registry) { m_registry = registry; }
    MessageRegistry* messageRegistry() const { return m_registry; }

    bool isReferenceDefined(int id) const;
    ObjectPtr getReferenceDefinition(int id) const;

    // Error is final: once set, no later status replaces it.
    void setStatus(Status status)
    {
        if (m_status != Error) m_status = status;
    }
    Status status() const { return m_status; }
    bool isOK() const { return m_status == OK; }

    void pushMessageBuffer() { m_buffers.push_back(createMessageBuffer()); }
    void popMessageBuffer()
    {
        if (!m_buffers.empty()) m_buffers.pop_back();
    }
    // The top buffer, or null; valid until that buffer is popped. (A plain
    // pointer: every value read or written asks for it.)
    MessageIOBuffer* messageBuffer() const { return m_buffers.empty() ? nullptr : m_buffers.back().get(); }

protected:
    virtual boost::shared_ptr<MessageIOBuffer> createMessageBuffer() = 0;
    ReferenceMap* referenceMap() const { return m_referenceMap; }

private:
    ReferenceMap* m_referenceMap = nullptr;
    MessageRegistry* m_registry = nullptr;
    std::vector<boost::shared_ptr<MessageIOBuffer>> m_buffers;
    Status m_status = OK;
};

}  // namespace bvIO
