#pragma once

#include <sys/types.h>

#include <string>

#include <boost/filesystem/path.hpp>

#include "vpn/bvVPNUpdateRefusal.h"

namespace bvVPN {

// Starts the installer of a package staged in the helper's root-only staging
// folder, once the package checks out there: its signature verifies against
// the update key, every file matches the signed manifest, and its signed
// version is newer than the running helper's and not older than the package
// started last. "<staging>/installed-version" keeps that package's version and
// the installer's process (identifier, start time, boot), written before the
// start: while that installer runs nothing is started, and its package and
// parameters are left alone; once it has ended the same version may be started
// again (this helper is older than it, so it was not installed), but only in a
// later boot: every start ends the helper for every member, so asking again
// and again must not make a loop of it. An older version is never started. The installer's parameter file "<staging>/installer.config" is written
// here, with paths the helper chose: the staged package, and the client and
// helper of its own installation.
class UpdateInstaller
{
public:
    // runningVersion defaults to the helper's own version.
    UpdateInstaller(const boost::filesystem::path& publicKeyFile, const boost::filesystem::path& stagingFolder,
                    const std::string& runningVersion = std::string());

    // The installed client and helper programs the installer is told to put
    // back and restart; without them their parameters are written empty.
    void setPrograms(const boost::filesystem::path& client, const boost::filesystem::path& helper);
    // The client program recorded in the helper's data folder at install time;
    // empty when there is none (or it is not one absolute path on one line), and
    // empty with `problem` set when a user could now change or swap it, or could
    // have written the record itself (anything on its way not root's alone).
    static boost::filesystem::path installedClient(const boost::filesystem::path& dataFolder, std::string& problem);

    // Checks the staged package and starts "installer/BVUpdInstaller" from it
    // with the parameter file; the monitor's port is passed on when it is one
    // (1 to 65535), with the uid whose program alone the installer may tell on
    // it (the user who asked). False with a reason for the log, and the
    // refusal's kind for the client that asked; the staged package is then
    // removed, unless an earlier installer still runs (nothing is started then).
    bool start(const boost::filesystem::path& stagedPackage, int monitorPort, std::string& reason,
               UpdateRefusal& refusal, uid_t monitorOwner = 0) const;

    // Whether the installer last started from `stagingFolder` still runs.
    static bool installerRuns(const boost::filesystem::path& stagingFolder);

    // Whether a signed package of `version` may be started: newer than the
    // running helper, not older than the package started last, and not the one
    // whose installer already ran in this boot. False with a reason for the log
    // and the refusal's kind. Asked of a member's package before any of it is
    // copied, and of the staged copy again before its installer starts.
    bool admitsVersion(const std::string& version, std::string& reason, UpdateRefusal& refusal) const;

    // The installer's program in a package; its manifest must list it.
    static constexpr const char* kInstallerName = "installer/BVUpdInstaller";

    boost::filesystem::path recordFile() const { return m_stagingFolder / kRecordName; }
    boost::filesystem::path parameterFile() const { return m_stagingFolder / "installer.config"; }

private:
    static constexpr const char* kRecordName = "installed-version";

    bool startInstaller(const boost::filesystem::path& stagedPackage, int monitorPort, std::string& reason,
                        UpdateRefusal& refusal, uid_t monitorOwner) const;
    bool writeParameters(const boost::filesystem::path& package, const std::string& newVersion, int monitorPort,
                         uid_t monitorOwner, std::string& reason) const;

    boost::filesystem::path m_publicKeyFile;
    boost::filesystem::path m_stagingFolder;
    std::string m_runningVersion;
    boost::filesystem::path m_clientProgram;
    boost::filesystem::path m_helperProgram;
};

}  // namespace bvVPN
