/*
 * Tests for bvOVPN::Options. toArgumentList returns the OpenVPN command line in a fixed order.
 * When a config file is set, it also writes that file: the template text, the cipher text, a ca
 * line, exit and script lines, and one connection block per remote. The tests check the exact
 * arguments, which settings reach only the file, how paths are quoted, that the file gets mode
 * 0600, and that a symlink at the config path is replaced rather than followed. Each test uses its
 * own temporary directory.
 */
#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "openvpn/bvOVPNOptions.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using bvNET::Endpoint;
using bvNET::IPv4Address;
namespace IPProtocol = bvNET::IPProtocol;

// Two remotes that differ in address, port and protocol, so each connection block can be told
// apart in the output.
const Endpoint kUdp(IPv4Address(192, 0, 2, 10), 443, IPProtocol::UDP);
const Endpoint kTcp(IPv4Address(198, 51, 100, 7), 1194, IPProtocol::TCP);

// The options the connect task gives OpenVPN, with the files in `dir`.
bvOVPN::Options connectTaskOptions(const bvTest::TempDir& dir, unsigned short port)
{
    bvOVPN::Options o;
    o.setCWD(dir.path());
    o.setTemplateConfigFile(dir / "template.ovpn");
    o.setConfigFile(dir / "client.ovpn");
    o.setcipherConfigFile(dir / "cipher.ovpn");
    o.setPluginDir("/usr/sbin");
    o.setUpScriptFile("client.up");
    o.setDownScriptFile("client.down");
    o.setManagement(Endpoint(IPv4Address::LocalHost, port, IPProtocol::TCP));
    o.setManagementClient(true);
    o.setManagementQueryPassword(true);
    o.setSingleSession(true);
    // Hand-window and the script names reach only the file. The connect-retry values appear only
    // in TCP connection blocks, and the ping values appear only on the command line.
    o.setHandshakeWindow(15);
    o.setPing(10);
    o.setPingRestart(15);
    o.setConnectRetry(3);
    o.setConnectTimeout(12);
    o.setConnectRetryMax(2);
    return o;
}

// The expected file tail for kUdp then kTcp. The down line comes before the up line, and the
// blocks follow the remote order. The UDP block gets explicit-exit-notify; the TCP block says
// "tcp-client" and carries the three retry values.
const char* const kScriptAndBlocks =
    "hand-window 15\n"
    "script-security 2\n"
    "down \"client.down\"\n"
    "up \"client.up\"\n"
    "\n<connection>\n"
    "remote 192.0.2.10\n"
    "port 443\n"
    "proto udp\n"
    "explicit-exit-notify\n"
    "</connection>\n"
    "\n<connection>\n"
    "remote 198.51.100.7\n"
    "port 1194\n"
    "proto tcp-client\n"
    "connect-retry 3\n"
    "connect-timeout 12\n"
    "connect-retry-max 2\n"
    "</connection>\n";

TEST(OptionsTest, DefaultOptionsGiveNoArgumentsAndWriteNothing)
{
    bvTest::TempDir dir;
    bvOVPN::Options o;
    // With no config file set nothing is written. A ping of -1 stands for unset.
    EXPECT_TRUE(o.toArgumentList().empty());
    EXPECT_TRUE(boost::filesystem::is_empty(dir.path()));
    EXPECT_EQ(o.management(), Endpoint());
    EXPECT_EQ(o.ping(), -1);
}

TEST(OptionsTest, ConnectTaskArgumentListIsExact)
{
    bvTest::TempDir dir;
    bvOVPN::Options o = connectTaskOptions(dir, 40123);
    o.addRemotes({kUdp, kTcp});
    // Template, cipher, scripts, hand-window and retry settings are absent here because they go
    // into client.ovpn instead.
    const std::vector<std::string> expected = {
        "--cd", dir.path().native(), "--config", (dir / "client.ovpn").native(),
        "--management", "127.0.0.1", "40123", "--management-query-passwords",
        "--management-client", "--single-session", "--ping", "10", "--ping-restart", "15"};
    EXPECT_EQ(o.toArgumentList(), expected);
}

