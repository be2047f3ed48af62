#include "components/ipc/bvIPCProcessImpl.h"

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {

namespace {

// Everything the child needs between fork and exec, prepared before the fork:
// the child of a threaded parent may only make async-signal-safe calls, so it
// neither allocates nor logs.
struct ChildPlan
{
    const char* path = nullptr;
    char* const* argv = nullptr;
    const char* workingDirectory = nullptr;  // null: stay where the parent is
    bool setsFileCreationMask = false;
    mode_t fileCreationMask = 0;
    int keep[2] = {-1, -1};                  // the child's message pipes, if any
    int errorReport = -1;                    // close-on-exec; receives errno when exec fails
    unsigned int fallbackMaxFd = 0;          // for kernels without close_range
    int listeningSocket = -1;                // becomes descriptor 3, announced in envp
    int standardError = -1;                  // becomes descriptor 2
    char* const* envp = nullptr;             // with a socket: the environment to run with
    char* listenPid = nullptr;               // its "LISTEN_PID=" entry, filled in the child
    sigset_t noSignals;
};

// Moves fd off descriptor 3 (keeping close-on-exec as it was); async-signal-safe.
int offThree(int fd)
{
    if (fd != 3)
        return fd;
    const int flags = ::fcntl(fd, F_GETFD);
    return ::fcntl(fd, (flags & FD_CLOEXEC) ? F_DUPFD_CLOEXEC : F_DUPFD, 4);
}

// Writes "LISTEN_PID=<pid>" into the entry (room for any pid); async-signal-safe.
void writeListenPid(char* entry)
{
    static const char kName[] = "LISTEN_PID=";
    char* out = entry + sizeof kName - 1;
    char digits[16];
    int count = 0;
    for (long pid = ::getpid(); pid > 0 && count < 15; pid /= 10)
        digits[count++] = static_cast<char>('0' + pid % 10);
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
}

// Closes [first, last] (async-signal-safe).
void closeRange(unsigned int first, unsigned int last, unsigned int fallbackMaxFd)
{
    if (first > last)
        return;
    if (::close_range(first, last, 0) == 0)
        return;
    for (unsigned int fd = first; fd <= last && fd < fallbackMaxFd; ++fd)
        ::close(static_cast<int>(fd));
}

[[noreturn]] void runChild(const ChildPlan& plan)
{
    // Signal dispositions and the mask survive exec; the child starts from the
    // defaults so that SIGTERM from terminate() is not ignored or blocked
    // because of the thread that happened to launch it.
    struct sigaction defaultAction;
    ::memset(&defaultAction, 0, sizeof defaultAction);
    defaultAction.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig)
        ::sigaction(sig, &defaultAction, nullptr);
    ::sigprocmask(SIG_SETMASK, &plan.noSignals, nullptr);

    // First, while every descriptor the plan names is still open where it was.
    if (plan.standardError >= 0 && plan.standardError != 2)
        ::dup2(plan.standardError, 2);

    // Only 0, 1, 2 (and the child's own message pipes, and a socket handed
    // over as 3) reach the program: the parent's sockets and files stay with it.
    int pipes[2] = {plan.keep[0], plan.keep[1]};
    int errorReport = plan.errorReport;
    int passed = -1;
    if (plan.listeningSocket >= 0) {
        pipes[0] = offThree(pipes[0]);
        pipes[1] = offThree(pipes[1]);
        errorReport = offThree(errorReport);
        passed = 3;
        if (plan.listeningSocket != 3)
            ::dup2(plan.listeningSocket, 3);  // without close-on-exec
        else
            ::fcntl(3, F_SETFD, 0);
        writeListenPid(plan.listenPid);
    }
    int keep[4] = {pipes[0], pipes[1], errorReport, passed};
    std::sort(keep, keep + 4);
    unsigned int from = 3;
    for (int fd : keep) {
        if (fd < static_cast<int>(from))
            continue;
        closeRange(from, static_cast<unsigned int>(fd) - 1, plan.fallbackMaxFd);
        from = static_cast<unsigned int>(fd) + 1;
    }
    closeRange(from, ~0U, plan.fallbackMaxFd);
    for (int fd : pipes) {
        if (fd != -1)
            ::fcntl(fd, F_SETFD, 0);
    }

    if (plan.workingDirectory)
        (void)::chdir(plan.workingDirectory);
    if (plan.setsFileCreationMask)
        ::umask(plan.fileCreationMask);

    if (plan.envp)
        ::execve(plan.path, plan.argv, plan.envp);
    else
        ::execv(plan.path, plan.argv);

    const int error = errno;
    const char* bytes = reinterpret_cast<const char*>(&error);
    size_t left = sizeof error;
    while (left > 0) {
        const ssize_t written = ::write(errorReport, bytes, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        bytes += written;
        left -= static_cast<size_t>(written);
    }
    ::_exit(127);
}

unsigned int openFileLimit()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1u << 20;
    return static_cast<unsigned int>(std::min<rlim_t>(limit.rlim_cur, 1u << 20));
}

// waitpid() for `pid`, retried when interrupted; the result of waitpid.
pid_t waitFor(int pid, int& rawStatus, int options)
{
    pid_t result;
    do {
        result = ::waitpid(pid, &rawStatus, options);
    } while (result == -1 && errno == EINTR);
    return result;
}

// Waits up to `timeoutMs` for `pid`: its pid once reaped, 0 when it still runs,
// -1 when it cannot be waited for.
pid_t waitWithin(int pid, int timeoutMs, int& rawStatus)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const pid_t result = waitFor(pid, rawStatus, WNOHANG);
        if (result != 0 || std::chrono::steady_clock::now() >= deadline)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

Process::Impl::Impl() : m_controller(new PipeIOController) {}

Process::Impl::~Impl()
{
    // A running child keeps running; it is only forgotten.
    m_id = kInvalidId;
    m_controller.reset();
    m_childHandles.clear();
    if (m_publishedHandles) {
        m_publishedHandles = nullptr;
        m_sharedMemory.reset();
        removeSharedMemory(kSharedMemoryKey);
    }
}

bool Process::Impl::isRunning() const
{
    return m_id != kInvalidId && ::kill(m_id, 0) == 0;
}

int Process::Impl::id() const
{
    return isRunning() ? m_id : kInvalidId;
}

void Process::Impl::launch()
{
    if (executablePath.empty()) {
        BV_LOG_ERROR(getLogger(), "Error launching process. Executable path is empty.");
        return;
    }
    if (isRunning()) {
        BV_LOG_WARN(getLogger(), "Trying to launch a process that is already running.");
        return;
    }
    std::string description = "Launching process: " + executablePath.string() + " ";
    for (const std::string& argument : arguments)
        description += argument + " ";
    BV_LOG_INFO(getLogger(), description);

    if (ipcEnabled)
        setUpPipes();

    std::vector<std::string> argvText;
    argvText.push_back(executablePath.string());
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvText)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);
    const std::string workingDirectoryText = workingDirectory.string();

    int errorReport[2];
    if (::pipe2(errorReport, O_CLOEXEC) != 0) {
        BV_LOG_ERROR(getLogger(), "Error returned from call to pipe(): " << strerror(errno));
        m_childHandles.clear();
        return;
    }

    ChildPlan plan;
    plan.path = argv[0];
    plan.argv = argv.data();
    plan.workingDirectory = workingDirectoryText.empty() ? nullptr : workingDirectoryText.c_str();
    plan.setsFileCreationMask = fileCreationMask.has_value();
    plan.fileCreationMask = fileCreationMask.value_or(0);
    plan.keep[0] = m_childHandles.read;
    plan.keep[1] = m_childHandles.write;
    plan.errorReport = errorReport[1];
    plan.fallbackMaxFd = openFileLimit();
    plan.standardError = standardError;
    sigemptyset(&plan.noSignals);
    // The environment of a child that gets a socket: the caller's, with the
    // socket-activation variables in place of any it had.
    std::vector<std::string> environmentText;
    std::vector<char*> environment;
    if (listeningSocket >= 0) {
        for (char** entry = ::environ; entry && *entry; ++entry) {
            const std::string text(*entry);
            if (text.compare(0, 11, "LISTEN_FDS=") != 0 && text.compare(0, 11, "LISTEN_PID=") != 0 &&
                text.compare(0, 15, "LISTEN_FDNAMES=") != 0)
                environmentText.push_back(text);
        }
        environmentText.push_back("LISTEN_FDS=1");
        environmentText.push_back("LISTEN_PID=" + std::string(20, '0'));
        for (std::string& text : environmentText)
            environment.push_back(&text[0]);
        environment.push_back(nullptr);
        plan.listeningSocket = listeningSocket;
        plan.envp = environment.data();
        plan.listenPid = environment[environment.size() - 2];
    }

    const pid_t pid = ::fork();
    if (pid == 0)
        runChild(plan);
    const int forkError = errno;
    ::close(errorReport[1]);
    // The child's pipe ends now live in the child (or nowhere, if fork failed).
    m_childHandles.clear();

    if (pid < 0) {
        ::close(errorReport[0]);
        BV_LOG_ERROR(getLogger(), "Error returned from call to fork(): " << strerror(forkError));
        return;
    }

    // The report pipe closes when exec succeeds, or carries exec's errno.
    int execError = 0;
    size_t received = 0;
    while (received < sizeof execError) {
        const ssize_t n = ::read(errorReport[0], reinterpret_cast<char*>(&execError) + received,
                                 sizeof execError - received);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        received += static_cast<size_t>(n);
    }
    ::close(errorReport[0]);
    if (received == sizeof execError)
        BV_LOG_ERROR(getLogger(), "Unable to launch process: " << execError);

    // Even after a failed exec the child exists until it is waited for: its
    // status (127) is collected like any other.
    m_id = pid;
    m_status = kStatusStillRunning;
    m_waitStatus = kStatusStillRunning;
}

