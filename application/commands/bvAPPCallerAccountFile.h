#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvIPC {
class Responder;
}

namespace bvAPP {

// The account file of the user a state command came from. Each user of the
// machine has a folder of their own, named by their uid, beside the file that
// the helper's kAccountSettingsPath names: one user can neither read nor
// replace another user's accounts. The folder records the name and home of the
// user who wrote it, because a uid is handed out again after its user is gone.
class CallerAccountFile
{
public:
    explicit CallerAccountFile(uid_t uid);
    // The same below the folder of `sharedFile` in place of the helper's.
    CallerAccountFile(uid_t uid, const boost::filesystem::path& sharedFile);

    // The file of the caller whose credentials the responder offers; none when
    // it offers no known caller.
    static std::optional<CallerAccountFile> forCaller(bvIPC::Responder& responder);

    uid_t uid() const { return m_uid; }
    const boost::filesystem::path& path() const { return m_path; }

    // Whether anything is at the path (a link is not followed).
    bool exists() const;
    // Creates the caller's folder, private to the helper, when it is missing, and
    // records the caller as its owner; false with the reason when it cannot be
    // made or is not a real folder.
    bool prepareFolder(std::string& reason) const;
    // Moves the folder aside (with a warning) when it records an owner other
    // than the user who has the uid now, so that a new user starts signed out.
    // A folder without a record is kept. False only when a folder of another
    // owner could not be moved; nothing of it may be used then.
    bool setAsideIfOwnerChanged() const;
    // Moves whatever is at the path aside (with a warning) when its accounts
    // could not be handed back, so that a fresh sign-in saved later writes a
    // new file instead of over what may still be recovered. False when
    // something is left there.
    bool keepAside() const;

private:
    boost::filesystem::path ownerRecordPath() const;

    uid_t m_uid;
    boost::filesystem::path m_path;
};

}  // namespace bvAPP
