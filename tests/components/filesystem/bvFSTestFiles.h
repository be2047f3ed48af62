#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include <boost/filesystem/path.hpp>

// Small file helpers the file-system tests share.
namespace bvFSTest {

// The uid and gid of `nobody`: an owner no test creates its files as.
const uid_t kNobody = 65534;

// The permission bits of the path itself (not a link's target); 0 when it is missing.
inline mode_t modeOf(const boost::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The path as the file-system code's log lines write it: in double quotes.
inline std::string quoted(const boost::filesystem::path& path)
{
    return "\"" + path.string() + "\"";
}

}  // namespace bvFSTest
