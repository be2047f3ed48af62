/*
 * Performs the restart command: emits the found application's restart-after-update signal with the
 * command's text, or does nothing when no application is found.
 */
#include "updater/bvUPVPNRestartAfterUpdateCommand.h"

#include "updater/bvUPVPNApplication.h"

namespace bvUP {
namespace VPN {

void RestartAfterUpdateCommand::doPerform(bvIPC::Responder& responder)
{
    if (Application* target = application(responder))
        target->sigRestartAfterUpdate()(text());
}

}  // namespace VPN
}  // namespace bvUP
