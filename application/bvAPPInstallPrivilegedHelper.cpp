/*
 * Installs or updates the privileged helper as root, leaving an installed one alone when it is
 * current and intact. installPrivilegedHelper goes to installTool. When a service unit is already
 * there, installTool reads the installed version from the helper's note and lets
 * isInstalledAndCurrent decide. Otherwise, or when that check fails, blessHelperWithLabel runs the
 * install tool through an InstallToolRunner and then checks version and intactness again, so a
 * tool that exits with 0 but leaves a wrong helper still fails. rootInstallToolRunner runs the
 * tool directly when the process is root, else through pkexec. It catches pkexec's error output in
 * an in-memory file to classify how the run ended and passes that output on to this process's
 * error output.
 */
#include "application/bvAPPInstallPrivilegedHelper.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include <boost/filesystem/operations.hpp>
#include <boost/optional.hpp>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperPackage.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "components/ipc/bvIPCProcess.h"

#if !defined(BV_BUILT_HELPER) || !defined(BV_BUILT_INSTALL_TOOL) || !defined(BV_HELPER_SOURCE_DATA)
#error "the build names the helper, its install data and the install tool"
#endif

namespace bvAPP {

namespace fs = boost::filesystem;

namespace {

// An absolute path, so PATH does not choose which program asks for the rights.
const char* const kPkexec = "/usr/bin/pkexec";
// More than pkexec and the tool ever say; the rest is not kept.
const std::size_t kErrorOutputLimit = 1 << 20;

// Reads back what a child wrote to the file `fd`, closes it and writes it on
// to this process's own error output, where it went before it was kept.
std::string passOnErrorOutput(int fd)
{
    std::string said;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    // The child shares this descriptor's offset and its writes leave it at the end, hence the
    // rewind just before; reading stops at end of file, on error, or at the limit.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || said.size() >= kErrorOutputLimit) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Passes the text on to descriptor 2 so the user still sees pkexec's words; a failed write
    // drops the rest, but the whole text is returned for classification.
    for (std::size_t written = 0; written < said.size();) {
        const ssize_t n = ::write(2, said.data() + written, said.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    return said;
}

std::string printable(const boost::optional<std::string>& version)
{
    return version ? *version : "null";
}

// Whether what is installed can stay: the client's version, ours and intact.
bool isInstalledAndCurrent(const HelperLayout& layout, const std::string& currentVersion,
                           const boost::optional<std::string>& installedVersion)
{
    // An empty currentVersion skips the version test and leaves intactness alone to decide.
    // Otherwise a missing note or any other version means replacing, and "3.9.0665" counts as
    // equal to "3.9.665".
    if (!currentVersion.empty() && (!installedVersion || compareVersions(currentVersion, *installedVersion) != 0))
        return false;
    std::string reason;
    if (!layout.isInstalledIntact(reason)) {
        BV_LOG_INFO(getLogger(), "The installed helper is replaced: " << reason);
        return false;
    }
    return true;
}

// Option and value pairs; --client is added only when a client path was recorded, since an empty
// path means none.
std::vector<std::string> toolArguments(const PrivilegedHelperSettings& settings)
{
    std::vector<std::string> arguments{"--root", settings.root.string(), "--group", settings.socketGroup, "--helper",
                                       settings.helperProgram.string(), "--data", settings.helperData.string()};
    if (!settings.clientProgram.empty()) {
        arguments.push_back("--client");
        arguments.push_back(settings.clientProgram.string());
    }
    return arguments;
}

// Copies the helper into place as root, then makes sure the result is what this
// client needs: a tool that ended well but left no current helper is a failure.
bool blessHelperWithLabel(const HelperLayout& layout, const PrivilegedHelperSettings& settings,
                          const InstallToolRunner& runner, std::string& failure)
{
    // The runner fills failure itself when it returns false.
    if (!runner(settings.installTool, toolArguments(settings), failure)) return false;
    const boost::optional<std::string> installed = builtInHelperVersion(layout.helperBinary());
    if (!settings.currentVersion.empty() &&
        (!installed || compareVersions(settings.currentVersion, *installed) != 0)) {
        failure = "the installed helper is of version " + printable(installed) + ", not " + settings.currentVersion;
        return false;
    }
    // When this last check fails, isInstalledIntact's reason becomes the failure text.
    return layout.isInstalledIntact(failure);
}

bool installTool(const PrivilegedHelperSettings& settings, const InstallToolRunner& runner)
{
    std::string failure;
    try {
        // Filesystem calls here and below may throw; the catch turns any std::exception into the
        // failure text that is logged.
        const HelperLayout layout(settings.root, settings.socketGroup);
        // The service unit marks an earlier install; without it the tool runs with no version
        // check first.
        if (fs::exists(layout.serviceUnit())) {
            BV_LOG_INFO(getLogger(), "A privileged helper is already installed. Checking if it needs to be updated.");
            const boost::optional<std::string> installed = builtInHelperVersion(layout.helperBinary());
            BV_LOG_INFO(getLogger(), "Installed version: " << printable(installed)
                                                           << ", Current version: "
                                                           << (settings.currentVersion.empty() ? "null" : settings.currentVersion));
            if (isInstalledAndCurrent(layout, settings.currentVersion, installed)) {
                BV_LOG_INFO(getLogger(), "Privileged helper already installed and up-to-date.");
                return true;
            }
        }
        if (blessHelperWithLabel(layout, settings, runner, failure)) {
            BV_LOG_INFO(getLogger(), "Privileged helper tool installed successfully.");
            return true;
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Reached both when the install failed and after an exception.
    BV_LOG_ERROR(getLogger(), "Failed to install privileged helper: " << (failure.empty() ? "null" : failure));
    return false;
}

}  // namespace

PrivilegedHelperSettings PrivilegedHelperSettings::packaged()
{
    PrivilegedHelperSettings settings;
    settings.socketGroup = kDefaultSocketGroup;
    settings.helperProgram = HelperPackage::helperProgram();
    settings.helperData = HelperPackage::helperData();
    settings.installTool = HelperPackage::installTool();
    settings.clientProgram = HelperPackage::client();
    settings.currentVersion = versionString();
    return settings;
}

PrivilegedHelperSettings PrivilegedHelperSettings::defaults()
{
    boost::system::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // An installed client has no build tree to take the helper from.
    PrivilegedHelperSettings settings = packaged();
    settings.clientProgram = error ? fs::path() : recordableClient(self);
    // Only the installed client itself takes the package's paths. Any other program, or an
    // unreadable /proc/self/exe, takes the build tree's helper, data and tool from the build's
    // macros.
    if (!error && self == HelperPackage::client()) return settings;
    settings.helperProgram = BV_BUILT_HELPER;
    settings.helperData = BV_HELPER_SOURCE_DATA;
    settings.installTool = BV_BUILT_INSTALL_TOOL;
    return settings;
}

fs::path recordableClient(const fs::path& program)
{
    // A path the installer's parameter file could not carry is not recorded,
    // nor one a user could change: root's installer restarts what it names.
    std::string reason = "its path has '|', '#' or a line break";
    // The preset reason covers the character test; when the root-only test fails, the reason
    // logged is whatever bvFS::isRootOnlyFile left in it.
    if (program.native().find_first_of("|#\r\n") == std::string::npos && bvFS::isRootOnlyFile(program, reason))
        return program;
    BV_LOG_INFO(getLogger(), "An update could not restart this client: " << reason);
    return fs::path();
}

InstallToolRunner rootInstallToolRunner(std::function<void(PkexecOutcome)> pkexecEnded)
{
    return [pkexecEnded](const fs::path& tool, const std::vector<std::string>& arguments, std::string& failure) {
        // Decided on each call of the runner, not when it is made.
        const bool direct = ::geteuid() == 0;
        const fs::path program = direct ? tool : fs::path(kPkexec);
        if (!fs::is_regular_file(program)) {
            failure = program.string() + " is missing";
            return false;
        }
        // Asked for a program that is not there, pkexec only says so in words of
        // its own on the terminal: nobody is asked for what cannot run.
        if (!direct && !fs::is_regular_file(tool)) {
            // The listener hears ToolMissing even though pkexec never ran.
            if (pkexecEnded) pkexecEnded(PkexecOutcome::ToolMissing);
            failure = tool.string() + " is missing";
            return false;
        }
        bvIPC::ArgumentList list;
        // Through pkexec, the tool's path becomes pkexec's first argument, followed by the tool's
        // own arguments.
        if (!direct) list.push_back(tool.string());
        list.insert(list.end(), arguments.begin(), arguments.end());
        bvIPC::Process process(program, list);
        if (direct) {
            const int status = process.run();
            if (status != 0) failure = tool.string() + " ended with status " + std::to_string(status);
            return status == 0;
        }
        // pkexec gives one status for a refusal and for finding nobody to ask:
        // its words tell them apart.
        const int errors = ::memfd_create("pkexec-errors", MFD_CLOEXEC);
        if (errors >= 0) process.setStandardError(errors);
        const int status = process.run();
        const std::string said = errors >= 0 ? passOnErrorOutput(errors) : std::string();
        const PkexecOutcome outcome = pkexecOutcome(status, said);
        // The listener hears every outcome through pkexec, success included.
        if (pkexecEnded) pkexecEnded(outcome);
        switch (outcome) {
        case PkexecOutcome::Ran:
            // The tool ran but ended badly: its status goes into the failure text.
            if (status == 0) return true;
            failure = tool.string() + " ended with status " + std::to_string(status);
            break;
        case PkexecOutcome::Dismissed:
            failure = "the request for administrator rights was dismissed";
            break;
        case PkexecOutcome::NotAuthorised:
            failure = "administrator rights were not granted (or " + tool.string() + " could not be started)";
            break;
        case PkexecOutcome::NoAdministratorAsked:
            failure = "no administrator could be asked for the rights (pkexec: " + noAdministratorReason(said) + ")";
            break;
        case PkexecOutcome::ToolMissing:
            failure = tool.string() + " is missing";
            break;
        }
        return false;
    };
}

bool installPrivilegedHelper()
{
    // The default settings with the pkexec runner and no listener.
    return installPrivilegedHelper(PrivilegedHelperSettings::defaults(), rootInstallToolRunner());
}

bool installPrivilegedHelper(const PrivilegedHelperSettings& settings, const InstallToolRunner& runner)
{
    const bool installed = installTool(settings, runner);
    // Logged besides the more detailed failure that installTool logs.
    if (!installed) BV_LOG_ERROR(getLogger(), "Privileged helper tool could not be installed.");
    return installed;
}

}  // namespace bvAPP
