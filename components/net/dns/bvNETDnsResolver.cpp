#include "components/net/dns/bvNETDnsResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <resolv.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/thread/thread.hpp>
#include <unbound.h>

#include "components/core/bvAIAppInfo.h"
#include "components/net/http/bvNETLogger.h"

// The validated lookup's step-by-step lines are for test runs only.
#define BV_DNS_TEST_LOG(message)                            \
    do {                                                    \
        if (std::getenv("BV_TESTING"))                      \
            BV_LOG_DEBUG(bvNET::getLogger(), message);      \
    } while (0)

namespace bvNET {

// Keys 20326 and 38696 of the root zone (dns-root-data 2024071801).
const char* const DnsResolverSettings::kBuiltInRootTrustAnchor =
    ". IN DNSKEY 257 3 8 AwEAAaz/tAm8yTn4Mfeh5eyI96WSVexTBAvkMgJzkKTOiW1vkIbzxeF3+/4RgWOq7HrxRixHlFlExOLAJr5emLvN7SWXgnLh4+B5xQlNVz8Og8kvArMtNROxVQuCaSnIDdD5LKyWbRd2n9WGe2R8PzgCmr3EgVLrjyBxWezF0jLHwVN8efS3rCj/EWgvIWgb9tarpVUDK/b58Da+sqqls3eNbuv7pr+eoZG+SrDK6nWeL3c6H5Apxz7LjVc1uTIdsIXxuOLYA4/ilBmSVIzuDWfdRUfhHdY6+cn8HFRm+2hM8AnXGXws9555KrUB5qihylGa8subX2Nn6UwNR1AkUTV74bU=\n"
    ". IN DNSKEY 257 3 8 AwEAAa96jeuknZlaeSrvyAJj6ZHv28hhOKkx3rLGXVaC6rXTsDc449/cidltpkyGwCJNnOAlFNKF2jBosZBU5eeHspaQWOmOElZsjICMQMC3aeHbGiShvZsx4wMYSjH8e7Vrhbu6irwCzVBApESjbUdpWWmEnhathWu1jo+siFUiRAAxm9qyJNg/wOZqqzL/dL/q8PkcRU5oUKEpUge71M3ej2/7CPqpdVwuMoTvoB+ZOT4YeGyxMvHmbrxlFzGOHOijtzN+u1TQNatX2XBuzZNQ1K+s2CXkPIZo7s6JgZyvaBevYtxPvYLw4z9mR7K2vaF18UYH9Z9GNUUeayffKC73PYc=\n";

namespace {

const char* const kAnchorFileName = "trust-anchor-file";

using Context = std::unique_ptr<ub_ctx, void (*)(ub_ctx*)>;
using Result = std::unique_ptr<ub_result, void (*)(ub_result*)>;

boost::filesystem::path anchorFilePath()
{
    try {
        const boost::filesystem::path folder = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath);
        return folder.empty() ? boost::filesystem::path() : folder / kAnchorFileName;
    } catch (const std::logic_error&) {
        return boost::filesystem::path();  // no application information yet
    }
}

// Creates the anchor file with the settings' records unless it exists. Written
// under a temporary name and linked into place, so a lookup running at the same
// time never reads half a file and an existing file is never replaced.
void seedAnchorFile(const boost::filesystem::path& file, const std::string& anchor)
{
    boost::system::error_code ignored;
    boost::filesystem::create_directories(file.parent_path(), ignored);
    std::string pattern = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(&pattern[0]);
    if (fd < 0)
        return;
    std::string text = anchor;
    if (!text.empty() && text.back() != '\n')
        text.push_back('\n');
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (written)
        ::link(pattern.c_str(), file.c_str());  // fails when the file appeared meanwhile: keep that one
    ::unlink(pattern.c_str());
}

// Adds the settings' records to the context itself, for a lookup that has no
// usable anchor file: validation then still works, it is only not remembered.
void addAnchorInMemory(ub_ctx* context, const std::string& anchor)
{
    std::istringstream lines(anchor);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string record = line.substr(0, line.find(';'));
        if (record.find_first_not_of(" \t\r") != std::string::npos)
            ub_ctx_add_ta(context, record.c_str());
    }
}

// What the background lookup reports, read on the calling thread.
struct Answer
{
    bool done = false;
    int error = 0;
    ub_result* result = nullptr;
};

void takeAnswer(void* data, int error, ub_result* result)
{
    auto* answer = static_cast<Answer*>(data);
    answer->done = true;
    answer->error = error;
    answer->result = result;
}

// How often a lookup in progress looks whether its thread was interrupted.
const int kInterruptCheckMs = 100;
const int kInterrupted = -1000;
const int kTimedOut = -1001;

using Clock = std::chrono::steady_clock;

