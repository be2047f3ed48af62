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
// replace another user's accounts.
class CallerAccountFile
{
public:
    explicit CallerAccountFile(uid_t uid);

    // The file of the caller whose credentials the responder offers; none when
    // it offers no known caller.
    static std::optional<CallerAccountFile> forCaller(bvIPC::Responder& responder);

    uid_t uid() const { return m_uid; }
    const boost::filesystem::path& path() const { return m_path; }

    // Whether anything is at the path (a link is not followed).
    bool exists() const;
    // Creates the caller's folder, private to the helper, when it is missing;
    // false with the reason when it cannot be made or is not a real folder.
    bool prepareFolder(std::string& reason) const;

private:
    uid_t m_uid;
    boost::filesystem::path m_path;
};

}  // namespace bvAPP
