#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "components/net/http/bvNETBrowserProxySettings.h"
#include "components/net/http/bvNETCompoundProxyConfig.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETHttpGetRequest.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestHttpsServer.h"

using namespace bvNET;

namespace {

// A list as text: "DIRECT" for a direct entry, host:port for a proxy.
std::string describe(const ProxyList& list)
{
    std::string text;
    for (const ProxyPtr& proxy : list)
        text += (text.empty() ? "" : " ") + (proxy ? proxy->toString() : std::string("DIRECT"));
    return text;
}

ProxyConfigPtr fixed(const std::string& host, uint16_t port, const std::vector<std::string>& bypass = {})
{
    boost::shared_ptr<FixedProxyConfig> config(new FixedProxyConfig(Proxy(host, port)));
    for (const std::string& entry : bypass)
        config->addBypassHost(entry);
    return config;
}

ProxyConfigPtr compound(const std::vector<ProxyConfigPtr>& members)
{
    boost::shared_ptr<CompoundProxyConfig> config(new CompoundProxyConfig);
    for (const ProxyConfigPtr& member : members)
        config->add(member);
    return config;
}

}  // namespace

TEST(ProxyConfig, AnswersForUrls)
{
    const struct
    {
        const char* name;
        std::function<ProxyList()> answer;
        const char* expected;
    } cases[] = {
        {"fixed, no bypass", [] { return fixed("127.0.0.1", 8080)->proxiesForUrl("https://h/x"); }, "127.0.0.1:8080"},
        {"bypassed host", [] { return fixed("127.0.0.1", 8080, {"h"})->proxiesForUrl("https://h/x"); }, "DIRECT"},
        {"explicit port is not bypassed",
         [] { return fixed("127.0.0.1", 8080, {"h"})->proxiesForUrl("https://h:8443/x"); }, "127.0.0.1:8080"},
        {"port bypassed as a whole entry",
         [] { return fixed("127.0.0.1", 8080, {"h:8443"})->proxiesForUrl("https://h:8443/x"); }, "DIRECT"},
        {"text without a scheme", [] { return fixed("127.0.0.1", 8080, {"h"})->proxiesForUrl("h/path"); }, "DIRECT"},
        {"bypass compares whole hosts", [] { return fixed("127.0.0.1", 8080, {"h"})->proxiesForUrl("http://hh/"); },
         "127.0.0.1:8080"},
        {"two fixed in order",
         [] { return compound({fixed("a", 1), fixed("b", 2)})->proxiesForUrl("http://x/"); }, "a:1 b:2"},
        {"fixed and empty compound", [] { return compound({fixed("a", 1), compound({})})->proxiesForUrl("http://x/"); },
         "a:1"},
        {"empty compound", [] { return compound({})->proxiesForUrl("http://x/"); }, ""},
        // A PAC file's answer arrives expanded in place: direct, (A, direct), direct.
        {"later direct entries removed",
         [] { return proxyListFromSystemAnswer({"direct://", "http://127.0.0.3:3128", "direct://", "direct://"}); },
         "DIRECT 127.0.0.3:3128"},
        {"socks only", [] { return proxyListFromSystemAnswer({"socks5://127.0.0.1:1080"}); }, ""},
        {"entries without a port are dropped",
         [] { return proxyListFromSystemAnswer({"http://127.0.0.1", "https://127.0.0.2:8443/", "http://:80"}); },
         "127.0.0.2:8443"},
        {"a bad port is dropped", [] { return proxyListFromSystemAnswer({"http://h:70000", "http://h:8x"}); }, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, describe(c.answer())) << c.name;
}

TEST(ProxyConfig, FixedProxyIsAFreshCopyEachTime)
{
    const ProxyConfigPtr config = fixed("127.0.0.1", 8080);
    const ProxyList first = config->proxiesForUrl("http://x/");
    const ProxyList second = config->proxiesForUrl("http://x/");
    ASSERT_EQ(1u, first.size());
    ASSERT_EQ(1u, second.size());
    EXPECT_NE(first.front().get(), second.front().get());
}

TEST(ProxyConfig, SystemEntryCredentialsAreStoredUnlessPresent)
{
    const Proxy proxy("127.0.0.1", 18231);
    proxy.clearCredentials();
    const ProxyList list = proxyListFromSystemAnswer({"http://alice:s%40cret%3a@127.0.0.1:18231/"});
    ASSERT_EQ("127.0.0.1:18231", describe(list));
    ASSERT_TRUE(proxy.credentials());
    EXPECT_EQ("alice", proxy.credentials()->user());
    EXPECT_EQ("s@cret:", proxy.credentials()->password());

    proxyListFromSystemAnswer({"http://bob:other@127.0.0.1:18231"});
    EXPECT_EQ("alice", proxy.credentials()->user());
    proxy.clearCredentials();
}

TEST(ProxyConfig, LocalProxySettingsSendOnlyThatThreadThroughTheProxy)
{
    bvTest::HttpsServer::Options plain;
    plain.tls = false;
    bvTest::HttpsServer target(plain);
    bvTest::Tinyproxy::Options options;
    options.port = 8118;  // the port the updater is given; another one when something holds it
    bvTest::Tinyproxy tinyproxy(options);

    std::string otherThreadBody;
    {
        const ScopedProxySettingsPtr scope = createLocalProxySettings(tinyproxy.port());
        HttpGetRequest proxied;
        proxied.setUrl(target.url("/through-proxy"));
        const HttpResponsePtr response = proxied.perform();
        ASSERT_TRUE(response);
        EXPECT_EQ(200, response->httpStatus()) << response->errorMessage();
        ASSERT_TRUE(response->proxy());
        EXPECT_EQ("127.0.0.1:" + std::to_string(tinyproxy.port()), response->proxy()->toString());

        std::thread other([&] {
            HttpGetRequest direct;
            direct.setUrl(target.url("/direct"));
            const HttpResponsePtr answer = direct.perform();
            otherThreadBody = answer && !answer->proxy() ? answer->body() : "";
        });
        other.join();
    }
    EXPECT_EQ("ok", otherThreadBody);

    // The scope has ended: the thread goes direct again.
    HttpGetRequest after;
    after.setUrl(target.url("/after"));
    const HttpResponsePtr afterResponse = after.perform();
    ASSERT_TRUE(afterResponse);
    EXPECT_FALSE(afterResponse->proxy());

    const std::string log = tinyproxy.log();
    EXPECT_NE(std::string::npos, log.find("GET " + target.url("/through-proxy"))) << log;
    EXPECT_EQ(std::string::npos, log.find("/direct")) << log;
    EXPECT_EQ(std::string::npos, log.find("/after")) << log;
    EXPECT_EQ(3u, target.requests().size());
}

namespace {

struct SystemAnswers
{
    std::vector<std::string> lines;  // one per URL
    std::vector<std::string> log;    // "<level> <message>" of the network layer
    bool queriesEnded = false;       // libproxy's thread was ended and joined at the end
};

// Runs the child with exactly the given environment.
SystemAnswers systemAnswers(const std::vector<std::string>& environment, const std::vector<std::string>& urls)
{
    std::vector<std::string> argv{"env", "-i"};
    argv.insert(argv.end(), environment.begin(), environment.end());
    argv.push_back(BV_TEST_SYSTEM_PROXY_CHILD);
    argv.insert(argv.end(), urls.begin(), urls.end());
    bvTest::FixtureProcess child(argv);
    SystemAnswers answers;
    for (size_t i = 0; i < urls.size(); ++i)
        answers.lines.push_back(child.readLine(30000));
    for (std::string line = child.readLine(); line != "END"; line = child.readLine()) {
        if (line.compare(0, 4, "LOG ") == 0)
            answers.log.push_back(line.substr(4));
        else
            answers.queriesEnded = line == "QUERIES ENDED";
    }
    return answers;
}

}  // namespace

TEST(BrowserProxyConfig, ReadsTheEnvironmentThroughLibproxy)
{
    const struct
    {
        std::vector<std::string> environment;
        std::vector<std::string> urls;
        std::vector<std::string> expected;
    } cases[] = {
        // No proxy enabled: no configuration at all.
        {{}, {"http://example.test/"}, {"NONE"}},
        {{"http_proxy="}, {"http://example.test/"}, {"NONE"}},
        {{"no_proxy=skip.test"}, {"http://example.test/"}, {"NONE"}},
        {{"https_proxy=http://127.0.0.1:3129"},
         {"http://example.test/", "https://example.test/"},
         {"DIRECT", "127.0.0.1:3129"}},
        {{"http_proxy=http://alice:pw%40x@127.0.0.1:3128"},
         {"http://example.test/", "https://example.test/"},
         {"127.0.0.1:3128(alice:pw@x)", "127.0.0.1:3128(alice:pw@x)"}},
        {{"http_proxy=http://127.0.0.1:3128", "https_proxy=http://127.0.0.1:3129"},
         {"http://example.test/", "https://example.test/"},
         {"127.0.0.1:3128", "127.0.0.1:3129"}},
        {{"http_proxy=http://127.0.0.1:3128", "no_proxy=skip.test"},
         {"http://skip.test/", "http://other.test/"},
         {"DIRECT", "127.0.0.1:3128"}},
        {{"http_proxy=socks5://127.0.0.1:1080"}, {"http://example.test/"}, {""}},
    };
    for (const auto& c : cases) {
        const SystemAnswers answers = systemAnswers(c.environment, c.urls);
        EXPECT_EQ(c.expected, answers.lines) << c.environment.size();
        // Nothing of libproxy's runs on past the program's end.
        EXPECT_TRUE(answers.queriesEnded) << c.environment.size();
    }
}

TEST(BrowserProxyConfig, EvaluatesAnAutoConfigurationFileFromLoopback)
{
    bvTest::HttpsServer::Options plain;
    plain.tls = false;
    bvTest::HttpsServer server(plain);
    bvTest::HttpReply pac;
    pac.headers = {{"Content-Type", "application/x-ns-proxy-autoconfig"}};
    pac.body =
        "function FindProxyForURL(url, host) {\n"
        "  if (host == \"a.test\") return \"DIRECT; PROXY 127.0.0.1:3128; DIRECT; SOCKS 127.0.0.1:1080\";\n"
        "  return \"PROXY 127.0.0.1:3130\";\n"
        "}\n";
    server.setReply("/proxy.pac", pac);

    const SystemAnswers answers =
        systemAnswers({"http_proxy=pac+" + server.url("/proxy.pac")}, {"http://a.test/", "http://b.test/x"});
    EXPECT_EQ((std::vector<std::string>{"DIRECT 127.0.0.1:3128", "127.0.0.1:3130"}), answers.lines);
    EXPECT_TRUE(answers.log.empty()) << answers.log.front();
    EXPECT_FALSE(server.requests().empty());
    EXPECT_TRUE(answers.queriesEnded);
}

// A script that cannot be evaluated, or never ends, is logged and gives nothing:
// the request goes direct.
TEST(BrowserProxyConfig, AScriptThatFailsOrNeverEndsIsLoggedAndGivesNoProxy)
{
    struct Row
    {
        const char* script;
        const char* log;
        bool queriesEnded;  // a script still running keeps libproxy's thread at the end
    };
    const Row rows[] = {
        {"function FindProxyForURL(url, host) { return \"PROXY 127.0.0.1:3128\"",
         "WARN Error executing .pac file. libproxy could not evaluate the proxy configuration for this address.", true},
        {"function FindProxyForURL(url, host) { while (true) {} }", "WARN Timeout occurred while executing .pac file.",
         false},
    };
    for (const Row& row : rows) {
        bvTest::HttpsServer::Options plain;
        plain.tls = false;
        bvTest::HttpsServer server(plain);
        bvTest::HttpReply pac;
        pac.headers = {{"Content-Type", "application/x-ns-proxy-autoconfig"}};
        pac.body = row.script;
        server.setReply("/proxy.pac", pac);

        const SystemAnswers answers = systemAnswers({"http_proxy=pac+" + server.url("/proxy.pac")}, {"http://a.test/"});
        EXPECT_EQ(std::vector<std::string>{""}, answers.lines) << row.script;
        EXPECT_EQ(std::vector<std::string>{row.log}, answers.log) << row.script;
        EXPECT_EQ(row.queriesEnded, answers.queriesEnded) << row.script;
    }
}