TEST(OptionsTest, OptionalArgumentsKeepTheirOrderWhateverTheSetterOrder)
{
    bvOVPN::Options o;
    o.setPingExit(30);
    o.setPingRestart(20);
    o.setPing(5);
    o.setSingleSession(true);
    o.setManagementClient(true);
    o.setManagementQueryPassword(true);
    o.setManagement(Endpoint(IPv4Address::LocalHost, 5000, IPProtocol::TCP));
    o.setPIDFile("/run/x.pid");
    o.setLogFile("/var/log/x.log");
    // The arguments come out as log, writepid, management, the two management flags,
    // single-session, then the three ping settings, whatever order the setters ran in.
    const std::vector<std::string> expected = {
        "--log", "/var/log/x.log", "--writepid", "/run/x.pid", "--management", "127.0.0.1", "5000",
        "--management-query-passwords", "--management-client", "--single-session",
        "--ping", "5", "--ping-restart", "20", "--ping-exit", "30"};
    EXPECT_EQ(o.toArgumentList(), expected);

    // Port 0 drops the management arguments entirely.
    o.setManagement(Endpoint(IPv4Address::LocalHost, 0, IPProtocol::TCP));
    const std::vector<std::string> args = o.toArgumentList();
    EXPECT_EQ(std::find(args.begin(), args.end(), "--management"), args.end());
}

TEST(OptionsTest, AManagementSocketIsNamedInTheConfigurationOnly)
{
    bvTest::TempDir dir;
    bvOVPN::Options o;
    o.setConfigFile(dir / "client.ovpn");
    o.setManagement(Endpoint(IPv4Address::LocalHost, 5000, IPProtocol::TCP));
    // The path contains a quote. In the management line it must come out escaped with a backslash.
    o.setManagementSocket("/var/cache/x/conn\"ection/management");
    o.setManagementClient(true);
    o.setUpScriptFile("client.up");
    o.addRemotes({kUdp});
    // Nothing of it on the command line, which every user can read.
    const std::vector<std::string> expected = {"--config", (dir / "client.ovpn").native(), "--management-client"};
    EXPECT_EQ(o.toArgumentList(), expected);
    // With no template or cipher file, the file starts with the newline and the ca line. The
    // socket is written as a quoted, escaped path followed by "unix".
    EXPECT_EQ(bvTest::readFile(dir / "client.ovpn"),
              "\nca ca.crt\n"
              "script-security 2\n"
              "up \"client.up\"\n"
              "management \"/var/cache/x/conn\\\"ection/management\" unix\n"
              "\n<connection>\nremote 192.0.2.10\nport 443\nproto udp\nexplicit-exit-notify\n</connection>\n");
}

TEST(OptionsTest, HasUDPRemoteLooksAtEveryRemote)
{
    struct Row
    {
        const char* name;
        std::vector<Endpoint> remotes;
        bool expected;
    };
    // The expected result depends on any remote being UDP, wherever it stands in the list.
    const Row rows[] = {
        {"no remotes", {}, false},
        {"only TCP", {kTcp, kTcp}, false},
        {"UDP last", {kTcp, kUdp}, true},
        {"UDP first", {kUdp, kTcp}, true},
    };
    for (const Row& row : rows) {
        bvOVPN::Options o;
        o.addRemotes(row.remotes);
        EXPECT_EQ(o.hasUDPRemote(), row.expected) << row.name;
    }
}

