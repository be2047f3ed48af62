#pragma once

#include <sys/types.h>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include "components/ipc/bvIPCArgumentList.h"
#include "components/ipc/bvIPCMessage.h"
#include "components/ipc/bvIPCPipeIOController.h"

namespace bvIPC {

// One external program run as a child process, given by absolute path with an
// argument list (never through a shell). The child receives only the standard
// descriptors 0, 1 and 2 (and, with IPC enabled, its two message pipes). With IPC
// enabled the parent and the child exchange messages over a pair of pipes whose
// child ends are published in shared memory under kSharedMemoryKey.
//
// Used by one thread at a time; wait() and terminate() block until the child ends.
class Process
{
public:
    typedef int StatusType;

    static constexpr int kInvalidId = -1;
    static constexpr StatusType kStatusStillRunning = -1;
    // How long terminate() lets a child handle SIGTERM before it sends SIGKILL.
    static constexpr int kTerminateGracePeriodMs = 5000;

    Process();
    explicit Process(const boost::filesystem::path& executablePath);
    Process(const boost::filesystem::path& executablePath, const ArgumentList& arguments);
    ~Process();

    // Only an absolute path to an existing regular file is taken; anything else is
    // logged and the previous path stays.
    void setExecutablePath(const boost::filesystem::path& path);
    const boost::filesystem::path& executablePath() const;
    void setArguments(const ArgumentList& arguments);
    const ArgumentList& arguments() const;
    // The child's working folder; when none is set, the caller's current folder.
    void setCWD(const boost::filesystem::path& path);
    boost::filesystem::path cwd() const;
    // The child's file-creation mask; when none is set, the caller's.
    void setFileCreationMask(mode_t mask);
    // Hands the child this listening socket as descriptor 3, announced the way
    // systemd's socket activation does (LISTEN_FDS=1, LISTEN_PID=its own id), so
    // the port stays bound from the caller to the child without a gap. The
    // caller keeps its own copy and closes it after launch(); -1: none.
    void setListeningSocket(int fd);
    // The child writes its error output (descriptor 2) to `fd` in place of the
    // caller's; the caller keeps its own copy and closes it. -1: the caller's.
    void setStandardError(int fd);
    // Asks for a console window, which Linux children never get.
    void showConsole();

    void enableIPC();
    void disableIPC();
    bool isIPCEnabled() const;

    // Starts the child; failures are logged and leave id() unchanged.
    void launch();
    // Whether the child exists; a child that ended but was not waited for counts.
    bool isRunning() const;
    // Waits for the child to end and returns its exit status: the exit code, or
    // 128 plus the signal number for a child ended by a signal.
    StatusType wait();
    // launch() then wait().
    StatusType run();
    // Sends SIGTERM, then SIGKILL when the child has not ended within
    // kTerminateGracePeriodMs, and collects its status.
    void terminate();
    // kStatusStillRunning while the child runs or before any status was collected.
    StatusType exitStatus() const;
    // The status as waitpid() gave it, for callers that must tell an exit code of
    // 128 or more from a signal; kStatusStillRunning as for exitStatus().
    StatusType waitStatus() const;
    // The child's process identifier, kInvalidId when there is no child.
    int id() const;
    // A platform handle of the child; Linux has none beyond id().
    int handle() const;

    // Sends a message to the child (IPC enabled only).
    bool sendMessage(const Message& message);
    // Raised on a reader thread for each message the child sends.
    PipeIOController::MessageSignal& sigMessageReceived();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIPC
