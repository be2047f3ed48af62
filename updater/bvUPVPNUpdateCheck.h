#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvUP {
namespace VPN {

struct UnpackSettings;

// Checks an unpacked update folder against its signature, with the update key
// the settings name (the trusted key below by default), before anything in it
// is run or handed to the helper. False with a reason for the log.
bool verifyUnpackedUpdate(const boost::filesystem::path& updateFolder, const UnpackSettings& settings,
                          std::string& reason);

// The update key the client trusts: the file the user's setting BV_UPDATE_KEY
// names (a lab's or a test's own key), else the one it ships, "update-key.pem"
// among its resources. Only the client's own check follows the setting; the
// helper checks every package again with the key installed in its data folder.
boost::filesystem::path trustedUpdateKey();

}  // namespace VPN
}  // namespace bvUP
