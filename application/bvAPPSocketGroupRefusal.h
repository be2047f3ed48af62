#pragma once

#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>
#include <boost/system/error_code.hpp>

namespace bvAPP {

// The helper's socket turned this process away because the process does not
// carry the socket's group: its account is not a member yet, or became one
// after the session began (groups are taken at login).
struct SocketGroupRefusal
{
    std::string group;   // the socket's group, the helper's
    std::string user;    // this process's account name (its uid when it has none)
    bool listed = false; // the account is a member already; only the session lacks it
};

// Why a connect to `socket` that failed with `error` failed, when the reason is
// the want of `group`: the connect was denied (EACCES, EPERM), the socket
// belongs to `group` and lets that group write to it, and this process has not
// got the group. None for every other failure.
boost::optional<SocketGroupRefusal> socketGroupRefusal(const boost::filesystem::path& socket,
                                                      const std::string& group,
                                                      const boost::system::error_code& error);

}  // namespace bvAPP
