#include "ui/update/bvUIRunningProgram.h"

#include <sys/stat.h>

#include "application/bvAPPHelperRestart.h"

namespace bvUI {

RunningProgram::RunningProgram() : RunningProgram(bvAPP::runningProgramFile(), "/proc/self/exe")
{
}

RunningProgram::RunningProgram(const boost::filesystem::path& program) : RunningProgram(program, program)
{
}

RunningProgram::RunningProgram(const boost::filesystem::path& program, const boost::filesystem::path& image)
    : m_file(program)
{
    // The image's identity is taken now: stat() of "/proc/self/exe" reaches the
    // running file even after another was renamed over its path.
    struct stat st {};
    if (m_file.empty() || ::stat(image.c_str(), &st) != 0)
        return;
    m_known = true;
    m_device = st.st_dev;
    m_inode = st.st_ino;
}

bool RunningProgram::replaced() const
{
    if (!m_known)
        return false;
    struct stat st {};
    if (::stat(m_file.c_str(), &st) != 0)
        return true;
    return st.st_dev != m_device || st.st_ino != m_inode;
}

}  // namespace bvUI
