#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/openvpn/bvOVPNTestChild.h"
#include "tests/support/bvTestTempDir.h"

namespace bvOVPNTest {

// The scripted fake OpenVPN peer (bvOVPNFakePeer.cpp) playing `transcript` against
// the line server on `port`.
class FakePeer
{
public:
    FakePeer(unsigned short port, const std::vector<std::string>& transcript);

    // Waits (bounded) for the end of the transcript; true when all of it was played.
    bool succeeded(int timeoutMs = 15000);
    // What the peer said about a failure.
    std::string output() const;

private:
    bvTest::TempDir m_dir;
    std::unique_ptr<ChildProcess> m_process;
};

}  // namespace bvOVPNTest
