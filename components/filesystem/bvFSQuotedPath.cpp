/*
 * Wraps a path's native text in double quotes, with ampersand as the escape character.
 */
#include "components/filesystem/bvFSQuotedPath.h"

#include <iomanip>
#include <sstream>

namespace bvFS {

std::string quotedPath(const boost::filesystem::path& path)
{
    std::ostringstream out;
    // Each quote or ampersand inside gets an ampersand in front, so a"b gives "a&"b".
    out << std::quoted(path.native(), '"', '&');
    return out.str();
}

}  // namespace bvFS
