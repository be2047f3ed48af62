#include "vpn/bvVPNLeftBehindNotes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void forEachLeftBehindNote(const boost::filesystem::path& stateFolder, const LeftBehindNotes& notes,
                           const std::function<bool(const std::string& contents)>& use)
{
    boost::system::error_code ec;
    for (boost::filesystem::directory_iterator it(stateFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (!startsWith(name, notes.prefix) || (!notes.skipPrefix.empty() && startsWith(name, notes.skipPrefix)))
            continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0) continue;
        std::string contents;
        std::string reason;
        if (!InstallData::readUntrustedFile(it->path(), notes.maxBytes, contents, reason)) {
            BV_LOG_ERROR(getLogger(), notes.readFailure << reason);
            continue;
        }
        if (use(contents)) ::unlink(it->path().c_str());
    }
}

}  // namespace bvVPN
