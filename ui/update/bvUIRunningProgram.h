#pragma once

#include <sys/types.h>

#include <boost/filesystem/path.hpp>

namespace bvUI {

// The program file this process was started from, and whether an update has
// since put another file in its place. Another user's update is news to this
// client only when it replaced this client's own program.
class RunningProgram
{
public:
    // This process: its image ("/proc/self/exe") and where it was installed.
    RunningProgram();
    // The file at `program` as it is now, taken for the running image.
    explicit RunningProgram(const boost::filesystem::path& program);

    const boost::filesystem::path& file() const { return m_file; }
    // True when the file at the program's path is no longer the running image
    // (renamed over, or gone); false while it is, or when it was never known.
    bool replaced() const;

private:
    RunningProgram(const boost::filesystem::path& program, const boost::filesystem::path& image);

    boost::filesystem::path m_file;
    bool m_known = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace bvUI
