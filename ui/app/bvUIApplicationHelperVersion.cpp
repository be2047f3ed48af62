// The helper this client runs on: installed at this client's version, and the
// running one of that version too. After an update the helper that answers can
// still be the old one: started again (by a client connecting) before the
// update's installer had replaced its file. A newer one means the update left
// this client behind: it never puts its older helper back.
#include <unistd.h>

#include <stdexcept>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/commands/bvAPPRestartHelperCommand.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/platform/bvUILogging.h"
#include "vpn/bvVPNUpdateInstaller.h"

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
    installRequest = helperSettings;
    noAdministratorAsked = false;
    installToolMissing = false;
    std::string refusal;
    // An update another member made installed a newer helper than this client
    // carries: putting the older one back would undo it for everyone.
    if (const boost::optional<std::string> installed = installedHelperVersion()) {
        if (bvAPP::compareVersions(*installed, helperSettings.currentVersion) > 0) {
            BV_LOG_WARN(getLogger(), "The installed helper is of version " << *installed << ", newer than this client's "
                                                                           << helperSettings.currentVersion
                                                                           << "; it is left as it is.");
            return true;
        }
    }
    if (mayAskRootToInstall(helperSettings.root, helperSettings.socketGroup, refusal))
        return bvAPP::installPrivilegedHelper(helperSettings, installToolRunner);
    // Where the environment points, a helper root installed is still used; none is asked for.
    return bvAPP::installPrivilegedHelper(
        helperSettings, [refusal](const boost::filesystem::path&, const std::vector<std::string>&, std::string& failure) {
            failure = refusal;
            return false;
        });
}

boost::optional<std::string> Application::Impl::installedHelperVersion() const
{
    try {
        const bvAPP::HelperLayout layout(appInfo.pathForKey(kHelperInstallRoot), helperSocketGroup());
        return bvAPP::builtInHelperVersion(layout.helperBinary());
    } catch (const std::invalid_argument&) {
        return boost::none;  // the install step says why
    }
}

boost::filesystem::path Application::Impl::installedClient() const
{
    try {
        const boost::filesystem::path folder =
            installedClientRecordFolder(::geteuid() == 0, appInfo.pathForKey(kHelperInstallRoot));
        std::string problem;
        const boost::filesystem::path client = bvVPN::UpdateInstaller::installedClient(folder, problem);
        if (!problem.empty())
            BV_LOG_WARN(getLogger(), "The installed client is not used: " << problem);
        return client;
    } catch (const std::invalid_argument&) {
        return boost::filesystem::path();
    }
}

void Application::Impl::onHelperVersion(const std::string& version)
{
    const std::string own = bvAPP::versionString();
    const int order = version.empty() ? -1 : bvAPP::compareVersions(version, own);
    if (updateAwaitsHelper && updateApplying) {
        updateAwaitsHelper = false;
        // A newer helper: the installer ran and put it in place, and the
        // monitor starts the new client.
        if (order > 0) {
            BV_LOG_INFO(getLogger(), "The helper came back at version " << version << ": the update was installed.");
            updateStarted();
            return;
        }
        BV_LOG_ERROR(getLogger(), "The helper went away with the update request and came back at version "
                                      << (version.empty() ? "unknown" : version) << "; the update did not start.");
        failUpdate(tr("Update process failed. Unable to start update installer process."));
    }
    if (order == 0)
        return;
    BV_LOG_WARN(getLogger(), "The helper runs version " << (version.empty() ? "unknown" : version)
                                                        << ", this client is version " << own << ".");
    if (order > 0) {
        // Left behind by an update: its own helper must not replace the newer one.
        restartForUpdate(version);
        return;
    }
    if (updateRestart.underway() || updateHandingOver) {
        BV_LOG_INFO(getLogger(), "The client ends for an update; the helper is left as it is.");
        return;
    }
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
