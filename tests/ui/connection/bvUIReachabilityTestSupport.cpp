#include "tests/ui/connection/bvUIReachabilityTestSupport.h"

#include <memory>

#include <QMetaMethod>

#include "components/net/http/bvNETCertificateManager.h"

namespace bvUITest {

// The static is initialised once, on the first call and safely across threads, so the certificate
// is added to the manager only once.
const bvTest::CertificateAuthority& apiAuthority()
{
    // Made once, on first use; destroyed at exit, which removes its folder.
    static const std::unique_ptr<bvTest::CertificateAuthority> authority = [] {
        auto made = std::make_unique<bvTest::CertificateAuthority>("Brevanto Reachability Test CA");
        bvNET::CertificateManager::instance().addCertificate(bvAPI::rootCertificateName(), made->certificateFile());
        return made;
    }();
    return *authority;
}

namespace {

bvTest::HttpsServer::Options plainHttp()
{
    bvTest::HttpsServer::Options options;
    options.tls = false;
    return options;
}

}  // namespace

TestPageServer::TestPageServer() : m_server(new bvTest::HttpsServer(plainHttp())), m_saved(bvNET::NCSI::settings())
{
    bvNET::NCSISettings settings;
    // Only the host is set; the other NCSI settings are default-constructed here rather than
    // copied from m_saved.
    settings.testPageHost = "127.0.0.1:" + std::to_string(m_server->port());
    bvNET::NCSI::setSettings(settings);
    answer(200, kTestPageBody);
}

TestPageServer::~TestPageServer()
{
    bvNET::NCSI::setSettings(m_saved);
    endStalledFetches();
}

void TestPageServer::answer(int status, const std::string& body)
{
    bvTest::HttpReply reply;
    reply.status = status;
    reply.body = body;
    m_server->setReply(kTestPagePath, reply);
}

void TestPageServer::stall()
{
    bvTest::HttpReply reply;
    reply.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    m_server->setReply(kTestPagePath, reply);
}

bool TestPageServer::endStalledFetches()
{
    // The server is dropped first, so nothing keeps a stalled page waiting; the abandoned fetches
    // are then joined for at most 20000 ms, and that call's result is returned.
    m_server.reset();
    return bvNET::NCSI::joinAbandonedFetches(20000);
}

SignalLog::SignalLog(QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    // Starting at methodOffset leaves out inherited signals such as QObject's destroyed(), so
    // total() counts only the class's own.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            m_spies[method.name().toStdString()].reset(new QSignalSpy(object, method));
    }
}

int SignalLog::count(const std::string& signal) const
{
    const auto found = m_spies.find(signal);
    // -1 for a name with no signal, so a misspelled name never matches an expected count of 0.
    return found == m_spies.end() ? -1 : found->second->count();
}

int SignalLog::total() const
{
    int sum = 0;
    for (const auto& spy : m_spies)
        sum += spy.second->count();
    return sum;
}

}  // namespace bvUITest
