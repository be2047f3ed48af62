// The helper this client runs on: installed at this client's version, and the
// running one of that version too. After an update the helper that answers can
// still be the old one: started again (by a client connecting) before the
// update's installer had replaced its file.
#include <unistd.h>

#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/commands/bvAPPRestartHelperCommand.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/platform/bvUILogging.h"

#ifndef BV_INSTALLED_INSTALL_TOOL
#error "BV_INSTALLED_INSTALL_TOOL names where the client's install step puts the install tool"
#endif

namespace bvUI {

namespace {

// A helper that keeps answering with another version after this many requests
// (its file cannot be brought to this version) is left as it is.
const int kMaxHelperRestartRequests = 3;

}  // namespace

bool Application::Impl::installHelperWhenNeeded()
{
    // Through pkexec the tool installs the package's helper and nothing else.
    const bool asRoot = ::geteuid() == 0;
    bvAPP::PrivilegedHelperSettings helperSettings =
        asRoot ? bvAPP::PrivilegedHelperSettings::defaults() : bvAPP::PrivilegedHelperSettings::packaged();
    helperSettings.root = appInfo.pathForKey(kHelperInstallRoot);
    helperSettings.socketGroup = helperSocketGroup();
    helperSettings.installTool = installToolToRun(asRoot, BV_INSTALLED_INSTALL_TOOL, helperSettings.installTool);
    std::string refusal;
    if (mayAskRootToInstall(helperSettings.root, helperSettings.socketGroup, refusal))
        return bvAPP::installPrivilegedHelper(helperSettings, bvAPP::rootInstallToolRunner());
    // Where the environment points, a helper root installed is still used; none is asked for.
    return bvAPP::installPrivilegedHelper(
        helperSettings, [refusal](const boost::filesystem::path&, const std::vector<std::string>&, std::string& failure) {
            failure = refusal;
            return false;
        });
}

void Application::Impl::onHelperVersion(const std::string& version)
{
    const std::string own = bvAPP::versionString();
    if (!version.empty() && bvAPP::compareVersions(version, own) == 0)
        return;
    BV_LOG_WARN(getLogger(), "The helper runs version " << (version.empty() ? "unknown" : version)
                                                        << ", this client is version " << own << ".");
    if (helperRestartRequests >= kMaxHelperRestartRequests) {
        BV_LOG_ERROR(getLogger(), "The helper stays at version " << (version.empty() ? "unknown" : version)
                                                                 << " after " << helperRestartRequests
                                                                 << " requests to make way.");
        return;
    }
    ++helperRestartRequests;
    // As at start: the installed file is brought to this version first, so that
    // the helper started next is this client's.
    if (!installHelperWhenNeeded())
        return;
    BV_LOG_INFO(getLogger(), "Asking the helper to make way for the installed version " << own << ".");
    messageClient.sendMessage(bvIPC::CommandSerializer(&bvAPP::save)(bvAPP::RestartReplacedHelperCommand()));
}

}  // namespace bvUI
