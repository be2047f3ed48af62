/*
 * Implements the watcher on Linux with sd-bus, on one thread that owns the bus connection and runs
 * every bus callback. The constructor makes an eventfd and starts the thread. The thread opens the
 * system bus and sends a PrepareForSleep match and an Inhibit request without waiting, then
 * alternates between sd_bus_process and a poll on the bus descriptor and the eventfd. Replies and
 * signals arrive through the static callbacks inside sd_bus_process, which update the inhibitor
 * state and call the handler. Other threads reach it only through the two atomic flags and the
 * eventfd, by way of releaseSleepDelay and the destructor.
 */
#include "ui/platform/bvUIPowerEventWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>
#include <systemd/sd-bus.h>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

// The bus name, object path and interface of logind's manager, used by both the signal match and
// the Inhibit call.
const char* const kLogind = "org.freedesktop.login1";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kManagerInterface = "org.freedesktop.login1.Manager";

// The current CLOCK_MONOTONIC time in microseconds, the clock on which sd_bus_get_timeout gives
// its deadline.
uint64_t monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 5 s and 2,500,000 ns give 5,002,500 µs; any nanoseconds left over below a whole
    // microsecond are dropped.
    return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
}

}  // namespace

// Holds the thread and all bus state; the public class only forwards to it.
class PowerEventWatcher::Impl
{
public:
    explicit Impl(Handler onEvent);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void requestRelease();

private:
    void run();
    bool registerForEvents();
    void requestInhibitor();
    void releaseInhibitor();
    void handleReleaseRequest();
    void waitForWork();
    void registrationFailed(const std::string& reason);
    void wakeThread();

    static int onMatchInstalled(sd_bus_message* reply, void* self, sd_bus_error*);
    static int onInhibitReply(sd_bus_message* reply, void* self, sd_bus_error*);
    static int onPrepareForSleep(sd_bus_message* signal, void* self, sd_bus_error*);

    // Called on the watcher's thread, from inside sd_bus_process.
    const Handler m_onEvent;
    // Wakes the thread out of its wait: to end, or to let the system sleep.
    int m_wakeFd = -1;
    // Set once, by the destructor; the loop checks it after each round of processing.
    std::atomic<bool> m_stopping{false};
    // Set by requestRelease on any thread. It is cleared when handleReleaseRequest acts on it, and
    // by each sleep or wake signal.
    std::atomic<bool> m_releaseRequested{false};

    // Touched by the watcher's thread only.
    sd_bus* m_bus = nullptr;
    // Keeps the PrepareForSleep match installed while it is held.
    sd_bus_slot* m_signalSlot = nullptr;
    // An Inhibit call is in flight; this stops requestInhibitor from sending a second one.
    bool m_inhibitPending = false;
    // The watcher's own duplicate of the descriptor that logind hands out; closing it ends the
    // delay.
    int m_inhibitorFd = -1;
    // True from a PrepareForSleep(true) until the next signal.
    bool m_preparingForSleep = false;
    // Set by registrationFailed; the loop in run ends at its next check.
    bool m_failed = false;

    // Started last in the constructor, once m_wakeFd is set, because run reads it.
    std::thread m_thread;
};

// Without an eventfd no thread is started, so no event ever reaches the handler and the destructor
// has nothing to join.
PowerEventWatcher::Impl::Impl(Handler onEvent) : m_onEvent(std::move(onEvent))
{
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        registrationFailed(std::strerror(errno));
        return;
    }
    m_thread = std::thread([this] { run(); });
}

