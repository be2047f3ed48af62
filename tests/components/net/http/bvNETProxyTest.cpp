#include <atomic>
#include <thread>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "components/net/http/bvNETProxyCredentialsManager.h"
#include "components/net/http/bvNETProxySettings.h"

using namespace bvNET;

namespace {

struct NamedConfig : ProxyConfig
{
    ProxyList proxiesForUrl(const std::string&) override { return ProxyList(); }
};

}  // namespace

TEST(Proxy, ParsesHostAndPortText)
{
    const struct
    {
        const char* text;
        const char* host;
        uint16_t port;
    } cases[] = {
        {"h", "h", 80}, {"h:3128", "h", 3128}, {"h:0", "h", 0}, {"h:65535", "h", 65535}, {"h:8080:x", "h", 8080},
    };
    for (const auto& c : cases) {
        const Proxy proxy{std::string(c.text)};
        EXPECT_EQ(c.host, proxy.host()) << c.text;
        EXPECT_EQ(c.port, proxy.port()) << c.text;
    }
    EXPECT_EQ("h:3128", Proxy(std::string("h:3128")).toString());
}

TEST(Proxy, RejectsPortsThatAreNotPlainNumbersInRange)
{
    for (const char* text : {"h:abc", "h:", "h::80", "h:-1", "h:+80", "h:65536", "h:99999999999", "h:8 0"})
        EXPECT_THROW(Proxy{std::string(text)}, boost::bad_lexical_cast) << text;
}

TEST(Proxy, OrdersByHostThenPort)
{
    EXPECT_TRUE(Proxy("a", 9) < Proxy("b", 1));
    EXPECT_TRUE(Proxy("a", 1) < Proxy("a", 2));
    EXPECT_FALSE(Proxy("a", 2) < Proxy("a", 2));
}

TEST(ProxyCredentialsStore, KeepsFirstCredentialsUntilClearedAndSeparatesPorts)
{
    const Proxy proxy("creds.test", 3128);
    const Proxy otherPort("creds.test", 3129);
    EXPECT_FALSE(proxy.hasCredentials());
    EXPECT_FALSE(proxy.credentials());

    proxy.setCredentials(ProxyCredentials("A", "pa"));
    proxy.setCredentials(ProxyCredentials("B", "pb"));
    ASSERT_TRUE(proxy.credentials());
    EXPECT_EQ("A", proxy.credentials()->user());
    EXPECT_FALSE(otherPort.hasCredentials());

    proxy.clearCredentials();
    EXPECT_FALSE(proxy.hasCredentials());
    proxy.setCredentials(ProxyCredentials("B", "pb"));
    EXPECT_EQ("B", proxy.credentials()->user());
    EXPECT_EQ("pb", Proxy("creds.test", 3128).credentials()->password());  // same host and port, same entry
}

TEST(ProxyCredentialsStore, HandsOutCopiesThatOutliveClearing)
{
    const Proxy proxy("copies.test", 8080);
    proxy.setCredentials(ProxyCredentials("user", "secret"));
    ProxyCredentialsPtr copy = proxy.credentials();
    copy->setUser("changed");
    proxy.clearCredentials();
    EXPECT_EQ("changed", copy->user());
    EXPECT_EQ("secret", copy->password());
    EXPECT_FALSE(proxy.hasCredentials());
}

TEST(ProxyCredentialsStore, ReadersSeeWholeCredentialsWhileAnotherThreadReplacesThem)
{
    const Proxy proxy("race.test", 1);
    std::atomic<bool> stop(false);
    std::thread writer([&] {
        for (int i = 0; i < 20000 && !stop; ++i) {
            proxy.clearCredentials();
            const std::string n = std::to_string(i);
            proxy.setCredentials(ProxyCredentials("user" + n, "password" + n));
        }
        stop = true;
    });
    int inconsistent = 0;
    while (!stop) {
        if (const ProxyCredentialsPtr c = proxy.credentials())
            inconsistent += c->user().substr(4) != c->password().substr(8);
    }
    writer.join();
    EXPECT_EQ(0, inconsistent);
}

TEST(ProxyCredentialsStore, CombinesAndClearsAuthenticationMethods)
{
    const Proxy proxy("methods.test", 3128);
    EXPECT_EQ(0u, proxy.authMethods());
    proxy.addAuthMethods(kProxyAuthBasic);
    proxy.addAuthMethods(kProxyAuthNTLM);
    EXPECT_EQ(10u, proxy.authMethods());
    EXPECT_TRUE(proxy.hasAuthMethod(kProxyAuthNTLM | kProxyAuthDigest));
    EXPECT_FALSE(proxy.hasAuthMethod(kProxyAuthDigest));
    EXPECT_EQ(0u, Proxy("methods.test", 3129).authMethods());
    proxy.clearAuthMethods();
    EXPECT_EQ(0u, proxy.authMethods());
}

TEST(ProxyCredentialsStore, RequestCredentialsAsksListenersAndLeavesNullWithoutOne)
{
    ProxyCredentialsPtr credentials;
    ProxyCredentialsManager::requestCredentials(Proxy("ask.test", 1), credentials);
    EXPECT_FALSE(credentials);

    boost::signals2::scoped_connection connection = ProxyCredentialsManager::sigCredentialsRequired().connect(
        [](const Proxy& proxy, ProxyCredentialsPtr& answer) {
            answer.reset(new ProxyCredentials("for-" + proxy.host(), "pw"));
        });
    ProxyCredentialsManager::requestCredentials(Proxy("ask.test", 1), credentials);
    ASSERT_TRUE(credentials);
    EXPECT_EQ("for-ask.test", credentials->user());
}

TEST(ProxySettings, ScopesNestPerThread)
{
    const ProxyConfigPtr outer(new NamedConfig), inner(new NamedConfig);
    EXPECT_FALSE(ProxySettings::current().config());
    {
        ScopedProxySettings outerScope(outer);
        EXPECT_EQ(outer, ProxySettings::current().config());
        EXPECT_FALSE(ProxySettings::current().credentialsCallback());
        {
            int asked = 0;
            ScopedProxySettings innerScope(inner, [&](const Proxy&, ProxyCredentialsPtr&) { ++asked; });
            EXPECT_EQ(inner, ProxySettings::current().config());
            ProxyCredentialsPtr none;
            ProxySettings::current().credentialsCallback()(Proxy("x", 1), none);
            EXPECT_EQ(1, asked);

            ProxyConfigPtr seenElsewhere = outer;
            std::thread([&] { seenElsewhere = ProxySettings::current().config(); }).join();
            EXPECT_FALSE(seenElsewhere);
        }
        EXPECT_EQ(outer, ProxySettings::current().config());
    }
    EXPECT_FALSE(ProxySettings::current().config());
    ProxySettings::current().pop();  // an unbalanced pop is ignored
    EXPECT_FALSE(ProxySettings::current().config());
}
