#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvIPC {

// The arguments given to a child after its program path, each passed as it is.
typedef std::vector<std::string> ArgumentList;

void append(ArgumentList& arguments, const boost::filesystem::path& path);
void append(ArgumentList& arguments, const std::string& argument);
void append(ArgumentList& arguments, const char* argument);
void append(ArgumentList& arguments, int value);
void append(ArgumentList& arguments, unsigned int value);

}  // namespace bvIPC
