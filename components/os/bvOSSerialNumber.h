#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvOS {

// The machine's serial number: the firmware's product serial, which only root
// may read, else the systemd machine identifier. Files are read below `root`
// ("/" on a running system). The line end is stripped; "" when neither gives a
// value. Nothing is logged or thrown.
std::string platformSerialNumber(const boost::filesystem::path& root = "/");

}  // namespace bvOS
