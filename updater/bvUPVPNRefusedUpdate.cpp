#include "updater/bvUPVPNRefusedUpdate.h"

#include <fstream>

#include "components/filesystem/bvFSPrivateFile.h"

namespace bvUP {
namespace VPN {

const char RefusedUpdate::kFileName[] = "Update.refused";

// A record file kept in memory has no folder, and no mark is kept then.
RefusedUpdate::RefusedUpdate(const bvFS::Path& folder) : m_file(folder.empty() ? bvFS::Path() : folder / kFileName)
{
}

bool RefusedUpdate::isRefused(const std::string& version) const
{
    if (version.empty() || m_file.empty())
        return false;
    std::ifstream in(m_file.native());
    std::string refused;
    std::getline(in, refused);
    return refused == version;
}

bool RefusedUpdate::refuse(const std::string& version)
{
    // The user's alone, as the update record beside it.
    return !m_file.empty() && bvFS::writeFileAtomically(m_file, version + "\n", 0600);
}

}  // namespace VPN
}  // namespace bvUP
