/*
 * Runs the held write function into a string stream and returns the text only when the function
 * reports success.
 */
#include "components/ipc/bvIPCCommandSerializer.h"

#include <sstream>

namespace bvIPC {

std::string CommandSerializer::operator()(const Command& command) const
{
    if (!m_function)
        throw boost::bad_function_call();
    std::stringstream stream(std::ios::in | std::ios::out);
    if (!m_function(command, stream))
        return std::string();
    return stream.str();
}

}  // namespace bvIPC
