#include "components/discovery/bvDISCCipherFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "components/discovery/bvDISCLogger.h"
#include "components/filesystem/bvFSPrivateFile.h"
#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNDropFolder.h"
#include "vpn/bvVPNHelperSettings.h"

namespace bvDISC {

namespace {

// The helper reads it with this user's rights.
const mode_t kFileMode = 0600;

}  // namespace

boost::filesystem::path CipherFile::path()
{
    return bvVPN::DropFolder::forUser(bvVPN::HelperSettings::defaults().dropFolder, ::geteuid()) /
           bvVPN::HelperSettings::cipherFileName();
}

bool CipherFile::isSafeValue(const std::string& value)
{
    // The helper accepts nothing else: one rule on both ends.
    return bvVPN::isCipherSettingWord(value);
}

bool CipherFile::write(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const boost::filesystem::path file = path();
    errno = 0;
    if (bvFS::writeFileAtomically(file, text, kFileMode))
        return true;
    const int error = errno;
    BV_LOG_ERROR(getLogger(), "DiscoveryRequest: Could not write " << file.native() << ": " << std::strerror(error));
    // Settings meant for an earlier server list must not be merged with this one.
    remove();
    return false;
}

void CipherFile::remove()
{
    ::unlink(path().c_str());
}

}  // namespace bvDISC
