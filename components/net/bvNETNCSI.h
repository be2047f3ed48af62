#pragma once

#include <cstdint>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/thread.hpp>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// Where the built-in connectivity-test page lives. A setting of the client; the
// default is the operating-system vendor's public test page host.
struct NCSISettings
{
    static const char* const kDefaultTestPageHost;
    // The environment variable a user names another page host with.
    static const char* const kTestPageHostSetting;

    // The defaults, with the page host of kTestPageHostSetting when that is a
    // plain host ("name" or "address[:port]").
    static NCSISettings fromEnvironment();

    std::string testPageHost = kDefaultTestPageHost;
};

// Network connectivity status indicator: fetches pages whose exact content is
// known, over plain HTTP without following redirects, and tells whether the open
// internet answered, or a captive portal or a proxy demanding credentials did.
class NCSI
{
public:
    enum Result
    {
        NotTested = 0,
        TimedOut = 1,
        ProxyAuthenticationRequired = 2,
        Passed = 3,
        Hotspot = 4,
    };
    typedef boost::function<void(Result, ProxyPtr)> Completion;

    // Each page gets a wait drawn from [kMinimumTimeoutMs, timeout].
    static const int kMinimumTimeoutMs = 5000;
    static const int kDefaultTimeoutMs = 30000;
    // The most a page's answer may hold (or its expected body, when longer); a
    // longer answer is refused unread and counts as a portal's.
    static const uint64_t kMaxBodyBytes = 4096;

    NCSI();

    void addResource(const std::string& url, const std::string& expectedBody);
    // The built-in test page on the host of the current settings.
    void addDefaultResource();
    // The upper end of each page's wait; values below kMinimumTimeoutMs count as it.
    void setTimeout(int milliseconds);
    void setProxyConfig(const ProxyConfigPtr& config);

    // Runs the test on the calling thread, each page fetched on a thread of its
    // own. An interruption of the calling thread ends it at once, storing nothing.
    Result test();
    // Runs the test on a new thread and calls completion there at its end.
    boost::shared_ptr<boost::thread> testAsync(const Completion& completion);

    // The outcome of the last completed test.
    Result result() const;
    // The proxy that demanded authentication in the last completed test, or null.
    ProxyPtr proxy() const;

    static void setSettings(const NCSISettings& settings);
    static NCSISettings settings();

    // Waits up to timeoutMs for the page fetches that outlived their wait (a
    // timed-out or interrupted test leaves its fetch running); true when none
    // is left. The process calls it before it exits.
    static bool joinAbandonedFetches(int timeoutMs);

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvNET
