#pragma once

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// Takes away the host routes to the VPN server that OpenVPN added when it
// redirected the default gateway and, ended without cleaning up (killed, crashed),
// left behind. client.up notes each route it sees OpenVPN about to add in
// `stateFolder` as "route.<device>", one "<server> <gateway>" line each; every
// noted route still in the main table is removed, then the note. Called once
// OpenVPN has ended, so a route still there is no longer its. True when a route
// was removed.
bool removeRoutesLeftBehind(const boost::filesystem::path& stateFolder);

}  // namespace bvVPN
