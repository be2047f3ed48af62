#pragma once

#include <sys/types.h>

#include <memory>

#include <boost/interprocess/managed_shared_memory.hpp>
#include <boost/optional.hpp>

#include "components/ipc/bvIPCProcess.h"

namespace bvIPC {

// Shared by the portable part (bvIPCProcess.cpp) and the system part
// (bvIPCProcess_linux.cpp).
class Process::Impl
{
public:
    Impl();
    ~Impl();

    void setExecutablePath(const boost::filesystem::path& path);
    boost::filesystem::path cwd() const;

    void launch();
    bool isRunning() const;
    StatusType wait();
    void terminate();
    StatusType exitStatus() const;
    StatusType waitStatus() const;
    int id() const;
    bool sendMessage(const Message& message);

    boost::filesystem::path executablePath;
    ArgumentList arguments;
    boost::filesystem::path workingDirectory;
    boost::optional<mode_t> fileCreationMask;
    int listeningSocket = -1;
    int standardError = -1;
    bool ipcEnabled = false;
    bool consoleShown = false;
    PipeIOController::MessageSignal sigMessageReceived;

private:
    // Creates the message pipes, starts reading the parent's end and publishes
    // the child's ends.
    void setUpPipes();
    void publishChildHandles();
    // Stores the status of a child that waitpid() returned.
    void collect(int rawStatus);

    int m_id = kInvalidId;
    StatusType m_status = kStatusStillRunning;
    StatusType m_waitStatus = kStatusStillRunning;
    std::unique_ptr<PipeIOController> m_controller;  // a fresh one for each IPC launch
    PipeHandles m_childHandles;                       // the current launch's child ends
    std::unique_ptr<boost::interprocess::managed_shared_memory> m_sharedMemory;
    PipeHandles* m_publishedHandles = nullptr;  // inside m_sharedMemory
};

}  // namespace bvIPC
