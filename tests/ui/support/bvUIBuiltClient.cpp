/*
 * Starts the built client program in a child process on a virtual X display and reads back the log
 * it writes. The child may get its own network namespace, can have stdout and stderr sent to
 * files, and runs with DISPLAY, the xcb platform and the caller's settings in its environment.
 */
#include "tests/ui/support/bvUIBuiltClient.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "tests/ui/support/bvUIApplicationStartupDisplay.h"

#ifndef BV_TEST_CLIENT
#error "the build names the client program"
#endif

namespace bvUITest {

namespace fs = boost::filesystem;

namespace {

// Only async-signal-safe calls: this runs between fork and exec.
void redirect(const fs::path& file, int fd)
{
    // An empty path leaves the inherited descriptor as it is.
    if (file.empty())
        return;
    const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Exit status 125 marks a failed redirect, 126 a failed unshare and 127 a failed exec, so the
    // parent can tell from the status which step failed.
    if (opened < 0 || ::dup2(opened, fd) < 0)
        ::_exit(125);
}

}  // namespace

pid_t spawnClient(VirtualDisplay& display, const ClientSettings& settings, bool ownNetwork,
                  const ClientTerminal& terminal)
{
    // A failed fork's -1 is returned to the caller unchanged.
    const pid_t child = ::fork();
    if (child == 0) {
        if (ownNetwork && ::unshare(CLONE_NEWNET) != 0)
            ::_exit(126);
        redirect(terminal.output, 1);
        redirect(terminal.errors, 2);
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const auto& [name, value] : settings)
            ::setenv(name, value.c_str(), 1);
        ::execl(BV_TEST_CLIENT, BV_TEST_CLIENT, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Searches the cache folder recursively for the first file with the log's name. A missing folder,
// an iteration error or no such file all give an empty string.
std::string readClientLog(const fs::path& cacheFolder)
{
    boost::system::error_code error;
    if (!fs::exists(cacheFolder, error))
        return "";
    for (fs::recursive_directory_iterator it(cacheFolder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == "Brevanto VPN.log") {
            std::ifstream in(it->path().string());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return "";
}

}  // namespace bvUITest
