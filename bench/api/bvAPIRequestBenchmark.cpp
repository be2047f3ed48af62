// A trivial web-API call performed 1,000 times against the loopback mock of the
// web API: calls per second, and how much of each call is spent outside the
// libcurl transfer (building the request, JSON parsing, the framework). Prints
// figures only.
#include <chrono>
#include <cstdio>

#include <boost/make_shared.hpp>
#include <curl/curl.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "application/bvAPPClientIdentity.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIJson.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/responders/bvAPINetworkResponder.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/fixtures/bvTestMockWebApi.h"

namespace {

// Number of ping calls timed; each per-call figure printed below divides by it.
const int kCalls = 1000;
// A monotonic clock, so adjustments to the wall clock do not skew the durations.
typedef std::chrono::steady_clock Clock;

// The network responder, timing the transfer itself.
class TimedNetworkResponder : public bvAPI::NetworkResponder
{
public:
    // Only the time inside the base perform is added, so the total minus this sum is what the
    // calls spend outside the libcurl transfer.
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) override
    {
        const auto start = Clock::now();
        bvNET::HttpResponsePtr response = NetworkResponder::perform(request);
        transfer += Clock::now() - start;
        return response;
    }
    // A sum over all calls, because one responder is shared by every request in the loop.
    Clock::duration transfer{};
};

// The smallest call: a form with one field, a reply with one value.
class PingRequest : public bvAPI::Request
{
public:
    // This must resolve to the path the mock answers in runProgram, or every call is counted as
    // failed.
    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("ping"); }
    std::string name() override { return "PingRequest"; }
    const std::string& value() const { return m_value; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createFormPost();
        request->setParameter("device_id", "0123456789ABCDEF0123456789ABCDEF01234567");
        return request;
    }
    bool expectsBodyData() override { return true; }
    // Success needs data.value to be a string. Any other shape is an invalid response, which the
    // loop counts as a failure.
    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
        return data && bvAPI::jsonString(data, "value", m_value) ? bvAPI::kStatusSuccess
                                                                 : bvAPI::kStatusInvalidResponse;
    }

private:
    std::string m_value;
};

}  // namespace

static int runProgram()
{
    // Only warnings are logged, so logging each call does not inflate the timed loop.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    // Paired with curl_global_cleanup after the block, which runs once every object that uses
    // libcurl has gone out of scope.
    curl_global_init(CURL_GLOBAL_ALL);
    {
        bvTest::TempDir cache("bvapi-bench");
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        // The application cache is pointed into a temporary folder for the run.
        info.overridePath(bvAI::kApplicationCachePath, cache.path());
        bvAPP::ClientIdentity().applyTo(info);
        bvAI::AppInfo::setDefault(info);

        bvTest::CertificateAuthority authority("Brevanto API Bench CA");
        // The mock's certificate authority is added under the API root certificate name, so TLS
        // connections to the mock can be verified.
        bvNET::CertificateManager::instance().addCertificate(bvAPI::rootCertificateName(),
                                                             authority.certificateFile());
        bvTest::MockWebApi mock(&authority);
        mock.setReply("/v2/ping", bvTest::MockWebApi::success("{\"value\":\"pong\",\"count\":[1,2,3]}"));
        // Points every API request at the mock's loopback host.
        bvAPI::setAPIHost(mock.host());

        auto responder = boost::make_shared<TimedNetworkResponder>();
        int failures = 0;
        const auto start = Clock::now();
        // Each iteration uses a fresh request, all sharing the one timed responder.
        for (int i = 0; i < kCalls; ++i) {
            PingRequest request;
            request.setResponder(responder);
            request.perform();
            // A wrong value counts as a failure even when the status is success.
            if (request.status() != bvAPI::kStatusSuccess || request.value() != "pong")
                ++failures;
        }
        // Example: 1000 calls taking 2.0 s in total, 1.6 s of it in transfer, print 500.0 calls
        // per second, a 2.000 ms mean call and 20.00% (400.0 us per call) outside the transfer.
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        const double transfer = std::chrono::duration<double>(responder->transfer).count();
        std::printf("api calls:            %d (%d failed)\n", kCalls, failures);
        std::printf("calls per second:     %.1f\n", kCalls / total);
        std::printf("mean call:            %.3f ms\n", total * 1000.0 / kCalls);
        std::printf("outside the transfer: %.2f%% (%.1f us per call)\n", 100.0 * (total - transfer) / total,
                    (total - transfer) * 1e6 / kCalls);
    }
    curl_global_cleanup();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
