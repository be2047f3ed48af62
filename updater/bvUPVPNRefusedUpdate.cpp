#include "updater/bvUPVPNRefusedUpdate.h"

#include <cstdio>
#include <fstream>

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
    if (m_file.empty())
        return false;
    const std::string temporary = m_file.native() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << version << "\n";
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), m_file.c_str()) == 0;
}

}  // namespace VPN
}  // namespace bvUP
