#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/bvACCTypes.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"

namespace bvACCTest {

// SHA-1 of "abc", the device identifier the tests use, as the service sees it.
const char* const kDeviceDigest = "A9993E364706816ABA3E25717850C26C9CD0D89D";

inline bvACC::DeviceID testDeviceID()
{
    return bvACC::DeviceID("abc");
}

// A mock web API on loopback that the client's calls go to, and a session
// token it accepts.
class AccountCallTest : public ::testing::Test
{
protected:
    AccountCallTest() : host(mock.host()), session(mock.addSession("session-token-1")) {}

    // The endpoint answers return code 0 with `data` and rotates the session.
    void reply(const std::string& path, const std::string& data)
    {
        mock.setReply(path, bvTest::MockWebApi::success(data, bvTest::MockWebApi::kAccountCall));
    }

    // The one call the mock received.
    bvTest::MockWebApi::Call onlyCall()
    {
        const std::vector<bvTest::MockWebApi::Call> calls = mock.calls();
        EXPECT_EQ(1u, calls.size());
        return calls.empty() ? bvTest::MockWebApi::Call() : calls.back();
    }

    bvTest::MockWebApi mock{&bvAPITest::ClientEnvironment::authority()};
    bvAPITest::ScopedAPIHost host;
    const bvACC::APIToken session;
};

}  // namespace bvACCTest
