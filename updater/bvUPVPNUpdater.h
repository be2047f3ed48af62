#pragma once

#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/filesystem/bvFSOperations.h"
#include "components/update_framework/bvUPBaseUpdater.h"
#include "updater/bvUPVPNUnarchiveTask.h"

namespace bvUP {
namespace VPN {

// The client's updater: the base's check and download, plus a check that runs
// on the worker pool and reports three flags, the unpack and verification of a
// downloaded ZIP package below <cache>/updater, and the installer's parameter
// file "IPA" there.
class Updater : public BaseUpdater
{
public:
    typedef boost::signals2::signal<void(bool updateDownloaded, bool needsDownload, bool mandatory)> CheckSignal;
    typedef boost::signals2::signal<void(Signals::UnarchiveStatusTypes)> UnarchiveSignal;

    Updater();
    // Stops a running check and a running unpack, waiting for each.
    ~Updater() override;

    // Starts installer "BVUpdInstaller" of the unpacked update with the
    // parameter file (without a port list) as its one argument.
    bool applyUpdateImpl() override;
    // Removes the unpack folder with everything in it; always true.
    bool cleanUp() override;

    // One check at a time: a call while one runs does nothing. Every check
    // reports once on sigUpdateCheckResult, also one that was interrupted or
    // failed, which reports (false, false, false).
    void startUpdateCheck(const std::string& currentVersion, const std::string& deviceId = "",
                          const std::string& channel = "");
    void cancelUpdateCheck();
    // One unpack at a time: a call while one runs does nothing.
    void startUnarchive();
    void cancelUnarchive();
    void setUnpackSettings(const UnpackSettings& settings);
    // Checks <cache>/updater/update against its signature again; nothing in it
    // runs unless this holds. False with a reason for the log.
    bool verifyUnpacked(std::string& reason) const;

    // Emitted on worker threads.
    CheckSignal& sigUpdateCheckResult();
    UnarchiveSignal& sigUnarchiveStatus();

    // Writes <cache>/updater/IPA for the update monitor listening on `port`; on
    // success sets `path` to it.
    bool saveInstallerConfigFile(bvFS::Path& path, int port);

    class ImplVPN;

private:
    boost::shared_ptr<ImplVPN> m_implVPN;
};

}  // namespace VPN
}  // namespace bvUP
