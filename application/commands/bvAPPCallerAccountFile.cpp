#include "application/commands/bvAPPCallerAccountFile.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "account/serialization/bvACCSaveRestore.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"

namespace bvAPP {

namespace fs = boost::filesystem;

CallerAccountFile::CallerAccountFile(uid_t uid) : m_uid(uid)
{
    const fs::path shared = bvAI::AppInfo::Default().pathForKey(bvACC::kAccountSettingsPath);
    m_path = shared.parent_path() / std::to_string(uid) / shared.filename();
}

std::optional<CallerAccountFile> CallerAccountFile::forCaller(bvIPC::Responder& responder)
{
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    if (!caller || !caller->known()) return std::nullopt;
    return CallerAccountFile(caller->uid);
}

bool CallerAccountFile::exists() const
{
    struct stat st {};
    return ::lstat(m_path.c_str(), &st) == 0 || errno != ENOENT;
}

bool CallerAccountFile::prepareFolder(std::string& reason) const
{
    const fs::path folder = m_path.parent_path();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = std::string("cannot create the folder: ") + ::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        reason = "the folder is not a private folder of the helper";
        return false;
    }
    return true;
}

}  // namespace bvAPP
