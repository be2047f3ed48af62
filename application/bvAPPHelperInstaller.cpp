#include "application/bvAPPHelperInstaller.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <systemd/sd-daemon.h>
#include <unistd.h>

#include <vector>

#include <boost/filesystem/operations.hpp>

#include "application/bvAPPHelperPackage.h"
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
// Installed beside this tool: serves the helper's socket where systemd does not.
const char* const kSocketHolderName = "brevanto-helper-socket";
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

// The part of `path` below the install root, for walking from the root's descriptor.
fs::path belowRoot(const HelperLayout& layout, const fs::path& path)
{
    return path.lexically_relative(layout.root());
}

// Opens, making it when missing, the folder `path` of the install root whose
// descriptor is `root`: every folder on the way root's alone, no link followed.
bvFS::Descriptor openCheckedFolder(const HelperLayout& layout, int root, const fs::path& path, std::string& failure)
{
    std::string reason;
    bvFS::Descriptor folder = bvFS::openRootOnlyFolderAt(root, layout.root().string(), belowRoot(layout, path), true,
                                                         reason);
    if (!folder.valid()) failure = "refused: " + reason;
    return folder;
}

// A folder of the tool's own: made when missing, below folders root's alone;
// one that is there must be a real folder of root's, and is given `mode`
// through its descriptor, so that a mode loosened since is put right.
bvFS::Descriptor openOwnFolder(const HelperLayout& layout, int root, const fs::path& path, mode_t mode,
                               std::string& failure)
{
    const bvFS::Descriptor parent = openCheckedFolder(layout, root, path.parent_path(), failure);
    if (!parent.valid()) return bvFS::Descriptor();
    const std::string name = path.filename().native();
    if (::mkdirat(parent.get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        failure = errnoText("cannot create", path);
        return bvFS::Descriptor();
    }
    bvFS::Descriptor folder = bvFS::openFolder(parent.get(), name.c_str());
    struct stat st {};
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0) {
        failure = "refused: " + path.string() + " is a link or not a folder";
        return bvFS::Descriptor();
    }
    if (st.st_uid != 0) {
        failure = "refused: " + path.string() + " is not root's";
        return bvFS::Descriptor();
    }
    if (!bvFS::giveFolder(folder.get(), 0, 0, mode)) {
        failure = errnoText("cannot give to root", path);
        return bvFS::Descriptor();
    }
    return folder;
}

// The service's own files, which no repository holds, and what a helper
// installed without each cannot do.
struct ServiceFile
{
    const char* name;
    const char* without;
};
const ServiceFile kServiceFiles[] = {
    {"ca.crt", "OpenVPN cannot verify the service's VPN servers, so no server can be used"},
    {"cipherca.crt",
     "OpenVPN cannot verify a server that comes with cipher settings, so no such server can be used"},
    {"ta.key", "the helper refuses the cipher settings of every server (tls-auth ta.key), so no server can be used"},
    {"update-key.pem", "the helper refuses every update package"},
};

// Installed all the same (a test or a trial needs none of them), but never
// silently: a tunnel that fails for want of one is otherwise blamed on the
// user's network.
void warnOfMissingServiceFiles(const fs::path& data, std::ostream& report)
{
    for (const ServiceFile& file : kServiceFiles) {
        // As the copy decides: what does not lead to a file is not installed.
        boost::system::error_code error;
        if (!fs::exists(data / file.name, error))
            report << "Warning: the install data " << data.string() << " has no " << file.name << ": "
                   << file.without << "." << std::endl;
    }
}

bool writeInto(int folder, const fs::path& path, const std::string& contents, mode_t mode, std::string& failure)
{
    return bvFS::writeFileAtomicallyAt(folder, path.filename().native(), contents, mode, &failure, path.string());
}

// Copies through a fresh file renamed into place: a link or a loosely owned
// file at the target is replaced, never written through. A secret is root's
// alone whatever mode it came with.
bool copyFile(const fs::path& from, int folder, const fs::path& to, bool secret, std::string& failure)
{
    std::string contents;
    if (!bvVPN::InstallData::readUntrustedFile(from, kMaxCopiedFile, contents, failure)) return false;
    struct stat st {};
    const bool executable = ::stat(from.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
    return writeInto(folder, to, contents, secret ? 0600 : executable ? 0755 : 0644, failure);
}

// Checks, making and writing nothing, the folder `relative` below the open
// folder `base` (shown as `shownBase`): every folder on the way that is there
// must be root's alone and no link; what is missing the install makes, root's,
// below what was checked. With `own`, the last folder is one of the tool's own:
// a real folder of root's, whose mode the install puts right.
bool checkPath(int base, const fs::path& shownBase, const fs::path& relative, bool own, std::string& failure)
{
    bvFS::Descriptor folder(::openat(base, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!folder.valid()) {
        failure = errnoText("cannot open", shownBase);
        return false;
    }
    const std::vector<fs::path> names(relative.begin(), relative.end());
    fs::path shown = shownBase;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i].native();
        struct stat st {};
        if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return true;
            failure = errnoText("cannot look at", shown / name);
            return false;
        }
        if (own && i + 1 == names.size()) {
            if (!S_ISDIR(st.st_mode)) {
                failure = "refused: " + (shown / name).string() + " is a link or not a folder";
                return false;
            }
            if (st.st_uid != 0) {
                failure = "refused: " + (shown / name).string() + " is not root's";
                return false;
            }
            return true;
        }
        std::string reason;
        bvFS::Descriptor next = bvFS::openRootOnlyFolderAt(folder.get(), shown.string(), name, false, reason);
        if (!next.valid()) {
            failure = "refused: " + reason;
            return false;
        }
        folder = std::move(next);
        shown /= name;
    }
    return true;
}