// How a wait for a lookup ended, or how long the next slice of it may last.
struct WaitSlice
{
    int stop = 0;  // kInterrupted, kTimedOut, or 0 to go on waiting
    int ms = 0;
};

WaitSlice nextSlice(Clock::time_point deadline)
{
    if (boost::this_thread::interruption_requested())
        return {kInterrupted, 0};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return {kTimedOut, 0};
    return {0, static_cast<int>(std::min<long long>(left, kInterruptCheckMs))};
}

// ub_resolve, run in libunbound's own thread so that the wait ends at the
// deadline or at once when the calling thread is interrupted (a cancelled task,
// the end of the process): on a network whose name servers never answer,
// libunbound itself goes on for most of a minute. kInterrupted or kTimedOut
// when the wait ended early; the result is then null.
int resolveBounded(ub_ctx* context, const std::string& name, Clock::time_point deadline, ub_result*& result)
{
    result = nullptr;
    int error = ub_ctx_async(context, 1);
    Answer answer;
    int id = 0;
    if (error == 0)
        error = ub_resolve_async(context, name.c_str(), 1 /* A */, 1 /* IN */, &answer, &takeAnswer, &id);
    if (error != 0)
        return error;
    while (!answer.done) {
        const WaitSlice slice = nextSlice(deadline);
        if (slice.stop != 0) {
            ub_cancel(context, id);
            return slice.stop;
        }
        pollfd ready{ub_fd(context), POLLIN, 0};
        if (::poll(&ready, 1, slice.ms) > 0 && (ready.revents & POLLIN) && ub_process(context) != 0)
            return UB_PIPE;
    }
    result = answer.result;
    return answer.error;
}

// What the system's resolver found, shared between the waiting caller and the
// thread that asks it: getaddrinfo can be neither bounded nor cancelled, so a
// caller that stops waiting leaves the thread to end by itself, and the answer
// lives as long as either of them.
struct SystemAnswer
{
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    bool found = false;
    std::vector<in_addr> addresses;
};

// How long the system's resolver waits for an answer before it asks again.
// glibc waits 5 s a try by default, as long as a whole lookup may take, so a
// single lost answer would fail the lookup; a name server that answers at all
// does so well within this. Whole seconds: glibc counts no finer.
const int kSystemTrySeconds = 2;

// Makes the system's resolver on the calling thread ask again after at most
// kSystemTrySeconds, and try often enough that its own tries outlast the
// lookup's limit, which alone ends a lookup nobody answers. glibc keeps this
// state per thread and reads the settings of a thread's state on each lookup,
// so no other lookup of the process is changed.
void askAgainWithinTheLimit()
{
    if (::res_init() != 0)
        return;  // glibc reads its configuration again itself, with its own settings
    const int triesToOutlastLimit =
        static_cast<int>(DnsResolver::kTimeLimit / std::chrono::seconds(kSystemTrySeconds)) + 1;
    _res.retrans = std::min(_res.retrans, kSystemTrySeconds);
    _res.retry = std::max(_res.retry, triesToOutlastLimit);
}

void askSystemResolver(const std::shared_ptr<SystemAnswer>& answer, const std::string& name)
{
    askAgainWithinTheLimit();
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* entries = nullptr;
    const bool found = ::getaddrinfo(name.c_str(), nullptr, &hints, &entries) == 0;
    std::vector<in_addr> addresses;
    for (const addrinfo* entry = found ? entries : nullptr; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    }
    if (found)
        ::freeaddrinfo(entries);
    std::lock_guard<std::mutex> lock(answer->mutex);
    answer->done = true;
    answer->found = found;
    answer->addresses = std::move(addresses);
    answer->arrived.notify_all();
}

// 0 with the addresses when the system's resolver knew the name, 1 when it did
// not, kInterrupted or kTimedOut when the wait ended first.
int resolveWithSystemBounded(const std::string& name, Clock::time_point deadline, std::vector<in_addr>& addresses)
{
    auto answer = std::make_shared<SystemAnswer>();
    try {
        std::thread(askSystemResolver, answer, name).detach();
    } catch (const std::system_error&) {
        return 1;  // no thread to ask on: as good as no answer
    }
    std::unique_lock<std::mutex> lock(answer->mutex);
    while (!answer->done) {
        const WaitSlice slice = nextSlice(deadline);
        if (slice.stop != 0)
            return slice.stop;
        answer->arrived.wait_for(lock, std::chrono::milliseconds(slice.ms));
    }
    if (!answer->found)
        return 1;
    addresses = answer->addresses;
    return 0;
}

void insertIPv4(IPList& addresses, const void* address)
{
    char text[128];
    if (::inet_ntop(AF_INET, address, text, sizeof(text)))
        addresses.insert(text);
}

}  // namespace

class DnsResolver::Impl
{
public:
    Impl(const std::string& host, bool useDNSSEC, const DnsResolverSettings& settings)
        : host(host), useDNSSEC(useDNSSEC), settings(settings)
    {
    }

