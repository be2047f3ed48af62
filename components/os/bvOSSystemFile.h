#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvOS {

// The first line of a small system file (sysfs, procfs, /etc) without its line
// end; false when the file cannot be read.
bool readSystemLine(const boost::filesystem::path& path, std::string& line);

}  // namespace bvOS
