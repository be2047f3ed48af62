#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvDISC {

// "cipher.ovpn": the OpenVPN cipher settings of the last discovery, left in the
// user's own drop folder (made by the helper when the client connects), which the
// helper reads them from, with this user's rights, when this user's connection
// starts.
class CipherFile
{
public:
    CipherFile() = delete;

    // The user's folder in the drop folder of the helper settings (below the
    // system cache folder of the default application information) and the file
    // name the helper expects.
    static boost::filesystem::path path();

    // A server value fit to follow an option name on a line of its own: one word
    // of [A-Za-z0-9:._+-]. Anything else could end the line or add a directive.
    static bool isSafeValue(const std::string& value);

    // Replaces the file with the lines, each ended by "\n", through a fresh file
    // renamed into place: a link at the path is replaced, never followed, and the
    // helper never reads half a file. On failure logs at ERROR,
    // removes the old file and answers false.
    static bool write(const std::vector<std::string>& lines);
    // Removes the file (a link is removed as a link).
    static void remove();
};

}  // namespace bvDISC
