#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPPkexecOutcome.h"

namespace bvAPP {

// What the client installs, where, and against which version it judges what is
// already installed.
struct PrivilegedHelperSettings
{
    boost::filesystem::path root = "/";
    std::string socketGroup;
    boost::filesystem::path helperProgram;  // the helper shipped with the client
    boost::filesystem::path helperData;     // its install data
    boost::filesystem::path installTool;    // our program that installs as root
    boost::filesystem::path clientProgram;  // the client an update restarts; none: not recorded
    std::string currentVersion;             // the client's; empty counts as matching any

    // The system root, the group "brevanto", the client's version, this
    // program (when recordableClient takes it), and the helper, its data and
    // the install tool: the package's when this program is the installed client,
    // else those of the build tree they were built in.
    static PrivilegedHelperSettings defaults();
    // The same with the package's helper, data, install tool and client
    // (HelperPackage), whatever program runs: all that a client that is not
    // root may ask for, since the tool takes nothing else through pkexec.
    static PrivilegedHelperSettings packaged();
};

// `program` when it may be recorded as the client an update's installer, run
// as root, puts back and restarts: a path no one but root can change, on one
// line without '|' or '#'. Otherwise empty, with the reason logged.
boost::filesystem::path recordableClient(const boost::filesystem::path& program);

// Runs the install tool as root with `arguments`; false with a description of
// what went wrong when it did not end successfully.
using InstallToolRunner = std::function<bool(const boost::filesystem::path& tool,
                                             const std::vector<std::string>& arguments, std::string& failure)>;

// Runs the tool directly when this process is root, else through pkexec, which
// asks for an administrator's password; `pkexecEnded`, when given, hears how
// each run through pkexec ended.
InstallToolRunner rootInstallToolRunner(std::function<void(PkexecOutcome)> pkexecEnded = {});

// Leaves an installed helper alone when it is ours, intact and of the client's
// version; otherwise installs it through the runner. True when an intact,
// current helper is installed afterwards.
bool installPrivilegedHelper();
bool installPrivilegedHelper(const PrivilegedHelperSettings& settings, const InstallToolRunner& runner);

}  // namespace bvAPP
