#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "components/io/bvIOMessage.h"

namespace bvIO {

class ReadContext;
class WriteContext;

// The state of one message being written or read: the message, and one flag per
// open level (the message's own level first) that is set while an extension is
// open at that level. A concrete format derives from it to place the levels in
// its text; the reading operations return false when the structure was not
// found (the context's status then says why).
class MessageIOBuffer
{
public:
    MessageIOBuffer() : m_extensionOpen(1, false) {}
    virtual ~MessageIOBuffer() = default;

    const MessagePtr& message() const { return m_message; }
    void setMessage(const MessagePtr& message) { m_message = message; }

    void pushSubMessage() { m_extensionOpen.push_back(false); }
    // The message's own level is never removed.
    void popSubMessage()
    {
        if (m_extensionOpen.size() > 1) m_extensionOpen.pop_back();
    }

    void startExtension() { m_extensionOpen.back() = true; }
    void endExtension() { m_extensionOpen.back() = false; }
    bool inExtension() const { return m_extensionOpen.back(); }

    void writeMessageStart(WriteContext& c, const MessagePtr& m) { doWriteMessageStart(c, m); }
    void writeMessageEnd(WriteContext& c) { doWriteMessageEnd(c); }
    void writeSubMessageStart(WriteContext& c) { doWriteSubMessageStart(c); }
    void writeSubMessageEnd(WriteContext& c) { doWriteSubMessageEnd(c); }
    void writeExtensionStart(WriteContext& c) { doWriteExtensionStart(c); }
    void writeExtensionEnd(WriteContext& c) { doWriteExtensionEnd(c); }

    bool readMessageStart(ReadContext& c) { return doReadMessageStart(c); }
    bool readMessageEnd(ReadContext& c) { return doReadMessageEnd(c); }
    bool readSubMessageStart(ReadContext& c) { return doReadSubMessageStart(c); }
    bool readSubMessageEnd(ReadContext& c) { return doReadSubMessageEnd(c); }
    bool readExtensionStart(ReadContext& c) { return doReadExtensionStart(c); }
    bool readExtensionEnd(ReadContext& c) { return doReadExtensionEnd(c); }

protected:
    virtual void doWriteMessageStart(WriteContext&, const MessagePtr&) = 0;
    virtual void doWriteMessageEnd(WriteContext&) = 0;
    virtual void doWriteSubMessageStart(WriteContext&) = 0;
    virtual void doWriteSubMessageEnd(WriteContext&) = 0;
    virtual void doWriteExtensionStart(WriteContext&) = 0;
    virtual void doWriteExtensionEnd(WriteContext&) = 0;
    virtual bool doReadMessageStart(ReadContext&) = 0;
    virtual bool doReadMessageEnd(ReadContext&) = 0;
    virtual bool doReadSubMessageStart(ReadContext&) = 0;
    virtual bool doReadSubMessageEnd(ReadContext&) = 0;
    virtual bool doReadExtensionStart(ReadContext&) = 0;
    virtual bool doReadExtensionEnd(ReadContext&) = 0;

private:
    MessagePtr m_message;
    std::vector<bool> m_extensionOpen;
};

}  // namespace bvIO
