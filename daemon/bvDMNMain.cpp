#include <sys/stat.h>

#include "application/bvAPPServiceConnection.h"
#include "components/core/thread/bvCOROwnedThreads.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "daemon/bvDMNApplication.h"
#include "daemon/bvDMNEarlyStopSignals.h"

namespace {

// Loading the helper's libraries and setting up its static objects (the worker
// pool's threads start among them) takes a while before main(), and the
// system's stop may come meanwhile: it must end the helper in order, not kill
// it. Run from the program's pre-initialisers, before every other initialiser
// of the program and of its libraries; only the dynamic loader's own work comes
// first. The handler only stores into constant-initialised storage, so it needs
// nothing set up.
void catchStopSignalsBeforeSettingUp(int, char**, char**)
{
    bvDMN::EarlyStopSignals::catchFromNow();
}

[[gnu::section(".preinit_array"), gnu::used]] void (*catchStopSignalsFirst)(int, char**, char**) =
    &catchStopSignalsBeforeSettingUp;

}  // namespace

int main()
{
    // Root's files are root's alone unless made otherwise on purpose: the log,
    // with every user's VPN user name, and its rotated copies among them.
    ::umask(077);
    {
        bvDMN::Application application(bvAPP::privilegedHelperName());
        application.start();
    }
    // No thread the helper started runs on past main().
    bvCOR::OwnedThreads::joinLeftBehind();
    return bvCOR::finishBeforeExit(0);
}
