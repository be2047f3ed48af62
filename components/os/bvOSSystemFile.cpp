/*
 * Reads only up to the first newline and also removes a trailing carriage return. The
 * out-parameter is changed only on success, and an empty file gives true with an empty line.
 */
#include "components/os/bvOSSystemFile.h"

#include <fstream>

namespace bvOS {

bool readSystemLine(const boost::filesystem::path& path, std::string& line)
{
    std::ifstream in(path.string(), std::ios::binary);
    if (!in)
        return false;
    std::string text;
    std::getline(in, text);
    if (in.bad())
        return false;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line.swap(text);
    return true;
}

}  // namespace bvOS
