#pragma once

#include <cstdint>
#include <string>

#include <boost/filesystem/path.hpp>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvFS {

// A file-system path. In log lines it is written between double quotes, with
// inner double quotes and ampersands preceded by an ampersand.
using Path = boost::filesystem::path;

// The client's file utilities. Every failure is logged at ERROR on the
// "filesystem" logger and reported through the result; nothing throws.
class Operations
{
public:
    using CompletionHandler = bvCOR::AsyncTask::Signal::slot_type;

    Operations() = delete;

    // Makes `path` a file of exactly `size` bytes, each `fill`, creating missing
    // folders on the way. A file that already has at least `size` bytes is left
    // as it is. With fill 0 the space is allocated without writing it.
    static bool createReserveFile(const Path& path, std::uint32_t size, std::uint8_t fill);
    // The same with fill 0 on the worker pool; `handler` is connected to the
    // task's finished signal (called on the worker, whatever the result).
    static void createReserveFileAsync(const Path& path, std::uint32_t size, const CompletionHandler& handler);

    // Deletes the folder and everything in it, making read-only and immutable
    // entries writable first (all entries when `force` is set). Symbolic links are
    // removed as links; what they point to is never touched. True when the folder
    // is gone, and always with `force`, even when the folder itself stayed.
    static bool deleteAllRecursive(const Path& path, bool force);

    // The file's SHA-1 as 40 upper-case hexadecimal digits; "" when it cannot be read.
    static std::string sha1(const Path& path);

    // Copies the folder and everything in it into `target` (made with its
    // parents): links as links, files without overwriting what is there. With
    // `resetPermissions` every copy is made writable for everyone (links aside).
    // True when everything was copied.
    static bool copyDirectory(const Path& source, const Path& target, bool resetPermissions);
    static bool copyDirectory(const Path& source, const Path& target);
    // The same for a file, a link or a folder.
    static bool copyFileOrDirectory(const Path& source, const Path& target, bool resetPermissions);
    static bool copyFileOrDirectory(const Path& source, const Path& target);

    // The owner may read but not write the item, or it is immutable.
    static bool isReadOnly(const Path& path);
    // Clears the immutable flag and adds read and write for everyone. Symbolic
    // links are not followed (false for a link).
    static bool makeWritable(const Path& path);
    // Clears every write bit (0222) and sets the immutable flag, which needs
    // root and a file system that has the flag. True when both were done.
    static bool makeReadOnlyAndLocked(const Path& path);
};

}  // namespace bvFS
