/*
 * Runs python3-dbusmock's logind template as a child process on the test's private system bus and
 * reaches it over an sd-bus connection of its own. The constructor leaves the double not ready
 * when the bus is not ready or cannot be joined. Otherwise it is ready once the
 * org.freedesktop.login1 name appears, within 15 seconds. emitPrepareForSleep and inhibitors both
 * go through that connection and report failures through SdBusError.
 */
#include "tests/ui/platform/bvUIPowerTestSupport.h"

#include <sstream>
#include <stdexcept>

#include "tests/components/net/state/bvNETTestSdBusError.h"
#include "tests/support/bvTestWait.h"

namespace bvUITest {

namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kManagerInterface = "org.freedesktop.login1.Manager";
const char* const kMockInterface = "org.freedesktop.DBus.Mock";

// Answers come at once; the bound only keeps a broken double from hanging the test.
const int kStartMs = 15000;

using Error = bvNETTest::SdBusError;

}  // namespace

LogindDouble::LogindDouble(const bvNETTest::PrivateSystemBus& bus)
{
    // The assignment inside the condition leaves m_bus null when connecting fails; the destructor
    // then skips closing it.
    if (!bus.isReady() || (m_bus = bvNETTest::connectToBus(bus.address())) == nullptr)
        return;
    m_mock.reset(new bvNETTest::ChildProcess({"/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind"},
                                             {"DBUS_SYSTEM_BUS_ADDRESS=" + bus.address()}));
    m_ready = bvNETTest::waitForService(m_bus, *m_mock, kService, kStartMs);
}

LogindDouble::~LogindDouble()
{
    // Stops the mock process first, then flushes and closes the connection.
    m_mock.reset();
    if (m_bus)
        sd_bus_flush_close_unref(m_bus);
}

void LogindDouble::emitPrepareForSleep(bool sleeping)
{
    Error error;
    // dbusmock's EmitSignal sends the signal as the manager. Signature sssav means interface,
    // member, argument signature and an array of variants, here one boolean.
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kMockInterface, "EmitSignal", error.get(),
                                           nullptr, "sssav", kManagerInterface, "PrepareForSleep", "b", 1, "b",
                                           sleeping ? 1 : 0),
                        "EmitSignal PrepareForSleep");
}

std::vector<Inhibitor> LogindDouble::inhibitors()
{
    Error error;
    sd_bus_message* reply = nullptr;
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kManagerInterface, "ListInhibitors",
                                           error.get(), &reply, ""),
                        "ListInhibitors");
    std::vector<Inhibitor> held;
    // Each entry holds what, who, why, mode, uid and pid; uid and pid are read and then dropped.
    // An empty reply gives an empty list.
    if (sd_bus_message_enter_container(reply, 'a', "(ssssuu)") > 0) {
        const char *what, *who, *why, *mode;
        uint32_t uid, pid;
        while (sd_bus_message_read(reply, "(ssssuu)", &what, &who, &why, &mode, &uid, &pid) > 0)
            held.push_back({what, who, why, mode});
    }
    sd_bus_message_unref(reply);
    return held;
}

bool LogindDouble::waitForInhibitors(size_t count, int timeoutMs)
{
    // Waits for an exact count, not a minimum, so it can also wait for inhibitors to go away.
    return bvTest::waitUntil([&] { return inhibitors().size() == count; }, timeoutMs);
}

}  // namespace bvUITest
