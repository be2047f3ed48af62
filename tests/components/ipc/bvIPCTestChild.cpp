// A child program for the process tests. Modes:
//   args <file> [arg...]      writes every argument after <file>, each ended by a NUL byte
//   ignore-term <file>        ignores SIGTERM, creates <file> to say so, then sleeps
//   ipc                       opens the pipes its parent published and talks over them:
//                             says "hello|<pid>", answers "x|..." with "echo:x|...",
//                             and on "quit" answers "bye" and exits 0
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>

#include <boost/interprocess/managed_shared_memory.hpp>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/ipc/bvIPCPipeIOController.h"

namespace {

int writeArguments(int argc, char** argv)
{
    std::ofstream out(argv[2], std::ios::binary);
    for (int i = 3; i < argc; ++i)
        out << argv[i] << '\0';
    return out ? 0 : 1;
}

int ignoreTerm(const char* marker)
{
    ::signal(SIGTERM, SIG_IGN);
    std::ofstream(marker) << "ready";
    for (int i = 0; i < 600; ++i)
        ::usleep(100000);
    return 0;
}

int talk()
{
    namespace bip = boost::interprocess;
    bip::managed_shared_memory memory(bip::open_only, bvIPC::kSharedMemoryKey);
    const bvIPC::PipeHandles* handles = memory.find<bvIPC::PipeHandles>(bvIPC::kChildPipeHandles).first;
    if (!handles)
        return 2;

    std::mutex mutex;
    std::condition_variable quit;
    bool quitting = false;
    bvIPC::PipeIOController controller;
    controller.sigMessageReceived().connect([&](const bvIPC::Message& message) {
        if (message.name() == "quit") {
            controller.sendMessage(bvIPC::Message("bye"));
            std::lock_guard<std::mutex> lock(mutex);
            quitting = true;
            quit.notify_all();
            return;
        }
        controller.sendMessage(bvIPC::Message("echo:" + message.name(), message.arguments()));
    });
    controller.init(*handles);
    controller.sendMessage(bvIPC::Message("hello", {std::to_string(::getpid())}));

    std::unique_lock<std::mutex> lock(mutex);
    return quit.wait_for(lock, std::chrono::seconds(30), [&] { return quitting; }) ? 0 : 3;
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "args" && argc > 2)
        return writeArguments(argc, argv);
    if (mode == "ignore-term" && argc > 2)
        return ignoreTerm(argv[2]);
    if (mode == "ipc")
        return talk();
    return 64;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
