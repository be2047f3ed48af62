/*
 * Tests host matching on URLs against a small table that the fixture installs in its constructor
 * and replaces with the built-in table in its destructor, so each fixture test sees only these
 * hosts. Hosts must match exactly, while ports in the URL or the table are ignored. Environment
 * variables add to this: one picks the staging account site for onboarding, and another adds a
 * user-chosen API host.
 */
#include <QUrl>
#include <gtest/gtest.h>

#include "tests/support/bvTestEnvironment.h"
#include "ui/platform/bvUIHosts.h"

namespace {

class HostsTest : public ::testing::Test
{
protected:
    HostsTest()
    {
        bvUI::HostTable table;
        // Entries carry ports and one is a bracketed IPv6 address, to show that matching ignores
        // the port on either side.
        table.apiHosts = QStringList{"api.test", "127.0.0.1:8443", "[::1]:9443"};
        table.accountSiteProduction = "localhost:4443";
        table.accountSiteStaging = "site-staging.test";
        table.accountSiteDevelopment = "site-dev.test";
        table.publicWebSite = "public.test";
        table.socialNetwork = "social.test";
        bvUI::setHostTable(table);
    }
    // Restoring the built-in table keeps later tests, including the one without this fixture, free
    // of these hosts.
    ~HostsTest() override { bvUI::setHostTable(bvUI::HostTable::builtIn()); }
};

TEST_F(HostsTest, HostsMatchExactlyWhateverThePort)
{
    struct Row
    {
        const char* url;
        bool api;
        bool accountSite;
        bool social;
    };
    // A subdomain, a host with extra labels appended or a punycode-prefixed name never matches,
    // and a file URL has no host, so it matches nothing.
    const Row rows[] = {
        {"https://api.test/v2", true, false, false},
        {"https://api.test:1/v2", true, false, false},
        {"https://www.api.test/v2", false, false, false},
        {"https://api.test.evil/v2", false, false, false},
        {"https://127.0.0.1/v2", true, false, false},
        {"https://[::1]:1/v2", true, false, false},
        {"https://localhost/onboarding", false, true, false},
        {"https://localhost:1/onboarding", false, true, false},
        {"https://site-dev.test/onboarding", false, true, false},
        {"https://social.test/login.php", false, false, true},
        {"https://xn--social.test/login.php", false, false, false},
        {"file:///onboarding", false, false, false},
    };
    for (const Row& row : rows) {
        const QUrl url(row.url);
        EXPECT_EQ(bvUI::isAPIHost(url), row.api) << row.url;
        EXPECT_EQ(bvUI::isAccountSiteHost(url), row.accountSite) << row.url;
        EXPECT_EQ(bvUI::isSocialNetworkHost(url), row.social) << row.url;
    }
}

TEST_F(HostsTest, OnboardingStartsOnTheStagingSiteOnlyWhenAsked)
{
    {
        // A nullptr value unsets the variable, so onboarding uses the production site, port
        // included.
        bvTest::ScopedEnvironment staging("BV_STAGING", nullptr);
        EXPECT_EQ(bvUI::onboardingAccountSite(), "localhost:4443");
    }
    // Being set at all, even to an empty string, selects staging.
    bvTest::ScopedEnvironment staging("BV_STAGING", "");
    EXPECT_EQ(bvUI::onboardingAccountSite(), "site-staging.test");
}

TEST_F(HostsTest, TheApiHostTheUserChoseIsAnApiHostToo)
{
    const QUrl lab("https://lab.test/v2/x");
    EXPECT_FALSE(bvUI::isAPIHost(lab));
    // The chosen host matches with its port dropped, against a URL that has none.
    bvTest::ScopedEnvironment own("BV_API_HOST", "lab.test:8443");
    EXPECT_TRUE(bvUI::isAPIHost(lab));
}

// Built-in table: production and staging API hosts both match regardless of the staging variable,
// and the account site is not an API host.
TEST(Hosts, BuiltInApiHostsAreTheClientsOwn)
{
    bvTest::ScopedEnvironment staging("BV_STAGING", nullptr);
    EXPECT_TRUE(bvUI::isAPIHost(QUrl("https://api.brevanto.com/v2/x")));
    EXPECT_TRUE(bvUI::isAPIHost(QUrl("https://api-staging.brevanto.com/v2/x")));
    EXPECT_FALSE(bvUI::isAPIHost(QUrl("https://my.brevanto.com/onboarding")));
    EXPECT_TRUE(bvUI::isAccountSiteHost(QUrl("https://my.brevanto.com/onboarding")));
}

}  // namespace
