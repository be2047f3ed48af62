#pragma once

#include <sys/types.h>

#include <string>

namespace bvCOR {

// Entries of the system's user and group databases. The reentrant lookups copy an
// entry into a buffer the caller gives; a group's entry holds all its member
// names, so no fixed size fits every group: the buffer grows while the entry does
// not fit (ERANGE), up to kMaxEntryBytes.
struct UserAccount
{
    std::string name;
    std::string home;
    uid_t uid = 0;
    gid_t gid = 0;
};

constexpr std::size_t kMaxEntryBytes = 64 * 1024 * 1024;

// False when nobody has the uid or the database cannot be read.
bool findUser(uid_t uid, UserAccount& account);
// False when there is no such group or the database cannot be read.
bool findGroupId(const std::string& name, gid_t& gid);

}  // namespace bvCOR