void Process::Impl::setUpPipes()
{
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        BV_LOG_ERROR(getLogger(), "Error creating message pipes: " << strerror(errno));
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
            if (fd != -1)
                ::close(fd);
        }
        toChild[0] = toChild[1] = fromChild[0] = fromChild[1] = -1;
    }
    const PipeHandles parent(fromChild[0], toChild[1]);
    m_childHandles = PipeHandles(toChild[0], fromChild[1]);
    BV_LOG_INFO(getLogger(), "Parent pipe handles -- Read: " << parent.read << ", Write: " << parent.write);
    BV_LOG_INFO(getLogger(), "Child pipe handles -- Read: " << m_childHandles.read << ", Write: " << m_childHandles.write);

    // Each launch gets pipes of its own; the previous child's controller (if
    // any) closes its ends and stops reading.
    m_controller.reset(new PipeIOController);
    m_controller->sigMessageReceived().connect([this](const Message& message) { sigMessageReceived(message); });
    m_controller->init(parent);
    publishChildHandles();
}

void Process::Impl::publishChildHandles()
{
    if (!m_childHandles.isValid())
        return;
    if (m_publishedHandles) {
        // A later launch: the record names the newest child's ends.
        *m_publishedHandles = m_childHandles;
        return;
    }
    namespace bip = boost::interprocess;
    try {
        removeSharedMemory(kSharedMemoryKey);
        bip::permissions permissions(0644);
        m_sharedMemory.reset(
            new bip::managed_shared_memory(bip::create_only, kSharedMemoryKey, 4096, nullptr, permissions));
        m_publishedHandles =
            m_sharedMemory->construct<PipeHandles>(kChildPipeHandles)(m_childHandles.read, m_childHandles.write);
    } catch (const bip::interprocess_exception& error) {
        BV_LOG_ERROR(getLogger(), "Error publishing the child's pipe handles: " << error.what());
        m_sharedMemory.reset();
        m_publishedHandles = nullptr;
    }
}

