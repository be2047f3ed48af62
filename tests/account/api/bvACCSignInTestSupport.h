#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"

namespace bvACCTest {

// The mock web API, with the client's API host pointed at it while this exists.
class MockService
{
public:
    MockService() : mock(&bvAPITest::ClientEnvironment::authority()), m_host(mock.host()) {}

    // The one call the mock received since the last look; fails the test when
    // there was not exactly one.
    bvTest::MockWebApi::Call onlyCall()
    {
        const std::vector<bvTest::MockWebApi::Call> calls = mock.calls();
        mock.clearCalls();
        EXPECT_EQ(1u, calls.size());
        return calls.empty() ? bvTest::MockWebApi::Call() : calls.front();
    }

    bvTest::MockWebApi mock;

private:
    bvAPITest::ScopedAPIHost m_host;
};

// The reply with one "Set-Cookie: api_session=<token>" header per token, in order.
inline bvTest::MockWebApi::Reply withSessionCookies(bvTest::MockWebApi::Reply reply,
                                                    const std::vector<std::string>& tokens)
{
    for (const std::string& token : tokens)
        reply.headers.emplace_back("Set-Cookie", "api_session=" + token + "; Path=/; Secure; HttpOnly");
    return reply;
}

}  // namespace bvACCTest
