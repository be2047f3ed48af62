#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "components/ipc/bvIPCCommand.h"
#include "components/net/bvNETIPAddress.h"
#include "vpn/bvVPNUser.h"

namespace bvVPN {

// Asks the helper to connect to the first reachable of the remotes with the
// user's credentials. The client's program and resource folders travel with it
// for peers that expect them; the helper runs and reads only its own install data.
class StartCommand : public bvIPC::Command
{
public:
    StartCommand() = default;
    explicit StartCommand(bvIO::ReadState& rs);

    void addRemoteServer(const bvNET::Endpoint& endpoint) { m_remotes.push_back(endpoint); }
    void setCredentials(const User& user) { m_user = user; }
    void setApplicationPath(const boost::filesystem::path& path) { m_applicationPath = path.string(); }
    void setResourcePath(const boost::filesystem::path& path) { m_resourcePath = path.string(); }

    const User& user() const { return m_user; }
    const std::vector<bvNET::Endpoint>& remotes() const { return m_remotes; }
    const std::string& applicationPath() const { return m_applicationPath; }
    const std::string& resourcePath() const { return m_resourcePath; }

    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    void doPerform(bvIPC::Responder& responder) override;

    User m_user;
    std::vector<bvNET::Endpoint> m_remotes;
    std::string m_applicationPath;
    std::string m_resourcePath;
};

// Stops a running connection and waits until it has ended.
class StopCommand : public bvIPC::Command
{
public:
    StopCommand() = default;
    explicit StopCommand(bvIO::ReadState& rs) : Command(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

// Ends a connection attempt and waits until it has ended.
class CancelCommand : public bvIPC::Command
{
public:
    CancelCommand() = default;
    explicit CancelCommand(bvIO::ReadState& rs) : Command(rs) {}

private:
    void doPerform(bvIPC::Responder& responder) override;
};

}  // namespace bvVPN