    bool resolve()
    {
        const bool ok = useDNSSEC ? resolveWithDNSSEC(host, addresses) : resolveWithSystem(host, addresses);
        if (!ok)
            status = -1;
        return ok;
    }

    bool resolveWithDNSSEC(const std::string& name, IPList& found);
    bool resolveWithSystem(const std::string& name, IPList& found);

    int status = 0;
    std::string host;
    bool useDNSSEC;
    IPList addresses;
    DnsResolverSettings settings;
};

bool DnsResolver::Impl::resolveWithDNSSEC(const std::string& name, IPList& found)
{
    BV_DNS_TEST_LOG("creating unbound context");
    Context context(ub_ctx_create(), ub_ctx_delete);
    if (!context)
        return false;

    BV_DNS_TEST_LOG("checking for unbound anchor file");
    const boost::filesystem::path anchorFile = anchorFilePath();
    bool anchored = false;
    if (!anchorFile.empty()) {
        if (!std::ifstream(anchorFile.string())) {
            BV_DNS_TEST_LOG("creating unbound anchor file");
            seedAnchorFile(anchorFile, settings.trustAnchor);
        }
        BV_DNS_TEST_LOG("adding unbound anchor file");
        const int error = ub_ctx_add_ta_autr(context.get(), anchorFile.c_str());
        anchored = error == 0;
        if (!anchored)
            BV_DNS_TEST_LOG("libunbound could not set auto-trust-anchor-file (file: "
                            << anchorFile.string() << ", err: " << error
                            << "). queries may not return secure results.");
    }
    if (!anchored)
        addAnchorInMemory(context.get(), settings.trustAnchor);

    if (!settings.rootHints.empty() && ub_ctx_set_option(context.get(), "root-hints:", settings.rootHints.c_str()) != 0)
        BV_DNS_TEST_LOG("could not set root hints " << settings.rootHints);

    BV_DNS_TEST_LOG("disabling unbound ipv6 support");
    if (ub_ctx_set_option(context.get(), "do-ip6:", "no") != 0)
        BV_DNS_TEST_LOG("could not set do-ipv6: no option. resolve may be very slow.");

    BV_DNS_TEST_LOG("resolving domain " << name << " with unbound");
    ub_result* raw = nullptr;
    const int error = resolveBounded(context.get(), name, Clock::now() + kTimeLimit, raw);
    Result result(raw, ub_resolve_free);
    if (error == kInterrupted) {
        BV_LOG_INFO(getLogger(), "DNSSEC lookup of " << name << " interrupted");
        return false;
    }
    if (error == kTimedOut) {
        BV_LOG_INFO(getLogger(), "DNSSEC lookup of " << name << " gave up after " << kTimeLimit.count() << " ms");
        return false;
    }

    if (error == 0 && result && result->havedata && result->secure) {
        for (int i = 0; result->data[i]; ++i) {
            if (result->len[i] == 4)
                insertIPv4(found, result->data[i]);
        }
        BV_DNS_TEST_LOG("releasing unbound results");
        result.reset();
        BV_DNS_TEST_LOG("deleting unbound context");
        return true;
    }

    BV_DNS_TEST_LOG("unbound returned invalid results");
    if (error != 0)
        BV_LOG_INFO(getLogger(), "DNSSEC resolver return error " << error);
    if (result && !result->secure)
        BV_DNS_TEST_LOG("resolved domain " << name << " was not secure");
    result.reset();
    BV_DNS_TEST_LOG("deleting unbound context");
    return false;
}

bool DnsResolver::Impl::resolveWithSystem(const std::string& name, IPList& found)
{
    std::vector<in_addr> addresses;
    const int error = resolveWithSystemBounded(name, Clock::now() + kTimeLimit, addresses);
    if (error == kInterrupted) {
        BV_LOG_INFO(getLogger(), "Lookup of " << name << " interrupted");
        return false;
    }
    if (error == kTimedOut) {
        BV_LOG_INFO(getLogger(), "Lookup of " << name << " gave up after " << kTimeLimit.count() << " ms");
        return false;
    }
    if (error != 0)
        return false;
    for (const in_addr& address : addresses)
        insertIPv4(found, &address);
    return true;
}

DnsResolver::DnsResolver(const std::string& host, bool useDNSSEC, const DnsResolverSettings& settings)
    : m_impl(std::make_shared<Impl>(host, useDNSSEC, settings))
{
}

void DnsResolver::resolve()
{
    m_impl->resolve();
}

int DnsResolver::status() const
{
    return m_impl->status;
}

const IPList& DnsResolver::addresses() const
{
    return m_impl->addresses;
}

int DnsResolver::addressCount() const
{
    return static_cast<int>(m_impl->addresses.size());
}

}  // namespace bvNET
