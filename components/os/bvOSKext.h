#pragma once

#include <boost/filesystem/path.hpp>

namespace bvOS {

// The modprobe the driver control runs, by absolute path and never through a shell.
inline constexpr const char* kModprobePath = "/usr/sbin/modprobe";

// Controls one tunnel-driver kernel module. The path names the module: its file
// name without extension is the module name ("tun" for ".../tun.ko" or
// ".../tun"). The module counts as loaded when /sys/module/<name> exists, and for
// "tun" also when /dev/net/tun exists (a driver built into the kernel). Loading and
// unloading run modprobe with an argument vector.
class Kext
{
public:
    // Makes root the owner of the path when it exists and is not root's.
    explicit Kext(const boost::filesystem::path& path);
    // The same, running the modprobe given (an absolute path) instead of kModprobePath.
    Kext(const boost::filesystem::path& path, const boost::filesystem::path& modprobe);

    const boost::filesystem::path& path() const { return m_path; }

    // Loads the module unless it is loaded: error -1 when the path does not exist,
    // -2 when modprobe fails.
    bool load(int& error);
    bool isLoaded() const;
    // Unloads the module if it is loaded; error holds modprobe's raw wait status.
    bool unload(int& error);

private:
    boost::filesystem::path m_path;
    boost::filesystem::path m_modprobe;
};

}  // namespace bvOS
