#pragma once

#include <csignal>
#include <memory>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvAPP {

class ThreadSignalStack;

// Writes a short crash note into a folder when the program dies of a fatal
// signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT), then lets the signal take
// its course, so the process still ends as it would have. One note per crash:
// "<program>-<seconds since the epoch>-<pid>.crash" with the signal, the process
// and a backtrace. A stack overflow is reported too: the calling thread gets an
// alternate signal stack here, every other thread when it starts
// (bvAPPThreadSignalStacks_linux.cpp). One handler per process; the destructor
// puts the previous handlers back.
class CrashHandler
{
public:
    // Creates the folder when missing. The note's name starts with `program`.
    CrashHandler(const boost::filesystem::path& folder, const std::string& program);
    ~CrashHandler();
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;

    const boost::filesystem::path& folder() const { return m_folder; }

private:
    boost::filesystem::path m_folder;
    std::unique_ptr<ThreadSignalStack> m_stack;
};

}  // namespace bvAPP
