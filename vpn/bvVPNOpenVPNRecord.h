#pragma once

#include <sys/types.h>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// The OpenVPN a helper runs, noted in its root-only connection folder for as long
// as it runs. A helper killed with its tunnel up leaves that OpenVPN running, and
// the next helper ends it before it starts one of its own: two would each hold a
// tunnel device and routes at once. A process is recognised by its identifier,
// its start time and the boot it runs in, and it must still run the OpenVPN
// executable: a stale note never ends a process that merely took over the
// identifier.
class OpenVPNRecord
{
public:
    // `folder` is the helper's private connection folder.
    OpenVPNRecord(boost::filesystem::path folder, boost::filesystem::path executable);

    // Notes OpenVPN, just launched as `pid`; false (logged) when it could not be noted.
    bool note(pid_t pid) const;
    // Its OpenVPN has ended: the note goes.
    void forget() const;
    // Ends the OpenVPN an earlier helper noted and left running: SIGTERM (and
    // SIGCONT, so that a stopped one acts on it), SIGKILL once `graceMs` passed,
    // waiting up to `graceMs` again. True when one was found and has ended. The
    // note stays only while what it names still runs. A note is believed only in
    // a folder that is the helper's alone.
    bool endLeftBehind(int graceMs) const;

    static const char* noteName() { return "openvpn.running"; }

private:
    boost::filesystem::path m_folder;
    boost::filesystem::path m_executable;
};

}  // namespace bvVPN
