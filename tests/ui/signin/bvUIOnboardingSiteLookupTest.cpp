// The onboarding page's site is looked up before the page is asked for, as the
// client's own lookups are: a lossy network costs it no more than those, and
// the first page's limit runs only once the name is known. Runs in the DNS
// runner's namespaces (dns_namespace.sh), its resolver set as a system's is by
// default (5 s a try).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccountsContainer.h"
#include "tests/components/net/dns/bvNETLossyNameServer.h"
#include "tests/components/net/dns/bvNETScopedResolverConfiguration.h"
#include "tests/components/net/dns/bvNETSilentNameServer.h"
#include "tests/fixtures/bvTestDnsServer.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/signin/bvUIHostLookup.h"
#include "ui/signin/bvUIOnboardingDialog.h"

namespace {

const int kWaitMs = 20000;
// The lossy name server passes queries on to the fixture here.
const int kZoneServerPort = 5300;
const char* const kSiteName = "signup.plain.example";

// What the owner hears from the dialog, in order, while this lives.
struct Events
{
    explicit Events(bvUI::OnboardingDialog& dialog)
    {
        QObject::connect(&dialog, &bvUI::OnboardingDialog::cancelled, &listening,
                         [this] { list.push_back("cancelled"); });
        QObject::connect(&dialog, &bvUI::OnboardingDialog::loaded, &listening, [this] { list.push_back("loaded"); });
    }
    bool any() const { return !list.empty(); }
    QObject listening;
    std::vector<std::string> list;
};

// How things stood when the site's lookup came back, after the dialog took it.
struct LookupEnd
{
    bool reported = false;
    bool found = false;
    bool limitArmed = false;
    int answersPassedOn = -1;
};

class OnboardingSiteLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = bvTest::DnsServer::unavailableReason();
        BV_REQUIRE(reason.empty() ? reason : "DNS namespaces not available: " + reason);
        m_resolver = std::make_unique<bvNETTest::ScopedResolverConfiguration>(
            m_dir.path() / "resolv.conf", std::string("nameserver ") + bvTest::DnsServer::kAddress + "\n");
        bvTest::HttpsServer::Options options;
        options.authority = &m_sites.authority;
        options.names = {kSiteName};
        m_site = std::make_unique<bvTest::HttpsServer>(options);
        bvTest::HttpReply page;
        page.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}};
        page.body = "<html><body><p>Landing</p></body></html>";
        m_site->setReply("/onboarding", page);
    }

    // The dialog's first page on the site of this name, at the test's server.
    void useSite(const std::string& name)
    {
        bvUI::HostTable table = bvUI::hostTable();
        table.accountSiteProduction = QString::fromStdString(name) + ":" + QString::number(m_site->port());
        bvUI::setHostTable(table);
    }

    // Records how things stand when the dialog's lookup of its site ends;
    // `answers` tells how many answers the name server has passed on by then.
    void watchLookup(const std::function<int()>& answers)
    {
        auto* lookup = m_dialog.findChild<bvUI::HostLookup*>();
        ASSERT_TRUE(lookup);
        QObject::disconnect(m_watch);
        m_lookupEnd = LookupEnd();
        m_watch = QObject::connect(lookup, &bvUI::HostLookup::finished, [this, answers](bool found) {
            m_lookupEnd = {true, found, limit()->isActive(), answers()};
        });
    }

    QTimer* limit() { return m_dialog.findChild<QTimer*>("firstPageLimit"); }

    bvTest::TempDir m_dir{"bvonboardingdns"};
    bvUITest::DesktopUrls m_desktop;
    bvUITest::WebSites m_sites;
    std::unique_ptr<bvNETTest::ScopedResolverConfiguration> m_resolver;
    std::unique_ptr<bvTest::HttpsServer> m_site;
    bvTest::ScopedEnvironment m_noStaging{"BV_STAGING", nullptr};
    bvTest::ScopedEnvironment m_noTemplate{"BV_ONBOARDING_URL", nullptr};
    bvACC::VPN::AccountsContainer m_accounts;
    bvUI::OnboardingDialog m_dialog{&m_accounts, nullptr};
    LookupEnd m_lookupEnd;
    QMetaObject::Connection m_watch;
};

// A name server that loses the first query of every question: the site's name
// is asked for again after 2 s and known well before the page's limit could
// run out; the limit starts only then, and the page shows. (Left to the web
// view, the name came back as the limit ran out, and the page was given up.)
TEST_F(OnboardingSiteLookup, AFirstQueryLostOnTheWayCostsThePageNothing)
{
    bvTest::DnsServer zones({{"plain.example", false, {"signup 60 IN A 127.0.0.1"}}}, bvTest::DnsServer::kAddress,
                            kZoneServerPort);
    bvNETTest::LossyNameServer lossy(bvTest::DnsServer::kAddress, kZoneServerPort);
    useSite(kSiteName);
    ASSERT_TRUE(limit());
    ASSERT_NO_FATAL_FAILURE(watchLookup([&lossy] { return lossy.answered(); }));
    Events seen(m_dialog);

    m_dialog.start();
    EXPECT_FALSE(limit()->isActive()) << "the limit runs before the site's name is known";
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.any(); }, kWaitMs));
    QTest::qWait(50);

    EXPECT_EQ(seen.list, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(m_dialog.isVisible());
    ASSERT_TRUE(m_lookupEnd.reported);
    EXPECT_TRUE(m_lookupEnd.found);
    EXPECT_TRUE(m_lookupEnd.limitArmed);
    EXPECT_GE(m_lookupEnd.answersPassedOn, 1);
    EXPECT_EQ(bvUI::OnboardingDialog::kFirstPageLimitMs, limit()->interval());
    // Else the test would not show what it is about: the site's own query was lost once.
    const std::vector<std::string> lost = lossy.lost();
    EXPECT_NE(lost.end(), std::find(lost.begin(), lost.end(), std::string(kSiteName) + ". 1"))
        << ::testing::PrintToString(lost);
    m_dialog.hide();
}

// A name the name server does not know, and a network that drops every name
// query: the page is given up with the lookup, as a page whose site never
// answered, without asking the web view for it; the limit never runs.
TEST_F(OnboardingSiteLookup, ASiteWhoseNameIsNotFoundIsGivenUpUnasked)
{
    struct Row
    {
        const char* name;
        bool silent;  // no answer at all, else "no such name"
    };
    for (const Row& row : {Row{"unknown name", false}, Row{"name queries dropped", true}}) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<bvTest::DnsServer> zones;
        std::unique_ptr<bvNETTest::SilentNameServer> silent;
        if (row.silent)
            silent = std::make_unique<bvNETTest::SilentNameServer>(bvTest::DnsServer::kAddress);
        else
            zones = std::make_unique<bvTest::DnsServer>(
                std::vector<bvTest::DnsZone>{{"plain.example", false, {"other 60 IN A 127.0.0.1"}}});
        useSite(kSiteName);
        ASSERT_NO_FATAL_FAILURE(watchLookup([] { return 0; }));
        m_site->clearRequests();
        bvTest::LogCapture log;
        Events seen(m_dialog);

        m_dialog.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.any(); }, kWaitMs));
        QTest::qWait(50);
        EXPECT_EQ(seen.list, std::vector<std::string>{"cancelled"});
        EXPECT_FALSE(m_dialog.isVisible());
        EXPECT_TRUE(m_dialog.isIdle());
        ASSERT_TRUE(m_lookupEnd.reported);
        EXPECT_FALSE(m_lookupEnd.found);
        EXPECT_FALSE(m_lookupEnd.limitArmed);
        EXPECT_FALSE(limit()->isActive());
        EXPECT_TRUE(m_site->requests().empty());
        EXPECT_EQ(1u, log.count("ui", "INFO", "could not be looked up")) << log.dump();
    }
}

}  // namespace
