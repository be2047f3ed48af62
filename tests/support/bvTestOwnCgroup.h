#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvTest {

// A cgroup (v2) a test makes below its own, for the processes it starts: what
// they start in turn, however it detaches itself (a new session, a double fork),
// stays in it, and everything in it is ended at once without naming a user or a
// program. Ending by user or name would also end what another run started under
// the same uid or name. The folder is removed with the object, after everything
// in it has been ended.
class OwnCgroup
{
public:
    OwnCgroup();
    ~OwnCgroup();
    OwnCgroup(const OwnCgroup&) = delete;
    OwnCgroup& operator=(const OwnCgroup&) = delete;

    // "" once made, else why not (no writable cgroup v2 here).
    const std::string& failure() const { return m_failure; }
    // Put ahead of a command line run as root by this process or a child of it,
    // also in another mount namespace: the command runs in the cgroup, as does
    // everything it starts. Empty when the cgroup could not be made.
    std::vector<std::string> joinPrefix() const;
    // Ends everything in the cgroup and waits, at most `limitMs`, until it is
    // empty; true when it is.
    bool endAll(int limitMs = 10000);

private:
    bool populated() const;
    std::vector<pid_t> listed() const;

    boost::filesystem::path m_folder;
    std::string m_failure;
};

}  // namespace bvTest
