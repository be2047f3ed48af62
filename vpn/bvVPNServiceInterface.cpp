/*
 * Turns each call into an IPC command: the command is built, serialized with the stored serializer
 * and sent through the message client, and nothing waits for an answer. Impl owns every signal and
 * the update refusal, which the proxy only hands out; the helper's notifications raise them from
 * outside this file. Impl keeps the client by reference and the serializer by value. Stop and
 * Cancel log their serialized body at debug level. Start and PerformUpdate send theirs without
 * logging it.
 */
#include "vpn/bvVPNServiceInterface.h"

#include <atomic>

#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartCommand.h"

namespace bvVPN {

class ServiceInterface::Impl
{
public:
    Impl(bvIPC::MessageClient& client, const bvIPC::CommandSerializer& serializer)
        : client(client), serializer(serializer)
    {
    }

    // Remotes are added in the caller's order, which the helper treats as the order of preference.
    // The application and resource paths come from this process's own default AppInfo, not from
    // the caller.
    void start(const User& user, std::vector<bvNET::Endpoint>& remotes)
    {
        StartCommand command;
        for (const bvNET::Endpoint& endpoint : remotes)
            command.addRemoteServer(endpoint);
        command.setCredentials(user);
        const bvAI::AppInfo info = bvAI::AppInfo::Default();
        command.setApplicationPath(info.pathForKey(bvAI::kApplicationContainerPath));
        command.setResourcePath(info.pathForKey(bvAI::kApplicationResourcePath));
        client.sendMessage(serializer(command));
    }

    // Used only for the body-less Stop and Cancel commands, so the logged text is just the command
    // itself.
    void sendLogged(const bvIPC::Command& command)
    {
        const std::string body = serializer(command);
        BV_LOG_DEBUG(getLogger(), "sending out message: " << body);
        client.sendMessage(body);
    }

    // Only the three values are sent; the helper picks the installer's other parameters itself.
    void performUpdate(const boost::filesystem::path& installerBinary,
                       const boost::filesystem::path& installerConfigFile, int monitorPort)
    {
        PerformUpdateCommand command;
        command.setInstallerConfigFilePath(installerConfigFile);
        command.setInstallerBinaryPath(installerBinary);
        command.setMonitorPort(monitorPort);
        client.sendMessage(serializer(command));
    }

    EndpointSignal sigConnected;
    EventSignal sigDisconnected;
    EventSignal sigReconnecting;
    EventSignal sigStopped;
    EventSignal sigTunnelDriverLoadError;
    EventSignal sigFatalError;
    EventSignal sigAuthFailed;
    EventSignal sigUpdateStarted;
    EventSignal sigUpdateError;
    EventSignal sigConnectedByAnotherUser;
    // Atomic because it is set on the thread that raises sigUpdateError and may be read on
    // another. Until the first refusal is set, it reads CouldNotStart.
    std::atomic<UpdateRefusal> updateRefusal{UpdateRefusal::CouldNotStart};
    bvIPC::MessageClient& client;
    bvIPC::CommandSerializer serializer;
};

// The Impl is shared, so copies of the pointer keep the signals alive; the client reference must
// stay valid for as long as they live.
ServiceInterface::ServiceInterface(bvIPC::MessageClient& client, const bvIPC::CommandSerializer& serializer)
    : m_impl(boost::make_shared<Impl>(client, serializer))
{
}

void ServiceInterface::start(const User& user, std::vector<bvNET::Endpoint>& remotes)
{
    m_impl->start(user, remotes);
}

void ServiceInterface::stop()
{
    m_impl->sendLogged(StopCommand());
}

void ServiceInterface::cancel()
{
    m_impl->sendLogged(CancelCommand());
}

void ServiceInterface::performUpdate(const boost::filesystem::path& installerBinary,
                                     const boost::filesystem::path& installerConfigFile, int monitorPort)
{
    m_impl->performUpdate(installerBinary, installerConfigFile, monitorPort);
}

ServiceInterface::EndpointSignal& ServiceInterface::sigConnected() { return m_impl->sigConnected; }
ServiceInterface::EventSignal& ServiceInterface::sigDisconnected() { return m_impl->sigDisconnected; }
ServiceInterface::EventSignal& ServiceInterface::sigReconnecting() { return m_impl->sigReconnecting; }
ServiceInterface::EventSignal& ServiceInterface::sigStopped() { return m_impl->sigStopped; }
ServiceInterface::EventSignal& ServiceInterface::sigTunnelDriverLoadError() { return m_impl->sigTunnelDriverLoadError; }
ServiceInterface::EventSignal& ServiceInterface::sigFatalError() { return m_impl->sigFatalError; }
ServiceInterface::EventSignal& ServiceInterface::sigAuthFailed() { return m_impl->sigAuthFailed; }
ServiceInterface::EventSignal& ServiceInterface::sigUpdateStarted() { return m_impl->sigUpdateStarted; }
ServiceInterface::EventSignal& ServiceInterface::sigUpdateError() { return m_impl->sigUpdateError; }
UpdateRefusal ServiceInterface::updateRefusal() const { return m_impl->updateRefusal; }
void ServiceInterface::setUpdateRefusal(UpdateRefusal refusal) { m_impl->updateRefusal = refusal; }
ServiceInterface::EventSignal& ServiceInterface::sigConnectedByAnotherUser()
{
    return m_impl->sigConnectedByAnotherUser;
}

}  // namespace bvVPN
