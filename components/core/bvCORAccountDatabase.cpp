/*
 * Looks up user and group entries with the reentrant getpwuid_r and getgrnam_r. Both go through
 * one template that owns the buffer and retries while the entry does not fit. Each caller copies
 * the fields it needs inside `read`, because the entry's strings point into that buffer, which is
 * freed on return.
 */
#include "components/core/bvCORAccountDatabase.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace bvCOR {

namespace {

// Runs `lookup(buffer, size, &found)` with a buffer that doubles while the entry
// does not fit; `read` takes what it needs from the entry before the buffer goes.
template <typename Entry, typename Lookup, typename Read>
bool lookUp(int sizeHint, Lookup lookup, Read read)
{
    const long hint = ::sysconf(sizeHint);
    // Starts from the size the system suggests, or from 1024 bytes when sysconf gives no positive
    // size.
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
    for (;;) {
        Entry entry{};
        Entry* found = nullptr;
        const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
        // Example: from 1024 bytes the buffer goes to 2048, then 4096, and so on up to
        // kMaxEntryBytes. An ERANGE beyond that limit is returned as failure.
        if (error == ERANGE && buffer.size() * 2 <= kMaxEntryBytes) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found) return false;
        read(*found);
        return true;
    }
}

}  // namespace

bool findUser(uid_t uid, UserAccount& account)
{
    return lookUp<passwd>(
        _SC_GETPW_R_SIZE_MAX,
        [uid](passwd* entry, char* buffer, std::size_t size, passwd** found) {
            return ::getpwuid_r(uid, entry, buffer, size, found);
        },
        [&account](const passwd& entry) {
            account.name = entry.pw_name ? entry.pw_name : "";
            account.home = entry.pw_dir ? entry.pw_dir : "";
            account.uid = entry.pw_uid;
            account.gid = entry.pw_gid;
        });
}

bool findGroupId(const std::string& name, gid_t& gid)
{
    return lookUp<group>(
        _SC_GETGR_R_SIZE_MAX,
        [&name](group* entry, char* buffer, std::size_t size, group** found) {
            return ::getgrnam_r(name.c_str(), entry, buffer, size, found);
        },
        [&gid](const group& entry) { gid = entry.gr_gid; });
}

}  // namespace bvCOR
