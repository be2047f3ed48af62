#include "application/bvAPPCrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include <boost/filesystem/operations.hpp>

#include "application/bvAPPThreadSignalStacks.h"

namespace bvAPP {

namespace {

struct FatalSignal
{
    int number;
    const char* name;
};

const FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"},
};
constexpr std::size_t kFatalSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

// Everything the signal handler reads is prepared beforehand: it may only make
// async-signal-safe calls.
char s_notePrefix[4096];  // "<folder>/<program>-"
struct sigaction s_previous[kFatalSignalCount];
std::atomic<bool> s_installed{false};

// Appends the decimal text of `value` at `out`; returns the end.
char* appendNumber(char* out, unsigned long long value, int base = 10)
{
    char digits[32];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

char* appendText(char* out, const char* text)
{
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

void writeAll(int fd, const char* begin, const char* end)
{
    while (begin < end) {
        const ssize_t written = ::write(fd, begin, end - begin);
        if (written <= 0) return;
        begin += written;
    }
}

void writeNote(int number, const char* name, const siginfo_t* info)
{
    char path[sizeof s_notePrefix + 64];
    char* end = appendText(path, s_notePrefix);
    end = appendNumber(end, static_cast<unsigned long long>(::time(nullptr)));
    *end++ = '-';
    end = appendNumber(end, static_cast<unsigned long long>(::getpid()));
    end = appendText(end, ".crash");
    *end = '\0';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;

    char text[512];
    char* out = appendText(text, "Crashed: signal ");
    out = appendNumber(out, static_cast<unsigned long long>(number));
    out = appendText(out, " (");
    out = appendText(out, name);
    out = appendText(out, ")\nProcess: ");
    out = appendNumber(out, static_cast<unsigned long long>(::getpid()));
    out = appendText(out, "\nAddress: 0x");
    out = appendNumber(out, reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    out = appendText(out, "\nBacktrace:\n");
    writeAll(fd, text, out);

    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, fd);
    ::close(fd);
}

void onFatalSignal(int number, siginfo_t* info, void*)
{
    const char* name = "unknown";
    for (const FatalSignal& fatal : kFatalSignals)
        if (fatal.number == number) name = fatal.name;
    writeNote(number, name, info);
    // The handler was reset on entry: raised again, the signal ends the process
    // the way it would have without us once this returns.
    ::raise(number);
}

}  // namespace

CrashHandler::CrashHandler(const boost::filesystem::path& folder, const std::string& program) : m_folder(folder)
{
    if (s_installed.exchange(true)) throw std::logic_error("a crash handler is installed already");
    try {
        // The folder takes the process's umask (the helper's: root's alone). A note
        // holds the signal, the process and code addresses, nothing of the data,
        // and is its writer's alone (0600), made afresh, never through a link.
        boost::filesystem::create_directories(folder);
        const std::string prefix = (folder / (program + "-")).string();
        if (prefix.size() >= sizeof s_notePrefix) throw std::length_error("crash log folder path too long");
        std::memcpy(s_notePrefix, prefix.c_str(), prefix.size() + 1);
    } catch (...) {
        s_installed = false;
        throw;
    }

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void* frame[1];
    ::backtrace(frame, 1);

    m_stack = std::make_unique<ThreadSignalStack>();

    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) ::sigaction(kFatalSignals[i].number, &action, &s_previous[i]);
}

CrashHandler::~CrashHandler()
{
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) ::sigaction(kFatalSignals[i].number, &s_previous[i], nullptr);
    s_installed = false;
}

}  // namespace bvAPP
