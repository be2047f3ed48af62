#pragma once

#include <string>

#include <boost/signals2/signal.hpp>

namespace bvUP {
namespace VPN {

// What the updater commands act on: whoever offers it to a responder connects
// the receivers.
class Application
{
public:
    typedef boost::signals2::signal<void(const std::string&)> TextSignal;

    TextSignal& sigRestartAfterUpdate() { return m_sigRestartAfterUpdate; }
    TextSignal& sigErrorOccured() { return m_sigErrorOccured; }

private:
    TextSignal m_sigRestartAfterUpdate;
    TextSignal m_sigErrorOccured;
};

}  // namespace VPN
}  // namespace bvUP