// The flag is set before the wake, so that the thread, once out of poll, leaves the loop. The
// eventfd is closed only after the join, because the thread polls it until then.
PowerEventWatcher::Impl::~Impl()
{
    m_stopping = true;
    wakeThread();
    if (m_thread.joinable())
        m_thread.join();
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

// The flag is set before the wake, so the woken thread finds the request in its next
// handleReleaseRequest.
void PowerEventWatcher::Impl::requestRelease()
{
    m_releaseRequested = true;
    wakeThread();
}

// Adds one to the eventfd counter, which makes it readable and ends the thread's poll.
void PowerEventWatcher::Impl::wakeThread()
{
    if (m_wakeFd < 0)
        return;
    // An eventfd write takes exactly one 8-byte count.
    const uint64_t one = 1;
    // A full counter already wakes the thread: nothing is lost when this fails.
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
}

// The thread's whole life: register, then alternate between draining the bus and waiting until a
// stop, a failure or a bus error, and then tear everything down on this same thread.
void PowerEventWatcher::Impl::run()
{
    if (registerForEvents()) {
        while (!m_stopping && !m_failed) {
            // Handles at most one message per call. It returns a value above 0 when it did work,
            // so the loop goes round again at once, and 0 when nothing is left.
            const int r = sd_bus_process(m_bus, nullptr);
            if (r < 0) {
                BV_LOG_DEBUG(getLogger(), "Lost the system bus: " << std::strerror(-r));
                break;
            }
            // Checked on every round, so that a release is still seen while messages keep
            // arriving.
            handleReleaseRequest();
            // The thread waits only once the bus is drained; waiting while r > 0 would leave
            // queued messages until more traffic or a wake came.
            if (r == 0 && !m_stopping && !m_failed)
                waitForWork();
        }
    }
    // Whatever was being prepared, nothing is left to wait for.
    releaseInhibitor();
    // Unreferencing a null slot does nothing, so this also holds when registration failed early.
    sd_bus_slot_unref(m_signalSlot);
    m_signalSlot = nullptr;
    // No flush: a stalled bus must not hold up the end.
    if (m_bus) {
        sd_bus_close(m_bus);
        sd_bus_unref(m_bus);
        m_bus = nullptr;
    }
}

// Opens the system bus and sends both requests without waiting for a reply; the answers come later
// through onMatchInstalled and onInhibitReply. True means the requests were sent, not that they
// succeeded.
bool PowerEventWatcher::Impl::registerForEvents()
{
    int r = sd_bus_open_system(&m_bus);
    if (r < 0) {
        // Left null so that the teardown in run skips the bus.
        m_bus = nullptr;
        registrationFailed(std::string("no system bus: ") + std::strerror(-r));
        return false;
    }
    // Everything goes asynchronously, so that the thread can always be ended at once.
    r = sd_bus_match_signal_async(m_bus, &m_signalSlot, kLogind, kManagerPath, kManagerInterface, "PrepareForSleep",
                                  &Impl::onPrepareForSleep, &Impl::onMatchInstalled, this);
    if (r < 0) {
        registrationFailed(std::string("cannot listen for PrepareForSleep: ") + std::strerror(-r));
        return false;
    }
    // Also tells whether logind is there at all.
    requestInhibitor();
    // requestInhibitor may have failed to send, which marks the failure.
    return !m_failed;
}

// Sends one asynchronous Inhibit for a "sleep" lock in "delay" mode; onInhibitReply stores the
// descriptor it receives.
void PowerEventWatcher::Impl::requestInhibitor()
{
    // At most one request or one held lock at a time. For example, a wake signal that comes while
    // the first Inhibit is unanswered sends nothing new.
    if (m_inhibitPending || m_inhibitorFd >= 0)
        return;
    const int r = sd_bus_call_method_async(m_bus, nullptr, kLogind, kManagerPath, kManagerInterface, "Inhibit",
                                           &Impl::onInhibitReply, this, "ssss", "sleep", "Brevanto VPN",
                                           "The VPN tunnel is closed before sleep.", "delay");
    // A failure to send counts as a registration failure and ends the loop.
    if (r < 0)
        registrationFailed(std::string("cannot ask logind for a sleep delay: ") + std::strerror(-r));
    else
        m_inhibitPending = true;
}

// Closing the only copy the watcher holds lets the system go ahead; this does nothing when no lock
// is held.
void PowerEventWatcher::Impl::releaseInhibitor()
{
    if (m_inhibitorFd < 0)
        return;
    close(m_inhibitorFd);
    m_inhibitorFd = -1;
}

// Acts on a pending release request against the current sleep state.
void PowerEventWatcher::Impl::handleReleaseRequest()
{
    if (!m_releaseRequested)
        return;
    // A delay asked for on waking and not granted yet is let go when it comes.
    if (m_preparingForSleep && m_inhibitorFd < 0 && m_inhibitPending)
        return;
    // The exchange clears the flag in every remaining case, so a release made while awake is
    // dropped and is not kept for the next sleep. The early return above keeps the flag set, so
    // that onInhibitReply, which calls this again, closes the new lock at once.
    if (m_releaseRequested.exchange(false) && m_preparingForSleep)
        releaseInhibitor();
}

// Blocks until the bus descriptor is ready, the eventfd is written, or the bus's own next deadline
// comes.
void PowerEventWatcher::Impl::waitForWork()
{
    // The bus states which events it waits for (for example writing, while output is queued), so
    // they are asked for again on each wait.
    pollfd fds[2] = {{sd_bus_get_fd(m_bus), static_cast<short>(sd_bus_get_events(m_bus)), 0},
                     {m_wakeFd, POLLIN, 0}};
    int timeoutMs = -1;
    uint64_t until = 0;
    if (sd_bus_get_timeout(m_bus, &until) >= 0 && until != UINT64_MAX) {
        const uint64_t now = monotonicMicroseconds();
        // Rounded up so that the wait never ends before the deadline: 1,500 µs left gives (1,500 +
        // 999) / 1000 = 2 ms. A deadline already passed gives 0, which returns at once.
        timeoutMs = until <= now ? 0 : static_cast<int>((until - now + 999) / 1000);
    }
    // Reading drains the counter back to zero, so the next poll blocks again; several wakes read
    // together count as one.
    if (poll(fds, 2, timeoutMs) > 0 && (fds[1].revents & POLLIN)) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t read_ = read(m_wakeFd, &count, sizeof count);
    }
}

