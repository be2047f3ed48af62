#include "application/bvAPPHelperInstaller.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <systemd/sd-daemon.h>
#include <unistd.h>

#include <vector>

#include <boost/filesystem/operations.hpp>

#include "application/bvAPPHelperVersion.h"
#include "components/core/bvCORAccountDatabase.h"
#include "components/filesystem/bvFSFolderOwnership.h"
#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "components/ipc/bvIPCProcess.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNInstallData.h"

namespace bvAPP {

namespace fs = boost::filesystem;

namespace {

const char* const kGroupAdd = "/usr/sbin/groupadd";
const char* const kSystemctl = "/usr/bin/systemctl";
// Far above any helper or data file; keeps a wrong path from filling memory.
const std::size_t kMaxCopiedFile = 256 * 1024 * 1024;

std::string errnoText(const std::string& what, const fs::path& path)
{
    return what + " " + path.string() + ": " + ::strerror(errno);
}

bool run(const char* program, const bvIPC::ArgumentList& arguments, std::string& failure)
{
    bvIPC::Process process(program, arguments);
    const int status = process.run();
    if (status == 0) return true;
    failure = std::string(program);
    for (const std::string& argument : arguments) failure += " " + argument;
    failure += " ended with status " + std::to_string(status);
    return false;
}

bool groupExists(const std::string& name)
{
    gid_t ignored = 0;
    return bvCOR::findGroupId(name, ignored);
}

bool ensureGroup(const std::string& name, std::ostream& report, std::string& failure)
{
    if (groupExists(name)) return true;
    if (!run(kGroupAdd, {"--system", name}, failure)) return false;
    report << "Created the group " << name << "; its members may use the helper." << std::endl;
    return true;
}

// Gives the folder to root with `mode` through its descriptor: a link put in its
// place is not followed, and a swap after the check changes nothing else.
bool giveToRoot(const fs::path& folder, mode_t mode, std::string& failure)
{
    const bvFS::Descriptor opened = bvFS::openFolder(AT_FDCWD, folder.c_str());
    if (!opened.valid()) {
        failure = folder.string() + " is not a folder";
        return false;
    }
    if (!bvFS::giveFolder(opened.get(), 0, 0, mode)) {
        failure = errnoText("cannot give to root", folder);
        return false;
    }
    return true;
}

// Creates what is missing of `folder` (0755). With `own`, the folder itself must
// be a real folder and is given to root, writable by root only.
bool makeFolder(const fs::path& folder, bool own, std::string& failure)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0755) == 0) {
            if (!giveToRoot(partial, 0755, failure)) return false;  // whatever the umask
        } else if (errno != EEXIST) {
            failure = errnoText("cannot create", partial);
            return false;
        }
    }
    return !own || giveToRoot(folder, 0755, failure);
}

// Copies through a fresh file renamed into place: a link or a loosely owned
// file at the target is replaced, never written through.
bool copyFile(const fs::path& from, const fs::path& to, std::string& failure)
{
    std::string contents;
    if (!bvVPN::InstallData::readUntrustedFile(from, kMaxCopiedFile, contents, failure)) return false;
    struct stat st {};
    const bool executable = ::stat(from.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
    if (!bvFS::writeFileAtomically(to, contents, executable ? 0755 : 0644)) {
        failure = errnoText("cannot write", to);
        return false;
    }
    return true;
}

// The drop folder: root's: users only pass through it to the folder of their own the helper makes
// in it, so no one can put anything where another user's files go.
bool makeDropFolder(const fs::path& folder, std::string& failure)
{
    if (!makeFolder(folder.parent_path(), true, failure)) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        failure = errnoText("cannot create", folder);
        return false;
    }
    return giveToRoot(folder, 0711, failure);
}

