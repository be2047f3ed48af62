#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvUP {
namespace VPN {

struct UnpackSettings;

// Checks an unpacked update folder against its signature, with the update key
// the settings name (the client's own by default), before anything in it is
// run or handed to the helper. False with a reason for the log.
bool verifyUnpackedUpdate(const boost::filesystem::path& updateFolder, const UnpackSettings& settings,
                          std::string& reason);

// The update key the client ships: "update-key.pem" among its resources.
boost::filesystem::path shippedUpdateKey();

}  // namespace VPN
}  // namespace bvUP
