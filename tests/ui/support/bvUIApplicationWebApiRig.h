#pragma once

// The application object with the service's web API played by the mock over
// TLS on loopback, and an account the mock accepts.
#include <string>

#include <QState>
#include <QStateMachine>
#include <QTest>

#include "account/bvACCVPNAccount.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"

namespace bvUITest {

class WebApiApplicationRig
{
public:
    WebApiApplicationRig()
    {
        rig.app().account = bvACC::VPN::Account(
            bvACC::APIToken(api.addSession("session-map-7")),
            bvACC::Device(bvACC::DeviceID("device-map-7"), bvACC::Password("device password")),
            bvACC::SubscriberID("subscriber-7"), bvACC::RegionCountryCode(""));
    }

    bvUI::Application::Impl& app() { return rig.app(); }

    size_t callsTo(const std::string& path)
    {
        size_t count = 0;
        for (const bvTest::MockWebApi::Call& call : api.calls())
            count += call.path == path ? 1 : 0;
        return count;
    }

    // Runs a machine again from `state`, transitions kept (a stopped machine
    // enters its initial state anew when started).
    static bool restartIn(QStateMachine* machine, QState* state)
    {
        if (machine->isRunning()) {
            machine->stop();
            if (!QTest::qWaitFor([&] { return !machine->isRunning(); }, 2000))
                return false;
        }
        machine->setInitialState(state);
        machine->start();
        return QTest::qWaitFor([&] { return state->active(); }, 2000);
    }

    ApplicationRig rig;
    bvTest::MockWebApi api{&bvAPITest::ClientEnvironment::authority()};
    // A reset of the API host (as on a lost network) lands on the mock too.
    bvTest::ScopedEnvironment defaultHost{"BV_API_HOST", api.host()};
    bvAPITest::ScopedAPIHost host{api.host()};
};

}  // namespace bvUITest
