/*
 * Decides whether a connect refused by the OS was refused because this process lacks the socket's
 * group. It checks the error, then the socket's type, group and group-write bit, then the group's
 * id and the process's groups; only after these does it look up the account to tell whether it is
 * already a member, so only the session lacks the group.
 */
#include "application/bvAPPSocketGroupRefusal.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace bvAPP {

namespace {

bool deniedByRights(const boost::system::error_code& error)
{
    // Only OS errors count; errors of other categories never match.
    return error.category() == boost::system::system_category() &&
           (error.value() == EACCES || error.value() == EPERM);
}

bool processCarries(gid_t group)
{
    // The effective gid and the supplementary groups are what the kernel checks for the socket.
    if (::getegid() == group)
        return true;
    // A count of 0 asks only for the number of groups; failure or none means the group is not
    // carried.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int read = ::getgroups(count, groups.data());
    // Only the first `read` entries are searched, since the list can change between the two calls.
    return read > 0 && std::find(groups.begin(), groups.begin() + read, group) != groups.begin() + read;
}

}  // namespace

boost::optional<SocketGroupRefusal> socketGroupRefusal(const boost::filesystem::path& socket,
                                                      const std::string& group,
                                                      const boost::system::error_code& error)
{
    if (!deniedByRights(error))
        return boost::none;
    struct stat info {};
    // A failed stat, a non-socket or no group-write bit is some other failure.
    if (::stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || !(info.st_mode & S_IWGRP))
        return boost::none;
    // Looked up on the I/O thread while others may look up accounts too.
    std::vector<char> groupBuffer(1 << 16);
    // entry stays null when the group is unknown or the lookup fails.
    struct group groupEntry {};
    struct group* entry = nullptr;
    ::getgrnam_r(group.c_str(), &groupEntry, groupBuffer.data(), groupBuffer.size(), &entry);
    // A socket of another group, or one the group may not write to: joining
    // the helper's group would not help.
    if (!entry || entry->gr_gid != info.st_gid || processCarries(entry->gr_gid))
        return boost::none;

    SocketGroupRefusal refusal;
    refusal.group = group;
    const uid_t uid = ::geteuid();
    std::vector<char> accountBuffer(1 << 16);
    struct passwd accountEntry {};
    struct passwd* account = nullptr;
    ::getpwuid_r(uid, &accountEntry, accountBuffer.data(), accountBuffer.size(), &account);
    refusal.user = account ? account->pw_name : std::to_string(uid);
    // A primary group counts as membership; otherwise the group's member names are searched.
    refusal.listed = account && account->pw_gid == entry->gr_gid;
    // The member list ends at a null pointer; the loop stops at the first match.
    for (char** member = entry->gr_mem; account && member && *member && !refusal.listed; ++member)
        refusal.listed = refusal.user == *member;
    return refusal;
}

}  // namespace bvAPP
