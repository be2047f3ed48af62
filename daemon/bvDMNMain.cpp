#include <sys/stat.h>

#include "application/bvAPPServiceConnection.h"
#include "components/core/thread/bvCOROwnedThreads.h"
#include "daemon/bvDMNApplication.h"
#include "daemon/bvDMNEarlyStopSignals.h"

int main()
{
    // Before anything else: setting up takes a while, and the system's stop may
    // come meanwhile. It must end the helper in order, not kill it.
    bvDMN::EarlyStopSignals::catchFromNow();
    // Root's files are root's alone unless made otherwise on purpose: the log,
    // with every user's VPN user name, and its rotated copies among them.
    ::umask(077);
    {
        bvDMN::Application application(bvAPP::privilegedHelperName());
        application.start();
    }
    // No thread the helper started runs on past main().
    bvCOR::OwnedThreads::joinLeftBehind();
    return 0;
}
