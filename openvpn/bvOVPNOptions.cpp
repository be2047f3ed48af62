/*
 * Builds the two inputs an OpenVPN run is started with from settings held in one shared Impl.
 * toArgumentList first rewrites the configuration file as the template's text followed by
 * generated lines: the cipher or CA settings, the script lines, a management socket and one
 * <connection> block per remote. It then returns the command-line options. An integer setting at
 * -1 or an empty path is left out of both outputs. The accessors read and write the Impl directly,
 * so copies of an Options see each other's changes.
 */
#include "openvpn/bvOVPNOptions.h"

#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

#include <boost/make_shared.hpp>

#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSQuotedPath.h"
#include "components/ipc/bvIPCArgumentList.h"

namespace bvOVPN {

namespace {

// Reads raw bytes with no line-end translation. It returns false only when the file cannot be
// opened, and then contents is left as it was.
bool readWholeFile(const boost::filesystem::path& path, std::string& contents)
{
    std::ifstream in(path.native(), std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// How the scripts' lines have always been quoted: as paths are everywhere.
std::string (&quoted)(const boost::filesystem::path&) = bvFS::quotedPath;

// A value in double quotes as OpenVPN's configuration parser reads it back.
std::string configQuoted(const boost::filesystem::path& path)
{
    // Each backslash and double quote gets a backslash before it, so a socket path /run/a"b.sock
    // is written as "/run/a\"b.sock" and read back whole.
    std::string out = "\"";
    for (const char c : path.native()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Holds every setting. The defaults (empty paths, false flags, -1 integers and no remotes) all
// mean the option is not written anywhere.
class Options::Impl
{
public:
    boost::filesystem::path cwd;
    boost::filesystem::path templateConfigFile;
    boost::filesystem::path configFile;
    boost::filesystem::path cipherConfigFile;
    boost::filesystem::path logFile;
    boost::filesystem::path pidFile;
    boost::filesystem::path downScriptFile;
    boost::filesystem::path upScriptFile;
    boost::filesystem::path pluginDir;
    // Used for a TCP management listener only while managementSocket is empty and this endpoint's
    // port is not 0.
    bvNET::Endpoint management;
    boost::filesystem::path managementSocket;
    bool managementClient = false;
    bool managementQueryPassword = false;
    bool tlsExit = false;
    bool singleSession = false;
    // -1 means "not set" for this integer and the ones below it; any other value, 0 included, is
    // written out.
    int ping = -1;
    int pingExit = -1;
    int pingRestart = -1;
    int handshakeWindow = -1;
    int connectRetry = -1;
    int connectTimeout = -1;
    int connectRetryMax = -1;
    std::vector<bvNET::Endpoint> remotes;

    std::vector<std::string> toArgumentList();
    void writeConfigFileWithRemotes();
    bool hasUDPRemote() const;

private:
    std::string addedText() const;
};

// Writes the configuration file first, so the --config path returned here already names a file
// holding the current remotes. Options follow in a fixed order, each value appended right after
// its flag.
std::vector<std::string> Options::Impl::toArgumentList()
{
    writeConfigFileWithRemotes();

    bvIPC::ArgumentList args;
    if (!cwd.empty()) {
        bvIPC::append(args, "--cd");
        bvIPC::append(args, cwd);
    }
    if (!configFile.empty()) {
        bvIPC::append(args, "--config");
        bvIPC::append(args, configFile);
    }
    if (!logFile.empty()) {
        bvIPC::append(args, "--log");
        bvIPC::append(args, logFile);
    }
    if (!pidFile.empty()) {
        bvIPC::append(args, "--writepid");
        bvIPC::append(args, pidFile);
    }
    // A management socket goes into the configuration file instead: a command line
    // is readable by every user in /proc and lands in the log.
    if (managementSocket.empty() && management.port() != 0) {
        bvIPC::append(args, "--management");
        bvIPC::append(args, management.ip().toString());
        bvIPC::append(args, management.port());
    }
    // These three are bare flags and take no value.
    if (managementQueryPassword) bvIPC::append(args, "--management-query-passwords");
    if (managementClient) bvIPC::append(args, "--management-client");
    if (singleSession) bvIPC::append(args, "--single-session");
    // Only the keepalive timers go on the command line; the handshake window and the TCP retry
    // settings are written into the configuration file by addedText.
    if (ping != -1) {
        bvIPC::append(args, "--ping");
        bvIPC::append(args, ping);
    }
    if (pingRestart != -1) {
        bvIPC::append(args, "--ping-restart");
        bvIPC::append(args, pingRestart);
    }
    if (pingExit != -1) {
        bvIPC::append(args, "--ping-exit");
        bvIPC::append(args, pingExit);
    }
    return args;
}

// Stops at the first UDP remote; an empty list gives false.
bool Options::Impl::hasUDPRemote() const
{
    for (const bvNET::Endpoint& remote : remotes)
        if (remote.protocol() == bvNET::IPProtocol::UDP) return true;
    return false;
}

// All global lines are written first. One <connection> block per remote follows them, in the order
// of the list.
std::string Options::Impl::addedText() const
{
    std::ostringstream out;
    std::string cipher;
    // A readable cipher file is copied in whole and paired with cipherca.crt. Otherwise a blank
    // line and the plain ca.crt line are written instead. Either way this text holds exactly one
    // ca line.
    if (readWholeFile(cipherConfigFile, cipher))
        out << cipher << "\n" << "ca " << "cipherca.crt" << "\n";
    else
        out << "\n" << "ca " << "ca.crt" << "\n";
    if (tlsExit) out << "tls-exit\n";
    if (handshakeWindow != -1) out << "hand-window " << handshakeWindow << "\n";
    // Written once if either script is set, since OpenVPN runs user scripts only at
    // script-security 2 or higher.
    if (!downScriptFile.empty() || !upScriptFile.empty()) out << "script-security 2\n";
    if (!downScriptFile.empty()) out << "down " << quoted(downScriptFile) << "\n";
    if (!upScriptFile.empty()) out << "up " << quoted(upScriptFile) << "\n";
    // Uses configQuoted rather than the script quoting, because OpenVPN's configuration parser
    // must read the socket path back as one parameter.
    if (!managementSocket.empty()) out << "management " << configQuoted(managementSocket) << " unix\n";

    for (const bvNET::Endpoint& remote : remotes) {
        out << "\n" << "<connection>\n";
        out << "remote " << remote.ip().toString() << "\n";
        out << "port " << remote.port() << "\n";
        if (remote.protocol() == bvNET::IPProtocol::TCP) {
            out << "proto tcp-client\n";
            // The retry settings go only into TCP blocks; UDP blocks never carry them.
            if (connectRetry != -1) out << "connect-retry " << connectRetry << "\n";
            if (connectTimeout != -1) out << "connect-timeout " << connectTimeout << "\n";
            if (connectRetryMax != -1) out << "connect-retry-max " << connectRetryMax << "\n";
        } else if (remote.protocol() == bvNET::IPProtocol::UDP) {
            // UDP has no close: without the notice the server keeps a departed
            // client's session, and its tunnel address, until its keepalive ends.
            out << "proto udp\n" << "explicit-exit-notify\n";
        }
        out << "</connection>\n";
    }
    return out.str();
}

// Does nothing without a configFile, and toArgumentList then leaves out --config too.
void Options::Impl::writeConfigFileWithRemotes()
{
    if (configFile.empty()) return;
    std::string contents;
    readWholeFile(templateConfigFile, contents);  // an unreadable template adds nothing
    contents += addedText();
    // The configuration is read by root and names the server's secrets' context:
    // 0600, never written through a link planted in its place.
    bvFS::writeFileAtomically(configFile, contents, 0600);
}

// Each Options built here starts with its own Impl at the defaults. Copies made from it later
// share that Impl.
Options::Options() : m_impl(boost::make_shared<Impl>()) {}

// Defines one getter and one setter per field. The given type serves as both the return and the
// parameter type, so paths and endpoints pass by const reference.
#define BV_OPTIONS_ACCESSORS(Type, getter, setter, member)       \
    Type Options::getter() const { return m_impl->member; }      \
    void Options::setter(Type value) { m_impl->member = value; }

BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, cwd, setCWD, cwd)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, templateConfigFile, setTemplateConfigFile, templateConfigFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, configFile, setConfigFile, configFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, cipherConfigFile, setcipherConfigFile, cipherConfigFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, logFile, setLogFile, logFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, pidFile, setPIDFile, pidFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, downScriptFile, setDownScriptFile, downScriptFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, upScriptFile, setUpScriptFile, upScriptFile)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, pluginDir, setPluginDir, pluginDir)
BV_OPTIONS_ACCESSORS(const bvNET::Endpoint&, management, setManagement, management)
BV_OPTIONS_ACCESSORS(const boost::filesystem::path&, managementSocket, setManagementSocket, managementSocket)
BV_OPTIONS_ACCESSORS(bool, managementClient, setManagementClient, managementClient)
BV_OPTIONS_ACCESSORS(bool, managementQueryPassword, setManagementQueryPassword, managementQueryPassword)
BV_OPTIONS_ACCESSORS(bool, tlsExit, setTLSExit, tlsExit)
BV_OPTIONS_ACCESSORS(bool, singleSession, setSingleSession, singleSession)
BV_OPTIONS_ACCESSORS(int, ping, setPing, ping)
BV_OPTIONS_ACCESSORS(int, pingExit, setPingExit, pingExit)
BV_OPTIONS_ACCESSORS(int, pingRestart, setPingRestart, pingRestart)
BV_OPTIONS_ACCESSORS(int, handshakeWindow, setHandshakeWindow, handshakeWindow)
BV_OPTIONS_ACCESSORS(int, connectRetry, setConnectRetry, connectRetry)
BV_OPTIONS_ACCESSORS(int, connectTimeout, setConnectTimeout, connectTimeout)
BV_OPTIONS_ACCESSORS(int, connectRetryMax, setConnectRetryMax, connectRetryMax)

#undef BV_OPTIONS_ACCESSORS

const std::vector<bvNET::Endpoint>& Options::remotes() const
{
    return m_impl->remotes;
}

void Options::addRemotes(const std::vector<bvNET::Endpoint>& remotes)
{
    m_impl->remotes = remotes;
}

void Options::clearRemotes()
{
    m_impl->remotes.clear();
}

bool Options::hasUDPRemote() const
{
    return m_impl->hasUDPRemote();
}

// Not const, because every call rewrites the configuration file.
std::vector<std::string> Options::toArgumentList()
{
    return m_impl->toArgumentList();
}

}  // namespace bvOVPN
