#pragma once

#include <cstdint>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/ipc/bvIPCMessage.h"
#include "components/ipc/bvIPCPipeHandles.h"

namespace bvIPC {

// Sends messages on one pipe and reads them from another on a thread of its own.
// Each message travels as a 4-byte big-endian length followed by its text form.
// The reader ends on the exit message, at end of file, on a zero length, on a
// length over kMaxMessageSize and on a read error.
class PipeIOController
{
public:
    typedef boost::signals2::signal<void(const Message&)> MessageSignal;

    // The largest text form accepted in either direction.
    static constexpr uint32_t kMaxMessageSize = 64 * 1024;

    PipeIOController();
    // Takes the handles and starts reading at once (how a child uses the handles
    // its parent published).
    explicit PipeIOController(const PipeHandles& handles);
    // Closes both handles and waits for the reader, which is woken if it waits.
    ~PipeIOController();

    // Takes the handles and starts reading; ignored when handles were taken before.
    void init(const PipeHandles& handles);
    // Writes one whole message; false (and logged) when it cannot.
    bool sendMessage(const Message& message);
    // Raised on the reader thread for every message but the exit message.
    MessageSignal& sigMessageReceived();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIPC
