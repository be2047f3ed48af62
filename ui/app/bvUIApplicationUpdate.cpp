// Handing a downloaded update over to the helper and its installer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <boost/asio/io_service.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/system/system_error.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCProcess.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"
#include "updater/bvUPVPNUpdater.h"

namespace bvUI {

namespace {

// Where the unpacked update keeps its installer and the monitor that shows the
// user how the installation goes.
boost::filesystem::path installerFolder()
{
    return bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath) / "updater" / "update" / "installer";
}

}  // namespace

void Application::Impl::performUpdate()
{
    QMessageBox box;
    box.setWindowTitle(tr("Update Brevanto VPN"));
    box.setText(tr("Do you want to update Brevanto VPN?"));
    box.setInformativeText(tr("The application will be closed during the update process."));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setIcon(QMessageBox::Question);
    if (box.exec() != QMessageBox::Yes)
        return;
    systemIconViewController.clearUpdateMessage();
    showNotification(tr("Updating Brevanto VPN"), tr("The application will restart once the update has completed."),
                     false, 1);
    updateController.applyUpdate();
}

void Application::Impl::applyUpdate()
{
    // The banner says so in the user's language, in the banner's own words.
    const auto* header = mainMenu.findChild<QLabel*>(QStringLiteral("notification_header_text"));
    if (header && header->text() == QCoreApplication::translate("bvUI::InAppNotifyController", "New update available!"))
        updateController.applyUpdate();
}

