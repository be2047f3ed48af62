#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "components/ipc/bvIPCCommand.h"

namespace bvVPN {

// Asks the helper to start the update installer with its configuration file.
class PerformUpdateCommand : public bvIPC::Command
{
public:
    PerformUpdateCommand() = default;
    explicit PerformUpdateCommand(bvIO::ReadState& rs) : Command(rs) {}

    void setInstallerConfigFilePath(const boost::filesystem::path& path) { m_configFile = path.string(); }
    void setInstallerBinaryPath(const boost::filesystem::path& path) { m_binary = path.string(); }
    const std::string& installerConfigFilePath() const { return m_configFile; }
    const std::string& installerBinaryPath() const { return m_binary; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    std::string m_configFile;
    std::string m_binary;
};

}  // namespace bvVPN
