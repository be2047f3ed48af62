/*
 * Lets a client ask the helper to restart if its program was replaced. The responder's
 * ReplacedHelperRestart interface, when offered, does the work; nothing is replied.
 */
#include "application/commands/bvAPPRestartHelperCommand.h"

#include "application/bvAPPHelperRestart.h"
#include "application/bvAPPInitLogging.h"
#include "components/ipc/bvIPCResponder.h"

namespace bvAPP {

void RestartReplacedHelperCommand::doPerform(bvIPC::Responder& responder)
{
    BV_LOG_INFO(getLogger(), "Performing restart replaced helper command");
    if (const ReplacedHelperRestart* restart = responder.interfaces().getInterface<ReplacedHelperRestart>())
        restart->restartIfReplaced();
}

}  // namespace bvAPP
