#pragma once

// logind as the client sees it on the system bus: python3-dbusmock's logind
// template on a dbus-daemon of the test's own.
#include <memory>
#include <string>
#include <vector>

#include <systemd/sd-bus.h>

#include "tests/components/net/state/bvNETTestNetworkManager.h"
#include "tests/components/net/state/bvNETTestProcess.h"

namespace bvUITest {

struct Inhibitor
{
    std::string what;
    std::string who;
    std::string why;
    std::string mode;
};

class LogindDouble
{
public:
    explicit LogindDouble(const bvNETTest::PrivateSystemBus& bus);
    ~LogindDouble();
    LogindDouble(const LogindDouble&) = delete;
    LogindDouble& operator=(const LogindDouble&) = delete;

    bool isReady() const { return m_ready; }

    // PrepareForSleep(sleeping) from the manager object, as logind sends it.
    void emitPrepareForSleep(bool sleeping);
    // The inhibitors held now; throws std::runtime_error when logind cannot be asked.
    std::vector<Inhibitor> inhibitors();
    // Waits (bounded) until exactly `count` inhibitors are held.
    bool waitForInhibitors(size_t count, int timeoutMs = 5000);

private:
    std::unique_ptr<bvNETTest::ChildProcess> m_mock;
    sd_bus* m_bus = nullptr;
    bool m_ready = false;
};

}  // namespace bvUITest