// An update's installer, run as root, puts back and restarts the recorded
// client: only a program no one but root can change or swap is recorded.
bool recordClient(const HelperLayout& layout, const fs::path& clientProgram, std::ostream& report,
                  std::string& failure)
{
    std::string reason;
    if (!bvFS::isRootOnlyFile(clientProgram, reason)) {
        report << "The client " << clientProgram.string() << " is not recorded for updates: " << reason << "."
               << std::endl;
        return true;
    }
    const fs::path record = layout.dataFolder() / bvVPN::HelperSettings::installedClientFileName();
    if (!bvFS::writeFileAtomically(record, clientProgram.native() + "\n", 0644)) {
        failure = errnoText("cannot write", record);
        return false;
    }
    return true;
}

bool writeUnit(const fs::path& path, const std::string& text, std::string& failure)
{
    if (bvFS::writeFileAtomically(path, text, 0644)) return true;
    failure = errnoText("cannot write", path);
    return false;
}

bool tellSystemd(const HelperLayout& layout, std::ostream& report, std::string& failure)
{
    const std::string socket = HelperLayout::socketUnitName();
    if (!layout.isSystemRoot()) {
        report << "Installed below " << layout.root().string() << "; systemd was left alone." << std::endl;
        return true;
    }
    if (::sd_booted() <= 0) {
        report << "systemd is not running here: nothing was enabled or started. Where systemd runs,"
               << " enable the helper with: systemctl enable --now " << socket
               << "; without it, start the helper with systemd-socket-activate." << std::endl;
        return true;
    }
    // Restarted, not just started: an update may have changed the socket's settings.
    if (!run(kSystemctl, {"daemon-reload"}, failure) || !run(kSystemctl, {"enable", socket}, failure) ||
        !run(kSystemctl, {"restart", socket}, failure))
        return false;
    report << "Enabled and started " << socket << "." << std::endl;
    return true;
}

}  // namespace

bool installHelper(const HelperLayout& layout, const fs::path& helperProgram, const fs::path& helperData,
                   const fs::path& clientProgram, std::ostream& report, std::string& failure)
{
    // One line of a path: the installer's parameter file takes it as it is.
    if (!clientProgram.empty() &&
        (!clientProgram.is_absolute() || clientProgram.native().find_first_of("|#\r\n") != std::string::npos)) {
        failure = "the client program must be an absolute path without '|', '#' or line breaks";
        return false;
    }
    // A helper without its version note would look outdated to every client start.
    const boost::optional<std::string> version = builtInHelperVersion(helperProgram);
    if (!version) {
        failure = helperProgram.string() + " is not a helper program that carries its version";
        return false;
    }
    for (const std::string& name : HelperLayout::requiredDataFiles()) {
        if (!fs::is_regular_file(helperData / name)) {
            failure = (helperData / name).string() + " is missing";
            return false;
        }
    }

    if (!ensureGroup(layout.socketGroup(), report, failure)) return false;
    if (!makeFolder(layout.helperFolder(), true, failure) || !makeFolder(layout.dataFolder(), true, failure) ||
        !makeFolder(layout.unitFolder(), false, failure))
        return false;

    if (!copyFile(helperProgram, layout.helperBinary(), failure)) return false;
    std::vector<std::string> data = HelperLayout::requiredDataFiles();
    for (const std::string& name : HelperLayout::optionalDataFiles()) {
        if (fs::exists(helperData / name)) data.push_back(name);
    }
    for (const std::string& name : data) {
        if (!copyFile(helperData / name, layout.dataFolder() / name, failure)) return false;
    }

    if (!clientProgram.empty() && !recordClient(layout, clientProgram, report, failure)) return false;
    if (!makeDropFolder(layout.dropFolder(), failure)) return false;

    if (!writeUnit(layout.serviceUnit(), layout.serviceUnitText(), failure) ||
        !writeUnit(layout.socketUnit(), layout.socketUnitText(), failure))
        return false;
    report << "Installed the helper " << *version << " as " << layout.helperBinary().string() << "." << std::endl;
    return tellSystemd(layout, report, failure);
}

}  // namespace bvAPP
