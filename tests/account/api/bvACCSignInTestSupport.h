#pragma once

#include <algorithm>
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

// The form as it goes out: fields in byte-wise name order, whatever order they were set in.
inline bvTest::HeaderList wireForm(bvTest::HeaderList fields)
{
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return fields;
}

// The reply with one "Set-Cookie: api_session=<token>" header per token, in order.
inline bvTest::MockWebApi::Reply withSessionCookies(bvTest::MockWebApi::Reply reply,
                                                    const std::vector<std::string>& tokens)
{
    for (const std::string& token : tokens)
        reply.headers.emplace_back("Set-Cookie", "api_session=" + token + "; Path=/; Secure; HttpOnly");
    return reply;
}

}  // namespace bvACCTest