int Application::Impl::getAvailablePort()
{
    // The port stays bound, listening, until the monitor has the socket: closed
    // in between, any local user could take it and hear the installer's reports.
    closeMonitorListener();
    try {
        boost::asio::io_service service;
        boost::asio::ip::tcp::acceptor acceptor(service);
        acceptor.open(boost::asio::ip::tcp::v4());
        // Loopback only: the installer reports from this computer, and nothing
        // on the network has any business with the port.
        acceptor.bind(boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        acceptor.listen();
        const int port = acceptor.local_endpoint().port();
        monitorListener = ::fcntl(acceptor.native_handle(), F_DUPFD_CLOEXEC, 3);
        if (monitorListener < 0)
            throw boost::system::system_error(errno, boost::system::system_category(), "dup");
        return port;
    } catch (const boost::system::system_error& error) {
        BV_LOG_ERROR(getLogger(), "Error in retrieving available port. Error msg is '" << error.what() << "'.");
        return -1;
    }
}

void Application::Impl::closeMonitorListener()
{
    if (monitorListener >= 0)
        ::close(monitorListener);
    monitorListener = -1;
}

void Application::Impl::updateApplied()
{
    monitorPort = getAvailablePort();
    if (monitorPort <= 0) {
        failUpdate(tr("Update process failed. Unable to retrieve free port."));
        return;
    }
    BV_LOG_INFO(getLogger(), "available port for BVUpdMonitor: " << monitorPort);

    updateApplying = true;
    updateStoppedTunnel = connectionStateMachine.isConnected() || connectionStateMachine.isConnecting() ||
                          connectionStateMachine.isReconnecting();
    stopVPN();

    bvFS::Path configPath;
    if (!updateController.saveInstallerConfigFile(configPath, monitorPort)) {
        failUpdate(tr("Update process failed. Unable to save installer configuration file."));
        return;
    }
    const boost::filesystem::path folder = installerFolder();
    const boost::filesystem::path installerPath = folder / "BVUpdInstaller";
    boost::system::error_code error;
    const boost::filesystem::file_type type = boost::filesystem::status(installerPath, error).type();
    if (type == boost::filesystem::status_error || type == boost::filesystem::file_not_found) {
        failUpdate(tr("Update process failed. Installer binary dir does not exist at %1.")
                       .arg(QString::fromStdString(installerPath.string())));
        return;
    }

    // Nothing from the package runs, the monitor included, unless the package
    // still carries a valid signature; the helper checks its own copy again.
    std::string reason;
    if (!updateController.updater().verifyUnpacked(reason)) {
        BV_LOG_ERROR(getLogger(), "The unpacked update is refused: " << reason);
        refuseUpdate(tr("Update process failed. The update is not signed by Brevanto, so it was not installed and "
                        "will not be offered again."));
        return;
    }
    // The monitor listens on the port the installer reports its progress to;
    // it only shows progress, so a failure to start it is logged, no more.
    bvIPC::ArgumentList arguments;
    bvIPC::append(arguments, monitorPort);
    updateMonitor = std::make_unique<bvIPC::Process>(folder / "BVUpdMonitor", arguments);
    updateMonitor->setCWD(folder);
    updateMonitor->setListeningSocket(monitorListener);
    struct stat socketStatus {};
    monitorSocket = ::fstat(monitorListener, &socketStatus) == 0 ? socketStatus.st_ino : 0;
    updateMonitor->launch();
    closeMonitorListener();

    BV_LOG_DEBUG(getLogger(), "installerBinaryPath: " << installerPath);
    BV_LOG_DEBUG(getLogger(), "config file path: " << configPath);
    vpnConnectionController.performUpdate(installerPath, configPath, monitorPort);
}

void Application::Impl::updateStarted()
{
    BV_LOG_DEBUG(getLogger(), "Update started notification recieved.");
    if (updateApplying) {
        handOverToMonitor();
        return;
    }
    // The helper tells every client that an installer runs: another member's
    // update of the installation this client's program belongs to.
    if (updateRestart.concernsThisProgram()) {
        restartForUpdate();
        return;
    }
    BV_LOG_INFO(getLogger(), "An update this client did not ask for has started; "
                                 << runningProgram.file().string()
                                 << " is not the installed client, so the client stays.");
}

void Application::Impl::restartForUpdate(const std::string& helperVersion)
{
    if (updateApplying)
        return;  // this client's own update: its hand-over to the monitor ends it
    updateRestart.begin(helperVersion);
}

// "Update started" reaches every client and names no request: it may be
// another member's installer that runs, and that one tells only its own
// member's monitor. So the client waits, as for another member's update, for
// the new program to be put in place; it ends for its monitor once the monitor
// was told, and starts the new program itself when it was not.
void Application::Impl::handOverToMonitor()
{
    if (updateHandingOver)
        return;
    updateHandingOver = true;
    // The request is answered: a helper that goes away now says nothing of it.
    updateAwaitsHelper = false;
    if (updateMonitor && updateMonitor->isRunning() && monitorSocket != 0) {
        BV_LOG_INFO(getLogger(), "The update started; the client ends once its monitor is told to start the new "
                                 "program.");
        monitorWatch.watch(updateMonitor->id(), monitorSocket);
    } else {
        BV_LOG_WARN(getLogger(), "The update started and no monitor of this client's waits for it; the client starts "
                                 "the new program itself.");
    }
    updateRestart.begin();
}

void Application::Impl::endForMonitor()
{
    endingForMonitor = true;
    BV_LOG_INFO(getLogger(), "Quitting for the update monitor, which starts the new program.");
    // The monitor outlives the client: it starts the new one.
    updateMonitor.reset();
    QCoreApplication::quit();
}

void Application::Impl::startInPlaceWithoutMonitor()
{
    if (updateRestart.programToStart().empty()) {
        BV_LOG_INFO(getLogger(), "The client starts the new program itself once it is in place.");
        return;
    }
    endForUpdate();
}

void Application::Impl::connectUpdateRestart()
{
    connect(&updateRestart, &UpdateRestart::begun, this, &Impl::showRestartingForUpdate);
    connect(&updateRestart, &UpdateRestart::readyToEnd, this, &Impl::endForUpdate);
    connect(&updateRestart, &UpdateRestart::gaveUp, this, &Impl::stayAfterUpdateRestart);
    connect(&monitorWatch, &UpdateMonitorWatch::told, this, &Impl::endForMonitor);
    connect(&monitorWatch, &UpdateMonitorWatch::notTold, this, &Impl::startInPlaceWithoutMonitor);
}

void Application::Impl::showRestartingForUpdate()
{
    inAppNotifyController.showRestartingForUpdate();
    showNotification(
        QCoreApplication::translate("bvUI::InAppNotifyController", "Brevanto VPN was updated: restarting"),
        QCoreApplication::translate("bvUI::InAppNotifyController",
                                    "The new version starts once it is installed."),
        true, 1);
    // Nothing the client still reports while it ends may take the card's place.
    notificationManager.setSuppressed(true);
}

void Application::Impl::endForUpdate()
{
    if (endingForMonitor)
        return;
    if (monitorWatch.watching()) {
        BV_LOG_INFO(getLogger(), "The new program is in place; the update monitor is given its time to be told.");
        monitorWatch.programInPlace();
        return;
    }
    // A monitor nobody told must not start a second client after this one.
    endUpdateMonitor();
    programToStartAfterEnd = updateRestart.programToStart();
    BV_LOG_INFO(getLogger(), "Quitting for the updated program " << programToStartAfterEnd.string() << ".");
    QCoreApplication::quit();
}

void Application::Impl::stayAfterUpdateRestart()
{
    if (updateHandingOver) {
        // The update this client asked for never put the new program in place:
        // as after a failed one, its monitor goes and the tunnel comes back.
        BV_LOG_ERROR(getLogger(), "The update started but put no new program in place; the client stays.");
        monitorWatch.stop();
        updateHandingOver = false;
        updateApplying = false;
        endUpdateMonitor();
        restoreTunnelAfterUpdate();
    }
    notificationManager.setSuppressed(false);
    // The banner no longer announces a restart that is not coming; a failure
    // that came meanwhile, and no tunnel since, keeps its words.
    const bool failureShown = inAppNotifyController.endRestartingForUpdate();
    if (connectionStateMachine.isConnected())
        inAppNotifyController.showConnected();
    else if (!failureShown)
        inAppNotifyController.showDisconnected();
}

void Application::Impl::updateError()
{
    BV_LOG_DEBUG(getLogger(), "Update Error notification recieved.");
    failUpdate(tr("Update process failed. Unable to start update installer process."));
}

void Application::Impl::updateRefused()
{
    BV_LOG_DEBUG(getLogger(), "Update Error notification recieved.");
    // A refusal of someone else's request says nothing about this client's offer.
    if (!updateApplying) {
        BV_LOG_INFO(getLogger(), "An update refusal came while this client asked for no update; it is ignored.");
        return;
    }
    if (updateHandingOver) {
        // Another member's installer runs: it replaces this client's program too.
        BV_LOG_INFO(getLogger(), "The helper refused this client's update request after an update started; the "
                                 "client waits for the new program.");
        return;
    }
    switch (vpnConnectionController.lastUpdateRefusal()) {
    case bvVPN::UpdateRefusal::AlreadyTried:
        refuseUpdate(tr("Update process failed. This version was already installed or tried on this computer, so "
                        "it will not be offered again."));
        break;
    case bvVPN::UpdateRefusal::NotSigned:
        refuseUpdate(tr("Update process failed. The update is not signed by Brevanto, so it was not installed and "
                        "will not be offered again."));
        break;
    case bvVPN::UpdateRefusal::TriedThisBoot:
        // Kept on offer: once the computer has restarted it may be tried again.
        failUpdate(tr("Update process failed. This version's installer already ran since this computer started and "
                      "did not install it. Restart the computer to try again."));
        break;
    case bvVPN::UpdateRefusal::EarlierRequestHeld:
        // Kept on offer: the folder that did not answer may yet, or be let go.
        failUpdate(tr("Update process failed. An earlier attempt to open the update's files has not finished yet. "
                      "Try again later."));
        break;
    case bvVPN::UpdateRefusal::AnotherUpdateInstalling:
        // Kept on offer: once that installer has ended this one may start.
        failUpdate(tr("Update process failed. Another update is being installed. Try again in a moment."));
        break;
    case bvVPN::UpdateRefusal::CouldNotStart:
        failUpdate(tr("Update process failed. Unable to start update installer process."));
        break;
    }
}

void Application::Impl::updateUnanswered()
{
    if (!updateApplying)
        return;
    BV_LOG_ERROR(getLogger(), "The helper did not answer the update request; the update did not start.");
    failUpdate(tr("Update process failed. Unable to start update installer process."));
}

void Application::Impl::refuseUpdate(const QString& text)
{
    updateController.forgetRefusedUpdate();
    failUpdate(text);
}

void Application::Impl::failUpdate(const QString& text)
{
    // No update is under way any more: the map refreshes again.
    updateApplying = false;
    updateAwaitsHelper = false;
    updateHandingOver = false;
    monitorWatch.stop();
    closeMonitorListener();
    endUpdateMonitor();
    restoreTunnelAfterUpdate();
    showErrorBox(tr("Update error"), text);
}

void Application::Impl::endUpdateMonitor()
{
    if (!updateMonitor)
        return;
    if (updateMonitor->isRunning())
        updateMonitor->terminate();
    updateMonitor.reset();
}

void Application::Impl::restoreTunnelAfterUpdate()
{
    if (!updateStoppedTunnel)
        return;
    updateStoppedTunnel = false;
    BV_LOG_INFO(getLogger(), "The update did not start: the tunnel it stopped comes back.");
    if (connectionStateMachine.isDisconnected())
        startVPN();
    else
        restartWhenDisconnected = true;
}

}  // namespace bvUI
