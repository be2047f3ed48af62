#pragma once

// The built client program as a user starts it, run by a start-up test on a
// display of its own, and the log it writes.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvUITest {

class VirtualDisplay;

// Settings of one run, added to the test's environment.
using ClientSettings = std::vector<std::pair<const char*, std::string>>;

// Where a run's terminal goes: its standard output and error into these files;
// both empty for the test's own terminal.
struct ClientTerminal
{
    boost::filesystem::path output;
    boost::filesystem::path errors;
};

// Starts the built client on the display, with the test's environment and these
// settings; in a network namespace of its own (root only) nothing it probes
// leaves the machine.
pid_t spawnClient(VirtualDisplay& display, const ClientSettings& settings, bool ownNetwork,
                  const ClientTerminal& terminal = ClientTerminal());

// The client's log ("Brevanto VPN.log") below its cache folder; "" when none.
std::string readClientLog(const boost::filesystem::path& cacheFolder);

}  // namespace bvUITest
