#pragma once

#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

namespace bvVPN {

// What client.up saved before it replaced the resolver file: "resolv.conf.<device>"
// in the state folder, whose first line names the tunnel's device and the file
// the copy was taken from ("brevanto-vpn-backup <device> <st_dev> <st_ino>", the
// file /etc/resolv.conf led to, through a link if it is one), then the copy.
struct DNSBackup
{
    std::string device;
    unsigned long long fileDevice = 0;
    unsigned long long fileInode = 0;
    std::string saved;

    // The note's contents as client.up writes them; none without a valid first line.
    static boost::optional<DNSBackup> parse(const std::string& note);
};

// Puts back the resolver configuration client.up replaced, once OpenVPN has ended
// without running client.down (killed, crashed). A copy is written back only when
// its tunnel is gone (no device of its name in this network namespace) and only
// into the file it was taken from: `resolvConf` must still lead to the same file.
// That file is written in place (a linked or mounted resolv.conf stays what it
// is) and the copy removed. A copy whose tunnel is up is left for its own
// client.down; one taken from another file than the one this process sees
// (another mount namespace's, or one a program has since replaced) is logged and
// kept: it may be another view's only copy, and client.up replaces it when its
// device next comes up. Per-link settings of systemd-resolved need nothing: they
// go with the tunnel device. True when a copy was restored.
bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf);

}  // namespace bvVPN
