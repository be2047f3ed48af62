/*
 * Finds and guards the account file the helper keeps for one caller: the shared settings file's
 * name, inside a folder named by the caller's uid. forCaller takes the uid from the responder's
 * peer credentials. Before a save, prepareFolder first calls setAsideIfOwnerChanged, then creates
 * the folder, checks it, and writes the owner record. The owner record holds the name and home of
 * the uid's current user, so comparing the record with that user shows when a uid was handed to
 * someone else.
 */
#include "application/commands/bvAPPCallerAccountFile.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "account/serialization/bvACCPrivateFile.h"
#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORAccountDatabase.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"

namespace bvAPP {

namespace fs = boost::filesystem;

namespace {

// Name of the owner record, kept in the uid's folder beside the account file.
const char* const kOwnerRecordName = "owner";

// "<name>\n<home>\n" of the user who has `uid` now; "" when nobody has it.
std::string currentOwner(uid_t uid)
{
    bvCOR::UserAccount account;
    if (!bvCOR::findUser(uid, account)) return "";
    // Example: name "ann" and home "/home/ann" give "ann\n/home/ann\n". A later user with the same
    // uid and name but another home still compares as a different owner.
    return account.name + "\n" + account.home + "\n";
}

}  // namespace

CallerAccountFile::CallerAccountFile(uid_t uid)
    : CallerAccountFile(uid, bvAI::AppInfo::Default().pathForKey(bvACC::kAccountSettingsPath))
{
}

// Example: for sharedFile /etc/x/accounts.bv and uid 501 the path is /etc/x/501/accounts.bv.
CallerAccountFile::CallerAccountFile(uid_t uid, const fs::path& sharedFile)
    : m_uid(uid), m_path(sharedFile.parent_path() / std::to_string(uid) / sharedFile.filename())
{
}

std::optional<CallerAccountFile> CallerAccountFile::forCaller(bvIPC::Responder& responder)
{
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    // With no credentials interface, or credentials without a known uid, there is no file, and
    // both state commands then answer with a failure.
    if (!caller || !caller->known()) return std::nullopt;
    return CallerAccountFile(caller->uid);
}

bool CallerAccountFile::exists() const
{
    struct stat st {};
    // Any lstat failure other than ENOENT, such as EACCES, counts as existing, so an entry that
    // cannot be examined is not treated as absent.
    return ::lstat(m_path.c_str(), &st) == 0 || errno != ENOENT;
}

fs::path CallerAccountFile::ownerRecordPath() const
{
    return m_path.parent_path() / kOwnerRecordName;
}

bool CallerAccountFile::prepareFolder(std::string& reason) const
{
    // This runs before mkdir, so a folder of an earlier owner is moved away first and a fresh one
    // is then made below.
    if (!setAsideIfOwnerChanged()) {
        reason = "the folder of an earlier user of the uid cannot be moved aside";
        return false;
    }
    const fs::path folder = m_path.parent_path();
    // EEXIST is accepted here; the lstat check below decides whether what is already there can be
    // used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = std::string("cannot create the folder: ") + ::strerror(errno);
        return false;
    }
    struct stat st {};
    // lstat does not follow links, so a symlink in the folder's place fails S_ISDIR. The mode test
    // rejects any group or other permission bit.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        reason = "the folder is not a private folder of the helper";
        return false;
    }
    const std::string owner = currentOwner(m_uid);
    std::string recorded;
    std::string error;
    // The record is rewritten only when it is missing, unreadable or different, so repeated saves
    // by the same user leave it untouched.
    if (bvACC::PrivateFile::read(ownerRecordPath().string(), recorded, error) == bvACC::PrivateFile::ReadResult::Read &&
        recorded == owner)
        return true;
    if (!bvACC::PrivateFile::write(ownerRecordPath().string(), owner, error)) {
        reason = "cannot record its owner: " + error;
        return false;
    }
    return true;
}

bool CallerAccountFile::setAsideIfOwnerChanged() const
{
    std::string recorded;
    std::string error;
    // A folder of a helper that kept no record stays with the uid's user.
    if (bvACC::PrivateFile::read(ownerRecordPath().string(), recorded, error) != bvACC::PrivateFile::ReadResult::Read)
        return true;
    if (recorded == currentOwner(m_uid)) return true;
    const std::string folder = m_path.parent_path().string();
    // An empty name from moveAside is taken as failure, with error saying why.
    const std::string aside = bvACC::PrivateFile::moveAside(folder, error);
    if (aside.empty()) {
        BV_LOG_ERROR(getLogger(), "The account folder " << folder << " belongs to an earlier user of uid " << m_uid
                                  << " and cannot be moved aside: " << error);
        return false;
    }
    BV_LOG_WARN(getLogger(), "The account folder " << folder << " belongs to an earlier user of uid " << m_uid
                             << "; kept as " << aside);
    return true;
}

bool CallerAccountFile::keepAside() const
{
    // When nothing is at the path, there is nothing to keep, so it succeeds.
    if (!exists()) return true;
    std::string error;
    const std::string aside = bvACC::PrivateFile::moveAside(m_path.string(), error);
    if (aside.empty()) {
        BV_LOG_ERROR(getLogger(), "The account file " << m_path.string() << " cannot be moved aside: " << error);
        return false;
    }
    BV_LOG_WARN(getLogger(), "The account file " << m_path.string() << " is kept as " << aside);
    return true;
}

}  // namespace bvAPP
