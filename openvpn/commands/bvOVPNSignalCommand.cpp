/*
 * Maps each of the four Model signals to its management line. The bare "signal " return is reached
 * only for a value outside those four.
 */
#include "openvpn/commands/bvOVPNSignalCommand.h"

namespace bvOVPN {
namespace Command {

std::string Signal::onCommand() const
{
    switch (m_signal) {
    case Model::Signal::SigHup: return "signal SIGHUP";
    case Model::Signal::SigTerm: return "signal SIGTERM";
    case Model::Signal::SigUsr1: return "signal SIGUSR1";
    case Model::Signal::SigUsr2: return "signal SIGUSR2";
    }
    return "signal ";
}

}  // namespace Command
}  // namespace bvOVPN
