/*
 * Appends one argument to a child's argument list, each kind turned into a single string: a path
 * in its native form, a number in decimal through std::to_string.
 */
#include "components/ipc/bvIPCArgumentList.h"

namespace bvIPC {

void append(ArgumentList& arguments, const boost::filesystem::path& path)
{
    arguments.push_back(path.native());
}

void append(ArgumentList& arguments, const std::string& argument)
{
    arguments.push_back(argument);
}

void append(ArgumentList& arguments, const char* argument)
{
    arguments.push_back(argument);
}

void append(ArgumentList& arguments, int value)
{
    // For example, -5 becomes "-5".
    arguments.push_back(std::to_string(value));
}

void append(ArgumentList& arguments, unsigned int value)
{
    arguments.push_back(std::to_string(value));
}

}  // namespace bvIPC
