/*
 * Maps each VPN request and notification class to its message name in the registrar's message
 * registry, so that a message carrying one of these names can be matched to its class.
 */
#include "vpn/bvVPNRegisterCommands.h"

#include "components/io/bvIOMessageRegistry.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace bvVPN {

namespace {

// These strings are the names the classes are registered under, so changing one changes which
// message name reaches that class.
const char kConnectionStateNotificationCommand[] = "com.brevanto.vpn.command.ConnectionStateNotificationCommand";
const char kStartedNotificationCommand[] = "com.brevanto.vpn.command.StartedNotificationCommand";
const char kStartCommand[] = "com.brevanto.vpn.command.Start";
const char kStopCommand[] = "com.brevanto.vpn.command.Stop";
const char kCancelCommand[] = "com.brevanto.vpn.command.Cancel";
const char kPerformUpdateCommand[] = "com.brevanto.vpn.command.PerformUpdate";

}  // namespace

void registerCommands(bvIPC::CommandRegistrar& registrar)
{
    bvIO::MessageRegistry& registry = registrar.registry();
    registry.add<ConnectionStateNotificationCommand>(kConnectionStateNotificationCommand);
    registry.add<StartedNotificationCommand>(kStartedNotificationCommand);
    registry.add<StartCommand>(kStartCommand);
    registry.add<StopCommand>(kStopCommand);
    registry.add<CancelCommand>(kCancelCommand);
    registry.add<PerformUpdateCommand>(kPerformUpdateCommand);
}

}  // namespace bvVPN
