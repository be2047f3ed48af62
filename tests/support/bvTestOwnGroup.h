#pragma once

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace bvTest {

// The name of the group this test runs in. A client a test starts runs as the
// same user, so a helper that admits this group serves it, root's run or not.
inline std::string ownGroupName()
{
    const gid_t gid = ::getegid();
    std::vector<char> buffer(1024);
    for (;;) {
        group entry{};
        group* found = nullptr;
        const int error = ::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 24)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found)
            throw std::runtime_error("the group " + std::to_string(gid) + " this test runs in has no name");
        return entry.gr_name;
    }
}

}  // namespace bvTest