TEST(OptionsTest, ConfigurationForUdpThenTcpMatchesByteForByte)
{
    bvTest::TempDir dir;
    // The template has no final line feed, yet the expected text still puts "\n" before the ca
    // line, so the template's last line is never joined to it.
    bvTest::writeFile(dir / "template.ovpn", "client\ndev tun\nverb 3");  // no final line feed
    bvOVPN::Options o = connectTaskOptions(dir, 40123);
    o.addRemotes({kUdp, kTcp});
    // Called only so that it writes client.ovpn; the argument list is discarded.
    o.toArgumentList();
    EXPECT_EQ(bvTest::readFile(dir / "client.ovpn"),
              std::string("client\ndev tun\nverb 3") + "\nca ca.crt\n" + kScriptAndBlocks);

    struct stat st {};
    ASSERT_EQ(::lstat((dir / "client.ovpn").c_str(), &st), 0);
    // Only the permission bits are compared, and they must be exactly owner read and write.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(OptionsTest, CipherContentComesBeforeItsOwnCaLine)
{
    struct Case
    {
        const char* cipher;
        const char* expectedStart;
    };
    // Cipher text goes first and switches the ca line to cipherca.crt. An empty cipher file gives
    // no text but still switches the ca line.
    const Case cases[] = {
        {"cipher AES-256-CBC\nauth SHA256\n", "cipher AES-256-CBC\nauth SHA256\n\nca cipherca.crt\n"},
        {"", "\nca cipherca.crt\n"},  // an empty cipher file still counts as one
    };
    for (const Case& c : cases) {
        bvTest::TempDir dir;
        bvTest::writeFile(dir / "cipher.ovpn", c.cipher);
        // The management port does not matter here; only the written file is checked.
        bvOVPN::Options o = connectTaskOptions(dir, 1);  // no template: only the added text
        o.addRemotes({kUdp, kTcp});
        o.toArgumentList();
        EXPECT_EQ(bvTest::readFile(dir / "client.ovpn"), std::string(c.expectedStart) + kScriptAndBlocks)
            << "cipher file: " << c.cipher;
    }
}

TEST(OptionsTest, RemotesAndScriptsShapeTheAddedText)
{
    bvTest::TempDir dir;
    bvOVPN::Options o;
    o.setConfigFile(dir / "c.ovpn");
    o.setUpScriptFile("/opt/a \"b\" & c.up");
    // The retry setting leaves no trace below, because only TCP blocks carry it and the remote
    // ends up UDP.
    o.setConnectRetry(3);
    o.addRemotes({kTcp});
    o.addRemotes({kUdp});  // replaces the list
    o.toArgumentList();
    EXPECT_EQ(bvTest::readFile(dir / "c.ovpn"),
              "\nca ca.crt\n"
              "script-security 2\n"
              "up \"/opt/a &\"b&\" && c.up\"\n"
              "\n<connection>\nremote 192.0.2.10\nport 443\nproto udp\nexplicit-exit-notify\n</connection>\n");

    // With no remotes no connection block is written. tls-exit goes after the ca line and before
    // script-security.
    o.clearRemotes();
    o.setTLSExit(true);
    o.toArgumentList();
    EXPECT_EQ(bvTest::readFile(dir / "c.ovpn"),
              "\nca ca.crt\ntls-exit\nscript-security 2\nup \"/opt/a &\"b&\" && c.up\"\n");
}

TEST(OptionsTest, ConfigurationIsWrittenThroughALinkNeverFollowed)
{
    bvTest::TempDir dir;
    bvTest::writeFile(dir / "victim", "keep");
    boost::filesystem::create_symlink(dir / "victim", dir / "c.ovpn");
    bvOVPN::Options o;
    o.setConfigFile(dir / "c.ovpn");
    o.toArgumentList();
    // The target of the link keeps its text, and the config path becomes a regular file holding
    // the new configuration.
    EXPECT_EQ(bvTest::readFile(dir / "victim"), "keep");
    EXPECT_FALSE(boost::filesystem::is_symlink(dir / "c.ovpn"));
    EXPECT_EQ(bvTest::readFile(dir / "c.ovpn"), "\nca ca.crt\n");
}

}  // namespace