// Every folder the install uses, checked before anything is made or written.
bool checkFolders(const HelperLayout& layout, std::string& failure)
{
    const bvFS::Descriptor slash(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    std::string reason;
    if (!checkPath(slash.get(), "/", layout.root().relative_path(), false, reason)) {
        failure = "refused the install root " + layout.root().string() + ": " + reason;
        return false;
    }
    const bvFS::Descriptor root(::open(layout.root().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid()) return true;  // made by the install, with all below it
    struct Use
    {
        fs::path folder;
        bool own;
    };
    for (const Use& use : {Use{layout.helperFolder(), true}, Use{layout.dataFolder(), true},
                           Use{layout.unitFolder(), false}, Use{layout.cacheFolder(), true},
                           Use{layout.dropFolder(), true}}) {
        if (!checkPath(root.get(), layout.root(), belowRoot(layout, use.folder), use.own, failure)) return false;
    }
    return true;
}

// The drop folder: root's: users only pass through it to the folder of their own the helper makes
// in it, so no one can put anything where another user's files go.
bool makeDropFolder(const HelperLayout& layout, int root, std::string& failure)
{
    return openOwnFolder(layout, root, layout.cacheFolder(), 0755, failure).valid() &&
           openOwnFolder(layout, root, layout.dropFolder(), 0711, failure).valid();
}

// An update's installer, run as root, puts back and restarts the recorded
// client: only a program no one but root can change or swap is recorded.
bool recordClient(const HelperLayout& layout, int dataFolder, const fs::path& clientProgram, std::ostream& report,
                  std::string& failure)
{
    std::string reason;
    if (!bvFS::isRootOnlyFile(clientProgram, reason)) {
        report << "The client " << clientProgram.string() << " is not recorded for updates: " << reason << "."
               << std::endl;
        return true;
    }
    const fs::path record = layout.dataFolder() / bvVPN::HelperSettings::installedClientFileName();
    return writeInto(dataFolder, record, clientProgram.native() + "\n", 0644, failure);
}

// What serves the helper where systemd does not: the socket holder installed
// beside this tool, run by root (plain words: the layout's paths are plain).
// Root is told to run it, so it is named only while no one but root can change
// or swap it (a build tree of a user's is not); empty, with the reason, else.
std::string commandWithoutSystemd(const HelperLayout& layout, std::string& reason)
{
    const fs::path holder = fs::read_symlink("/proc/self/exe").parent_path() / kSocketHolderName;
    if (!bvFS::isRootOnlyFile(holder, reason)) return std::string();
    std::string command;
    for (const std::string& word : layout.startWithoutSystemd(holder))
        command += (command.empty() ? "" : " ") + word;
    return command;
}

bool tellSystemd(const HelperLayout& layout, std::ostream& report, std::string& failure)
{
    const std::string socket = HelperLayout::socketUnitName();
    std::string reason;
    const std::string command = commandWithoutSystemd(layout, reason);
    const std::string withoutSystemd =
        command.empty()
            ? "; no command to serve it without systemd is given: the socket holder beside this tool could be "
              "changed by others than root (" + reason + ")"
            : "; to serve it without systemd, run as root (it holds the socket, root's and " + layout.socketGroup() +
                  "'s with mode 0660, and starts the helper on it for each client, until it gets SIGTERM or " +
                  layout.stopFile().string() + " exists): " + command;
    if (!layout.isSystemRoot()) {
        report << "Installed below " << layout.root().string() << "; systemd was left alone" << withoutSystemd
               << std::endl;
        return true;
    }
    if (::sd_booted() <= 0) {
        report << "systemd is not running here: nothing was enabled or started. Where systemd runs,"
               << " enable the helper with: systemctl enable --now " << socket << withoutSystemd << std::endl;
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

bool settleRequestFor(const char* pkexecUid, const HelperLayout& layout, HelperInstallRequest& request,
                      std::string& failure)
{
    if (!pkexecUid || std::string(pkexecUid) == "0") return true;
    const std::string refused = std::string("refused: run through pkexec for the user ") + pkexecUid + ", it ";
    if (!layout.isSystemRoot() || layout.socketGroup() != kDefaultSocketGroup) {
        failure = refused + "installs only below / for the group " + kDefaultSocketGroup;
        return false;
    }
    struct Choice
    {
        fs::path& given;
        fs::path package;
        const char* what;
    };
    const Choice choices[] = {
        {request.helperProgram, HelperPackage::helperProgram(), "installs only the package's helper program"},
        {request.helperData, HelperPackage::helperData(), "installs only the package's install data"},
        {request.clientProgram, HelperPackage::client(), "records only the package's client"},
    };
    for (const Choice& choice : choices) {
        if (choice.given.empty()) choice.given = choice.package;
        // Compared as given: the package's paths are plain, and another spelling of
        // one could reach through a link of anyone's.
        if (choice.given.native() != choice.package.native()) {
            failure = refused + choice.what + " " + choice.package.string() + ", not " + choice.given.string();
            return false;
        }
    }
    request.refuseOlderHelper = true;

    // The package's own, but only while no one but root can change or swap it.
    std::string reason;
    if (!bvFS::isRootOnlyFile(request.helperProgram, reason)) {
        failure = refused + "installs only a helper program that is root's alone: " + reason;
        return false;
    }
    std::vector<std::string> data = HelperLayout::requiredDataFiles();
    for (const std::string& name : HelperLayout::optionalDataFiles()) {
        struct stat st {};
        if (::lstat((request.helperData / name).c_str(), &st) == 0 || errno != ENOENT) data.push_back(name);
    }
    for (const std::string& name : data) {
        if (!bvFS::isRootOnlyFile(request.helperData / name, reason)) {
            failure = refused + "installs only install data that are root's alone: " + reason;
            return false;
        }
    }
    return true;
}

bool installHelper(const HelperLayout& layout, const HelperInstallRequest& request, std::ostream& report,
                   std::string& failure)
{
    const fs::path& clientProgram = request.clientProgram;
    // One line of a path: the installer's parameter file takes it as it is.
    if (!clientProgram.empty() &&
        (!clientProgram.is_absolute() || clientProgram.native().find_first_of("|#\r\n") != std::string::npos)) {
        failure = "the client program must be an absolute path without '|', '#' or line breaks";
        return false;
    }
    // A helper without its version note would look outdated to every client start.
    const boost::optional<std::string> version = builtInHelperVersion(request.helperProgram);
    if (!version) {
        failure = request.helperProgram.string() + " is not a helper program that carries its version";
        return false;
    }
    for (const std::string& name : HelperLayout::requiredDataFiles()) {
        if (!fs::is_regular_file(request.helperData / name)) {
            failure = (request.helperData / name).string() + " is missing";
            return false;
        }
    }
    // Everything is checked before the group is made or a file written: a
    // refusal leaves nothing behind.
    if (!checkFolders(layout, failure)) return false;
    if (request.refuseOlderHelper) {
        const boost::optional<std::string> installed = builtInHelperVersion(layout.helperBinary());
        if (installed && compareVersions(*version, *installed) < 0) {
            failure = "refused: the helper " + *version + " is older than the installed helper " + *installed;
            return false;
        }
    }

    // Everything below is written through descriptors opened from this one:
    // no link along the way is followed, and no folder of anyone else's is used.
    std::string reason;
    const bvFS::Descriptor root = bvFS::openRootOnlyFolder(layout.root(), true, reason);
    if (!root.valid()) {
        failure = "refused the install root " + layout.root().string() + ": " + reason;
        return false;
    }
    const bvFS::Descriptor helperFolder = openOwnFolder(layout, root.get(), layout.helperFolder(), 0755, failure);
    if (!helperFolder.valid()) return false;
    const bvFS::Descriptor dataFolder = openOwnFolder(layout, root.get(), layout.dataFolder(), 0755, failure);
    if (!dataFolder.valid()) return false;
    const bvFS::Descriptor unitFolder = openCheckedFolder(layout, root.get(), layout.unitFolder(), failure);
    if (!unitFolder.valid()) return false;
    if (!ensureGroup(layout.socketGroup(), report, failure)) return false;

    if (!copyFile(request.helperProgram, helperFolder.get(), layout.helperBinary(), false, failure)) return false;
    std::vector<std::string> data = HelperLayout::requiredDataFiles();
    for (const std::string& name : HelperLayout::optionalDataFiles()) {
        if (fs::exists(request.helperData / name)) data.push_back(name);
    }
    for (const std::string& name : data) {
        if (!copyFile(request.helperData / name, dataFolder.get(), layout.dataFolder() / name,
                      HelperLayout::isSecretDataFile(name), failure))
            return false;
    }
    warnOfMissingServiceFiles(request.helperData, report);

    if (!clientProgram.empty() && !recordClient(layout, dataFolder.get(), clientProgram, report, failure))
        return false;
    if (!makeDropFolder(layout, root.get(), failure)) return false;

    if (!writeInto(unitFolder.get(), layout.serviceUnit(), layout.serviceUnitText(), 0644, failure) ||
        !writeInto(unitFolder.get(), layout.socketUnit(), layout.socketUnitText(), 0644, failure))
        return false;
    report << "Installed the helper " << *version << " as " << layout.helperBinary().string() << "." << std::endl;
    return tellSystemd(layout, report, failure);
}

}  // namespace bvAPP
