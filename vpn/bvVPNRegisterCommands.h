#pragma once

namespace bvIPC {
class CommandRegistrar;
}

namespace bvVPN {

// Registers the VPN requests and notifications under their message names.
void registerCommands(bvIPC::CommandRegistrar& registrar);

}  // namespace bvVPN
