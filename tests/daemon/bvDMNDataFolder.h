#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "tests/daemon/bvDMNHelperProcess.h"

namespace bvDMNTest {

// Writes `body` as an executable shell script at `path`.
void writeScript(const boost::filesystem::path& path, const std::string& body);

// The options of a helper whose data folder `data` holds a client template and
// up and down scripts that do nothing, and whose OpenVPN is stood in by a
// script at `openVPN` running `body`.
HelperProcess::Options scriptedOpenVPN(const boost::filesystem::path& data, const boost::filesystem::path& openVPN,
                                       const std::string& body);

}  // namespace bvDMNTest
