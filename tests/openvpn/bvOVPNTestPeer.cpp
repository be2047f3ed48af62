/*
 * FakePeer writes the transcript, one entry per line, into its own temporary directory. It then
 * starts the fake peer program with the port and the transcript path, sending its output to a file
 * there. succeeded is true only when the program exits with status 0 within the time limit.
 * m_process is declared after m_dir, so the child is killed and reaped before the directory object
 * is destroyed.
 */
#include "tests/openvpn/bvOVPNTestPeer.h"

namespace bvOVPNTest {

FakePeer::FakePeer(unsigned short port, const std::vector<std::string>& transcript)
    : m_dir("bvovpn-peer")
{
    std::string text;
    for (const auto& line : transcript) text += line + "\n";
    bvTest::writeFile(m_dir / "transcript", text);
    m_process.reset(new ChildProcess({BV_TEST_FAKE_PEER, std::to_string(port), (m_dir / "transcript").string()},
                                     (m_dir / "output").string()));
}

bool FakePeer::succeeded(int timeoutMs)
{
    return m_process->wait(timeoutMs) && m_process->exitStatus() == 0;
}

std::string FakePeer::output() const
{
    return bvTest::readFile(m_dir / "output");
}

}  // namespace bvOVPNTest
