#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "components/ipc/bvIPCCommand.h"

namespace bvVPN {

// Asks the helper to start the installer of the package that holds the named
// installer ("<package>/installer/BVUpdInstaller"). The configuration path is
// kept on the wire for older peers; the helper writes the installer's
// parameters itself. The monitor's port travels as an extension.
class PerformUpdateCommand : public bvIPC::Command
{
public:
    PerformUpdateCommand() = default;
    explicit PerformUpdateCommand(bvIO::ReadState& rs) : Command(rs) {}

    void setInstallerConfigFilePath(const boost::filesystem::path& path) { m_configFile = path.string(); }
    void setInstallerBinaryPath(const boost::filesystem::path& path) { m_binary = path.string(); }
    const std::string& installerConfigFilePath() const { return m_configFile; }
    const std::string& installerBinaryPath() const { return m_binary; }
    void setMonitorPort(int port) { m_monitorPort = port; }
    int monitorPort() const { return m_monitorPort; }
    // The package folder the installer path names; empty when it names none.
    boost::filesystem::path packageFolder() const;

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    std::string m_configFile;
    std::string m_binary;
    int m_monitorPort = 0;
};

}  // namespace bvVPN
