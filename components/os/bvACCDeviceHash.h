#pragma once

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvACC {

// The device hash sent at device sign-in and registration:
// "v1|mac|" + digest of the serial number + "|" + digest of the primary
// hardware address's text + "|", each digest left out when its value cannot be
// read (so "v1|mac|||" when neither can). Neither value leaves the machine in
// clear. Read from the system below `root` on every call.
std::string deviceHash(const boost::filesystem::path& root = "/");

// Writes the 27-character digest of `text`: the SHA-1 of its bytes with ASCII
// letters lower-cased, in standard base64 without padding.
void writeHashedIdentifier(std::ostream& out, const std::string& text);

}  // namespace bvACC
