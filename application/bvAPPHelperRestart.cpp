/*
 * Ends a running helper through a supplied callback when its program file now carries a different
 * built-in version. runningProgramFile finds that file through "/proc/self/exe".
 * ReplacedHelperRestart holds the path, the running version and the callback, and reads and
 * compares the file's version each time restartIfReplaced is called.
 */
#include "application/bvAPPHelperRestart.h"

#include <utility>

#include <boost/filesystem/operations.hpp>
#include <boost/optional.hpp>

#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"

namespace bvAPP {

namespace fs = boost::filesystem;

fs::path runningProgramFile()
{
    boost::system::error_code error;
    std::string path = fs::read_symlink("/proc/self/exe", error).native();
    // When the link cannot be read, an empty path is returned and the error is not passed on.
    if (error) return fs::path();
    const std::string deleted = " (deleted)";
    // Only a trailing " (deleted)" with something before it is cut: "/usr/bin/h (deleted)" becomes
    // "/usr/bin/h".
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

ReplacedHelperRestart::ReplacedHelperRestart(fs::path program, std::string runningVersion, std::function<void()> end)
    : m_program(std::move(program)), m_runningVersion(std::move(runningVersion)), m_end(std::move(end))
{
}

bool ReplacedHelperRestart::restartIfReplaced() const
{
    const boost::optional<std::string> installed = builtInHelperVersion(m_program);
    // A file with no readable version keeps the helper running. Any other difference, an older
    // version included, counts as a replacement.
    if (!installed || compareVersions(*installed, m_runningVersion) == 0) {
        BV_LOG_INFO(getLogger(), "A restart was asked for, but " << m_program.string() << " is of version "
                                                                  << (installed ? *installed : "none")
                                                                  << "; version " << m_runningVersion << " stays.");
        return false;
    }
    BV_LOG_INFO(getLogger(), "Version " << *installed << " replaced version " << m_runningVersion << " at "
                                         << m_program.string() << ": ending for it.");
    m_end();
    return true;
}

}  // namespace bvAPP
