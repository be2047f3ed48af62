#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <boost/make_shared.hpp>
#include <boost/thread/thread.hpp>

#include "components/api/bvAPIEndpoint.h"
#include "components/discovery/bvDISCUnblockTask.h"
#include "components/net/bvNETNCSI.h"
#include "components/net/bvNETNCSITask.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestHttpsServer.h"

// Loopback stand-ins for the internet as the reachability monitors see it: the
// connectivity-test page, and probe tasks a test can hold back or stop short.
namespace bvUITest {

const char* const kTestPagePath = "/library/test/success.html";
const char* const kTestPageBody = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

// The CA whose certificates the API's bundle ("root") trusts for this program.
const bvTest::CertificateAuthority& apiAuthority();

// A plain-HTTP server for the test page, the test page host setting pointing at it
// while it exists.
class TestPageServer
{
public:
    TestPageServer();
    ~TestPageServer();

    void answer(int status, const std::string& body);
    void stall();
    // A fetch left waiting on a stalled page goes on by itself: stop the server
    // and wait until every such fetch has given up.
    bool endStalledFetches();

private:
    std::unique_ptr<bvTest::HttpsServer> m_server;
    bvNET::NCSISettings m_saved;
};

// A probe that waits until opened before it fetches; interruptible while it waits.
class GatedNetworkTest : public bvNET::NCSITask
{
public:
    void open() { m_open = true; }
    bool started() const { return m_started; }
    void run() override
    {
        m_started = true;
        while (!m_open)
            boost::this_thread::sleep_for(boost::chrono::milliseconds(5));
        bvNET::NCSITask::run();
    }

private:
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_started{false};
};

// A probe that ends without testing anything: its result stays "not tested".
class UntestedNetworkTest : public bvNET::NCSITask
{
public:
    void run() override {}
};

// The unblock test with the API's name lookups left out, on loopback addresses:
// like the real task it first tries the current API address and, only when that
// does not answer, reports that it is searching, tries the alternatives and
// reports the end of the search. Each address is probed by the real task's code.
class LoopbackUnblockTest : public bvDISC::UnblockTask
{
public:
    LoopbackUnblockTest(const std::string& current, const std::vector<std::string>& alternatives)
        : m_current(current), m_alternatives(alternatives)
    {
    }
    void run() override
    {
        if (findAPIProxyFromList({m_current}))
            return;
        sigUnblockingStarted()();
        findAPIProxyFromList(m_alternatives);
        sigUnblockingFinished()();
    }

private:
    std::string m_current;
    std::vector<std::string> m_alternatives;
};

// An unblock test that does not heed an interrupt for a while, as one caught in
// a blocking name lookup does.
class SlowToEndUnblockTest : public bvDISC::UnblockTask
{
public:
    explicit SlowToEndUnblockTest(int milliseconds) : m_milliseconds(milliseconds) {}
    void run() override
    {
        boost::this_thread::disable_interruption deaf;
        boost::this_thread::sleep_for(boost::chrono::milliseconds(m_milliseconds));
    }

private:
    int m_milliseconds;
};

// Counts every signal of an object, by name.
class SignalLog
{
public:
    explicit SignalLog(QObject* object);
    int count(const std::string& signal) const;
    int total() const;

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
};

}  // namespace bvUITest
