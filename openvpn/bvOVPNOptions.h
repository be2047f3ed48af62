#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include "components/net/bvNETIPAddress.h"

namespace bvOVPN {

// The settings of one OpenVPN run, and the two things OpenVPN is started with: the
// configuration file (the template, then the cipher settings or the plain CA line,
// the script lines and one <connection> block per server) and the argument list.
// Integer settings use -1 for "not set"; a path is set when it is not empty.
// Copies share one state. Neither logs nor throws.
class Options
{
public:
    Options();

    const boost::filesystem::path& cwd() const;
    void setCWD(const boost::filesystem::path& path);
    const boost::filesystem::path& templateConfigFile() const;
    void setTemplateConfigFile(const boost::filesystem::path& path);
    const boost::filesystem::path& configFile() const;
    void setConfigFile(const boost::filesystem::path& path);
    const boost::filesystem::path& cipherConfigFile() const;
    void setcipherConfigFile(const boost::filesystem::path& path);
    const boost::filesystem::path& logFile() const;
    void setLogFile(const boost::filesystem::path& path);
    const boost::filesystem::path& pidFile() const;
    void setPIDFile(const boost::filesystem::path& path);
    const boost::filesystem::path& downScriptFile() const;
    void setDownScriptFile(const boost::filesystem::path& path);
    const boost::filesystem::path& upScriptFile() const;
    void setUpScriptFile(const boost::filesystem::path& path);
    const boost::filesystem::path& pluginDir() const;
    void setPluginDir(const boost::filesystem::path& path);

    const bvNET::Endpoint& management() const;
    void setManagement(const bvNET::Endpoint& endpoint);
    // A Unix socket for the management connection; when set it is used instead of
    // the management endpoint, and named in the configuration file ("management
    // "<path>" unix"), not on the command line.
    const boost::filesystem::path& managementSocket() const;
    void setManagementSocket(const boost::filesystem::path& path);
    bool managementClient() const;
    void setManagementClient(bool on);
    bool managementQueryPassword() const;
    void setManagementQueryPassword(bool on);
    bool tlsExit() const;
    void setTLSExit(bool on);
    bool singleSession() const;
    void setSingleSession(bool on);

    int ping() const;
    void setPing(int seconds);
    int pingExit() const;
    void setPingExit(int seconds);
    int pingRestart() const;
    void setPingRestart(int seconds);
    int handshakeWindow() const;
    void setHandshakeWindow(int seconds);
    int connectRetry() const;
    void setConnectRetry(int seconds);
    int connectTimeout() const;
    void setConnectTimeout(int seconds);
    int connectRetryMax() const;
    void setConnectRetryMax(int count);

    const std::vector<bvNET::Endpoint>& remotes() const;
    // Replaces the whole list.
    void addRemotes(const std::vector<bvNET::Endpoint>& remotes);
    void clearRemotes();
    // Whether any remote uses UDP; false without remotes.
    bool hasUDPRemote() const;

    // Writes the configuration file, then returns OpenVPN's arguments (without the
    // executable's own path).
    std::vector<std::string> toArgumentList();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvOVPN
