#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// The name of the system-wide lock the VPN service holds for as long as it exists.
inline constexpr const char* kMutexName = "DaemonNamedMutex";

// What the helper runs and reads as root. These come from the helper's own
// root-owned install data and settings, never from a path a client sent.
struct HelperSettings
{
    // The OpenVPN executable; it must be root-owned and not writable by group or others.
    boost::filesystem::path openVPNBinary;
    // The install data: the template "client.ovpn", "ca.crt" (or "cipherca.crt"
    // with a cipher configuration), "client.up", "client.down" and any tls-auth key.
    // OpenVPN runs with this folder as its working folder.
    boost::filesystem::path dataFolder;
    // Root-only (0700) folder for the per-connection configuration.
    boost::filesystem::path connectionFolder;
    // Where each user's client leaves "cipher.ovpn", in a folder of the user's own.
    boost::filesystem::path dropFolder;
    // PEM file with the Ed25519 public key update installers are signed with;
    // empty or missing: no installer is ever started.
    boost::filesystem::path updatePublicKey;
    // Root-only folder an installer is copied into before it is checked and run.
    boost::filesystem::path updateStagingFolder;
    // Root-only folder of the record of the processes given up on while they
    // worked for a member, which every life of the helper counts.
    boost::filesystem::path memberChildrenFolder;
    // The daemon lock is "<mutexName>.lock" in this root-only folder.
    boost::filesystem::path lockFolder = "/run/brevanto-vpn";
    std::string mutexName = kMutexName;
    // How long OpenVPN may take to reach the management connection.
    unsigned int managementConnectLimitMs = 30000;
    // How long a whole connection attempt may take, management connection or not;
    // past it OpenVPN is stopped and the attempt fails. A tunnel that was up and
    // reconnects gets as long to come back before OpenVPN is ended.
    unsigned int attemptLimitMs = 90000;
    // How long stop and cancel wait for OpenVPN to leave by itself before it is sent
    // SIGTERM, and again before SIGKILL.
    unsigned int stopLimitMs = 10000;
    // The folder where client.up keeps the resolv.conf it replaced and notes the
    // routes OpenVPN adds, and the resolver file.
    boost::filesystem::path dnsStateFolder = "/run/brevanto-vpn";
    boost::filesystem::path resolvConf = "/etc/resolv.conf";

    // /usr/sbin/openvpn, the installed data folder, and the folders below the
    // system cache folder of the process default application information
    // ("connection", "client", "update", "member-children"; the key
    // "update-key.pem" in the data folder; /var/cache/com.brevanto.bv0212 when
    // there is no default yet).
    static HelperSettings defaults();

    static const char* templateFileName() { return "client.ovpn"; }
    // In the data folder: the client program the helper was installed for (one
    // line, its absolute path), which an update's installer puts back and restarts.
    static const char* installedClientFileName() { return "installed-client"; }
    static const char* cipherFileName() { return "cipher.ovpn"; }
    static const char* upScriptName() { return "client.up"; }
    static const char* downScriptName() { return "client.down"; }
    // The management socket, in the root-only connection folder.
    static const char* managementSocketName() { return "management"; }
};

}  // namespace bvVPN