// Logs the reason and marks the failure; run's loop ends at its next check.
void PowerEventWatcher::Impl::registrationFailed(const std::string& reason)
{
    // Nothing to listen to: sleep and wake go unhandled for the rest of the run.
    BV_LOG_DEBUG(getLogger(), "Registering for sleep and wake notifications failed (" << reason << ")\n");
    m_failed = true;
}

// The reply to the match installation. Only an error matters, and it ends the loop, since no sleep
// signal could arrive then.
int PowerEventWatcher::Impl::onMatchInstalled(sd_bus_message* reply, void* self, sd_bus_error*)
{
    auto* impl = static_cast<Impl*>(self);
    if (sd_bus_message_is_method_error(reply, nullptr))
        impl->registrationFailed(std::string("cannot listen for PrepareForSleep: ") +
                                 sd_bus_message_get_error(reply)->message);
    return 0;
}

// The reply to Inhibit. The pending flag is cleared first, so that a later wake can ask again.
int PowerEventWatcher::Impl::onInhibitReply(sd_bus_message* reply, void* self, sd_bus_error*)
{
    auto* impl = static_cast<Impl*>(self);
    impl->m_inhibitPending = false;
    if (sd_bus_message_is_method_error(reply, nullptr)) {
        const sd_bus_error* error = sd_bus_message_get_error(reply);
        // These two errors mean nobody owns logind's name, which ends the watcher; any other
        // refusal is only logged.
        if (sd_bus_error_has_name(error, SD_BUS_ERROR_SERVICE_UNKNOWN) ||
            sd_bus_error_has_name(error, SD_BUS_ERROR_NAME_HAS_NO_OWNER)) {
            impl->registrationFailed(std::string("logind is not running: ") + error->message);
        } else {
            // Events still come; the system just does not wait for the stop.
            BV_LOG_DEBUG(getLogger(), "logind gave no sleep delay: " << error->message);
        }
        return 0;
    }
    int fd = -1;
    // A reply without a usable descriptor is ignored, and no delay is held until the next wake
    // asks again.
    if (sd_bus_message_read(reply, "h", &fd) < 0 || fd < 0)
        return 0;
    // The message owns the descriptor it carries.
    impl->m_inhibitorFd = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    // If the duplicate fails, m_inhibitorFd stays -1 and no delay is held. A release that arrived
    // while this lock was pending is acted on here, so during sleep preparation the new lock is
    // closed straight away.
    impl->handleReleaseRequest();
    return 0;
}

// PrepareForSleep carries one boolean: true before sleep, false after waking.
int PowerEventWatcher::Impl::onPrepareForSleep(sd_bus_message* signal, void* self, sd_bus_error*)
{
    auto* impl = static_cast<Impl*>(self);
    int sleeping = 0;
    if (sd_bus_message_read(signal, "b", &sleeping) < 0)
        return 0;
    // A release asked for before this edge belongs to an earlier one.
    impl->m_releaseRequested = false;
    impl->m_preparingForSleep = sleeping != 0;
    // The lock is asked for again only on waking; before sleep, the lock already held is the one
    // to be released.
    if (!sleeping)
        impl->requestInhibitor();
    // Exceptions derived from std::exception are caught here, so they do not unwind through
    // sd_bus_process.
    try {
        impl->m_onEvent(sleeping != 0);
    } catch (const std::exception& e) {
        BV_LOG_DEBUG(getLogger(), "The sleep and wake handler failed: " << e.what());
    }
    return 0;
}

// The Impl is made, and its thread started, inside this constructor.
PowerEventWatcher::PowerEventWatcher(Handler onEvent) : m_impl(boost::make_shared<Impl>(std::move(onEvent))) {}

PowerEventWatcher::~PowerEventWatcher() = default;

// Forwards to the Impl, which only sets a flag and writes the eventfd, so the call does not block.
void PowerEventWatcher::releaseSleepDelay()
{
    m_impl->requestRelease();
}

}  // namespace bvUI