void Process::Impl::collect(int rawStatus)
{
    BV_LOG_TRACE(getLogger(), "Wait for process " << m_id << "completed with raw status code " << rawStatus);
    BV_LOG_TRACE(getLogger(), "WIFEXITED(" << rawStatus << "): " << (WIFEXITED(rawStatus) ? 1 : 0)
                              << " -> WEXITSTATUS(" << rawStatus << ") -> " << WEXITSTATUS(rawStatus));
    BV_LOG_TRACE(getLogger(), "WIFSIGNALED(" << rawStatus << "): " << (WIFSIGNALED(rawStatus) ? 1 : 0)
                              << " -> WTERMSIG(" << rawStatus << ") -> " << WTERMSIG(rawStatus));
    m_id = kInvalidId;
    m_waitStatus = rawStatus;
    if (WIFEXITED(rawStatus))
        m_status = WEXITSTATUS(rawStatus);
    else if (WIFSIGNALED(rawStatus))
        m_status = 128 + WTERMSIG(rawStatus);  // a crash must never read as a clean exit
    else
        m_status = rawStatus;
}

Process::StatusType Process::Impl::wait()
{
    // waitpid(-1) would reap some other child of this program.
    if (m_id == kInvalidId) {
        BV_LOG_ERROR(getLogger(), "Could not wait for process " << m_id);
        return exitStatus();
    }
    int rawStatus = 0;
    if (waitFor(m_id, rawStatus, 0) == m_id)
        collect(rawStatus);
    else
        BV_LOG_ERROR(getLogger(), "Could not wait for process " << m_id);
    return exitStatus();
}

void Process::Impl::terminate()
{
    if (!isRunning()) {
        BV_LOG_WARN(getLogger(), "Trying to terminate a process that is not running.");
        return;
    }
    const int pid = m_id;
    ::kill(pid, SIGTERM);
    int rawStatus = 0;
    pid_t reaped = waitWithin(pid, kTerminateGracePeriodMs, rawStatus);
    if (reaped == 0) {
        BV_LOG_WARN(getLogger(), "Process " << pid << " did not end within " << kTerminateGracePeriodMs
                                 << " ms of SIGTERM; sending SIGKILL.");
        ::kill(pid, SIGKILL);
        reaped = waitFor(pid, rawStatus, 0);
    }
    // Once reaped, the identifier is forgotten: the system may give it to an
    // unrelated process, which a later terminate() must never signal.
    if (reaped == pid)
        collect(rawStatus);
    else
        BV_LOG_ERROR(getLogger(), "Could not terminate process " << pid << ".");
}

}  // namespace bvIPC
