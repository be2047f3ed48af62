#pragma once

// The installed OpenVPN as the judge of the cipher lines the helper merges.

#include <cstdio>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "openvpn/bvOVPNOptions.h"
#include "tests/support/bvTestTempDir.h"

namespace bvVPNCipherTest {

// What `/usr/sbin/openvpn <arguments>` prints, stdout and stderr; the run is
// bounded by timeout(1).
inline std::string openVPNSays(const std::string& arguments)
{
    std::string out;
    FILE* pipe = ::popen(("timeout 30 /usr/sbin/openvpn " + arguments + " </dev/null 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// A static key as `openvpn --genkey secret` writes it.
inline void writeStaticKey(const boost::filesystem::path& path)
{
    bvTest::writeFile(path,
                      "#\n# 2048 bit OpenVPN static key\n#\n-----BEGIN OpenVPN Static key V1-----\n"
                      "0123456789abcdef0123456789abcdef\n0123456789abcdef0123456789abcdef\n"
                      "-----END OpenVPN Static key V1-----\n");
}

// Runs the installed OpenVPN on the configuration the helper writes around
// `cipherLines` (the shipped template, the lines as they are, the CA line and
// one UDP connection block to loopback), in `folder`, where key files are looked
// up. The CA file written there is empty, which ends the run when OpenVPN loads
// it: after it has read every option, checked the files they name and set up
// the TLS suites and versions, and before it opens a device (--dev null) or
// sends a packet. Returns what OpenVPN printed.
inline std::string openVPNRunsWith(const boost::filesystem::path& folder, const std::string& cipherLines)
{
    bvTest::writeFile(folder / "cipher-lines.ovpn", cipherLines);
    bvTest::writeFile(folder / "cipherca.crt", "");
    bvTest::writeFile(folder / "credentials", "user\npassword\n");
    boost::filesystem::permissions(folder / "credentials", boost::filesystem::owner_read | boost::filesystem::owner_write);
    bvOVPN::Options options;
    options.setCWD(folder);
    options.setTemplateConfigFile(boost::filesystem::path(BV_HELPER_RESOURCES) / "client.ovpn");
    options.setConfigFile(folder / "client.ovpn");
    options.setcipherConfigFile(folder / "cipher-lines.ovpn");
    options.addRemotes({bvNET::Endpoint(bvNET::IPv4Address::fromString("127.0.0.1"), 1194, bvNET::IPProtocol::UDP)});
    std::string arguments;
    for (const std::string& argument : options.toArgumentList()) arguments += "'" + argument + "' ";
    return openVPNSays(arguments + "--dev null --auth-user-pass '" + (folder / "credentials").native() + "'");
}

// Whether OpenVPN got as far as the CA file with those lines.
inline bool openVPNTakes(const std::string& said)
{
    return said.find("Cannot load CA certificate file cipherca.crt") != std::string::npos;
}

}  // namespace bvVPNCipherTest
