#pragma once

#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvAPP {

// The program file the running process was started from. A file replaced by
// rename since leaves "/proc/self/exe" naming it with " (deleted)" appended,
// which is dropped: the path is where the installed program is now.
boost::filesystem::path runningProgramFile();

// A helper whose program file now carries another version (an update or a
// reinstall put a new helper in its place) makes way for it when a client
// asks: it ends, and its socket starts the installed program for the next
// client. A helper still of its file's version stays, so that no client can end
// the others' tunnels for nothing.
class ReplacedHelperRestart
{
public:
    ReplacedHelperRestart(boost::filesystem::path program, std::string runningVersion, std::function<void()> end);

    // Calls `end` when the program file carries a version other than the
    // running one; true when it did.
    bool restartIfReplaced() const;

private:
    boost::filesystem::path m_program;
    std::string m_runningVersion;
    std::function<void()> m_end;
};

}  // namespace bvAPP
