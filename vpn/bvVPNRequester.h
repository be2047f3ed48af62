#pragma once

#include <functional>
#include <utility>

#include <boost/shared_ptr.hpp>

namespace bvIPC {
class Command;
}

namespace bvVPN {

// The client a request came from, for answers that come after the request was
// performed, from any thread: what is sent reaches that client only (another
// user's client has no business hearing how this one's request went).
class Requester
{
public:
    using Sender = std::function<void(const boost::shared_ptr<bvIPC::Command>&)>;

    explicit Requester(Sender sender) : m_sender(std::move(sender)) {}

    void send(const boost::shared_ptr<bvIPC::Command>& command) const
    {
        if (m_sender) m_sender(command);
    }

private:
    Sender m_sender;
};

}  // namespace bvVPN
