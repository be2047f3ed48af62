#pragma once

#include <string>

namespace bvACC {

// A file only its writer may read, replaced atomically: the bytes go to a
// temporary file in the same folder (0600, created exclusively), are flushed to
// disk and then renamed over the old file, so a failure at any point leaves the
// previous file as it was. The folder is made 0700 when it belongs to this user.
// Nothing follows a symbolic link in the file's own name.
class PrivateFile
{
public:
    enum class ReadResult { Read, Missing, Failed };

    // Writes `bytes` to `path`. On failure returns false with the reason in `error`
    // and leaves no temporary file behind.
    static bool write(const std::string& path, const std::string& bytes, std::string& error);

    // Reads the whole regular file at `path` into `bytes`.
    static ReadResult read(const std::string& path, std::string& bytes, std::string& error);

    // Renames the file to "<path>.unreadable-<UTC time stamp>" (with a counter when
    // that name is taken), never replacing anything. Returns the new path, or ""
    // with the reason in `error`.
    static std::string moveAside(const std::string& path, std::string& error);
};

}  // namespace bvACC
