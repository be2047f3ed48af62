#pragma once

#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

namespace bvVPN {

// What client.up saved before it replaced the resolver file: "resolv.conf.<device>"
// in the state folder, whose first line names the tunnel's device, the file the
// copy was taken from and what client.up wrote into it ("brevanto-vpn-backup
// <device> <st_dev> <st_ino> <sha256>": the file /etc/resolv.conf led to, through
// a link if it is one, and the SHA-256 of those bytes in lower-case hexadecimal),
// then the copy. A copy of the version before has no digest. The numbers are as
// stat prints them (no leading zero), the fields separated by single spaces.
struct DNSBackup
{
    std::string device;
    unsigned long long fileDevice = 0;
    unsigned long long fileInode = 0;
    std::string writtenDigest;  // "" in a copy of the version before
    std::string saved;

    // The note's contents as client.up writes them; none without a valid first line.
    static boost::optional<DNSBackup> parse(const std::string& note);
};

// Puts back the resolver configuration client.up replaced, once OpenVPN has ended
// without running client.down (killed, crashed). Each copy is locked, read whole
// and checked before anything is opened for writing; one client.down or client.up
// holds locked is left to it. A copy is written back only when its tunnel is gone
// (no device of its name in this network namespace), only into the file it was
// taken from (`resolvConf` must still lead to the same file: another one holding
// the same bytes may be another view's), and only while that file holds exactly
// what client.up wrote there. Both are checked on a descriptor opened for
// reading; the copy is then written in place (a linked or mounted resolv.conf
// stays what it is) through that same file, and removed. A copy of a file
// replaced since (whose inode number the file system may have handed out again)
// or written over is stale, as client.down judges it: the file holds newer
// settings, which stay, and the copy is removed. A copy whose tunnel is up is
// left for its own client.down; one not in the form client.up writes (the
// earliest form, without its first line, only that tunnel's client.down puts
// back), or that could not be written, is logged and kept. Per-link settings of
// systemd-resolved need nothing: they go with the tunnel device. True when a
// copy was restored.
bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf);

}  // namespace bvVPN
