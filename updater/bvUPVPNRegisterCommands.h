#pragma once

#include <istream>
#include <ostream>

#include <boost/shared_ptr.hpp>

namespace bvIPC {
class Command;
class CommandRegistrar;
}  // namespace bvIPC

namespace bvUP {
namespace VPN {

// Registers the two updater commands under their message names.
void registerCommands(bvIPC::CommandRegistrar& registrar);
// Writes or reads one updater command as a document; only the updater's own
// commands are known.
bool save(const bvIPC::Command& command, std::ostream& out);
// `command` holds what was read, possibly null, also when reading failed.
bool restore(boost::shared_ptr<bvIPC::Command>& command, std::istream& in);

}  // namespace VPN
}  // namespace bvUP
