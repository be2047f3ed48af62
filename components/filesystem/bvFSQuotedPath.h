#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace bvFS {

// A path as the system writes it into log lines and OpenVPN's configuration:
// between double quotes, with each double quote or ampersand inside preceded by
// an ampersand (what writing a boost::filesystem::path to a stream gives).
std::string quotedPath(const boost::filesystem::path& path);

}  // namespace bvFS
