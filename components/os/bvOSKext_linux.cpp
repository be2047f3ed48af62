/*
 * Manages a Linux kernel module named by a file path, loading and unloading it through modprobe,
 * which runs as a separate process without a shell. When the file exists, the constructor first
 * makes root its owner. load and unload then check isLoaded, which looks under /sys/module, before
 * they run modprobe with the path's stem as the module name. Results are logged through the os
 * logger and reported in the int out-parameter.
 */
#include "components/os/bvOSKext.h"

#include <sys/wait.h>

#include <boost/filesystem/operations.hpp>

#include "components/filesystem/bvFSPrivileges.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/os/bvOSLogging.h"

namespace bvOS {

namespace {

// Returns 0 when the path is already owned by root or has been made so, and otherwise the error
// from the privilege call. The constructor ignores the result.
int ensureRootOwnership(const boost::filesystem::path& path)
{
    BV_LOG_INFO(getLogger(), "Checking owner of file " << path.native() << ".");
    int error = 0;
    const bool owned = bvFS::Privileges::isOwnedByRoot(path, error);
    if (error != 0) {
        BV_LOG_ERROR(getLogger(), "Could not get the path's owner (" << error << ").");
        return error;
    }
    if (!owned) {
        error = bvFS::Privileges::setOwnerAsRoot(path);
        if (error != 0) BV_LOG_ERROR(getLogger(), "Could not set the owner to 'root' (" << error << ").");
    }
    return error;
}

// The module name stands where a bundle identifier stood: the file name without
// its extension.
std::string getBundleId(const boost::filesystem::path& path)
{
    // stem() drops the last extension, so "/lib/tun.ko" gives "tun" and "tun" stays "tun". "." and
    // ".." are rejected because /sys/module/. and /sys/module/.. always exist.
    const std::string id = path.stem().native();
    if (id.empty() || id == "." || id == "..") {
        BV_LOG_ERROR(getLogger(), "Unable to retrieve bundle ID.");
        return std::string();
    }
    return id;
}

// Runs modprobe with the given arguments; the raw wait status, or -1 when it
// could not be started.
int runModprobe(const boost::filesystem::path& program, const bvIPC::ArgumentList& arguments)
{
    bvIPC::Process modprobe(program, arguments);
    // An empty executable path is treated as a program that cannot be started, so nothing is
    // launched.
    if (modprobe.executablePath().empty()) return -1;
    modprobe.launch();
    if (modprobe.id() == bvIPC::Process::kInvalidId) return -1;
    modprobe.wait();
    // The raw status: an exit code of 128 or more is not a signal.
    return modprobe.waitStatus();
}

}  // namespace

Kext::Kext(const boost::filesystem::path& path) : Kext(path, kModprobePath) {}

Kext::Kext(const boost::filesystem::path& path, const boost::filesystem::path& modprobe)
    : m_path(path), m_modprobe(modprobe)
{
    if (boost::filesystem::exists(m_path)) ensureRootOwnership(m_path);
}

bool Kext::load(int& error)
{
    error = 0;
    if (!boost::filesystem::exists(m_path)) {
        BV_LOG_ERROR(getLogger(), m_path.native() << " not found.");
        error = -1;
        return false;
    }
    if (isLoaded()) {
        BV_LOG_WARN(getLogger(), "The kext is already loaded.");
        return true;
    }
    // "--" ends option parsing, so a module name that begins with '-' cannot be read as a modprobe
    // option.
    const int result = runModprobe(m_modprobe, {"--", getBundleId(m_path)});
    if (result != 0) {
        BV_LOG_ERROR(getLogger(), "Cannot load " << m_path.native() << " (" << result << ").");
        // The raw status is only logged; the caller sees -2.
        error = -2;
        return false;
    }
    BV_LOG_INFO(getLogger(), "The kext was successfully loaded.");
    return true;
}

bool Kext::isLoaded() const
{
    if (!boost::filesystem::exists(m_path)) return false;
    const std::string id = getBundleId(m_path);
    if (id.empty()) return false;
    boost::system::error_code ec;
    if (boost::filesystem::exists(boost::filesystem::path("/sys/module") / id, ec)) return true;
    // For tun, the device node also counts, which covers a driver built into the kernel. The
    // error_code overloads keep filesystem errors from throwing.
    return id == "tun" && boost::filesystem::exists("/dev/net/tun", ec);
}

bool Kext::unload(int& error)
{
    error = 0;
    // Unloading a module that is not loaded counts as success, with error 0.
    if (!isLoaded()) {
        BV_LOG_WARN(getLogger(), "The kext is not currently loaded.");
        return true;
    }
    error = runModprobe(m_modprobe, {"-r", "--", getBundleId(m_path)});
    if (error != 0) {
        BV_LOG_ERROR(getLogger(), "The kext could not be unloaded (" << error << ").");
        return false;
    }
    BV_LOG_INFO(getLogger(), "The kext was successfully unloaded.");
    return true;
}

}  // namespace bvOS
