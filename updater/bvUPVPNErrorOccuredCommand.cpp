/*
 * Performs the error command: emits the found application's error signal with the command's text,
 * or does nothing when no application is found.
 */
#include "updater/bvUPVPNErrorOccuredCommand.h"

#include "updater/bvUPVPNApplication.h"

namespace bvUP {
namespace VPN {

void ErrorOccuredCommand::doPerform(bvIPC::Responder& responder)
{
    if (Application* target = application(responder))
        target->sigErrorOccured()(text());
}

}  // namespace VPN
}  // namespace bvUP
