#pragma once

#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIJson.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "components/api/responders/bvAPIResponses.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestWait.h"

namespace bvAPITest {

// The process-wide set-up the client makes at start-up, for tests: libcurl, the
// default application information (cache folder in a temporary folder), the
// client identity, and one certificate authority registered as the API's
// bundle, which every mock of the test process uses.
class ClientEnvironment
{
public:
    static const bvTest::CertificateAuthority& authority();
    static const boost::filesystem::path& cacheFolder();
    static void setUp();
    static void tearDown();
    // A mock web API's options: loopback, its certificate from that authority.
    static bvTest::HttpsServer::Options loopbackApi();
};

// A trivial call to "/v2/test_echo": sends its fields and, when it has one, the
// session token; reads "data"."value" and takes a new session token when the
// reply sets one.
class EchoRequest : public bvAPI::Request
{
public:
    EchoRequest() = default;
    explicit EchoRequest(const std::string& sessionToken) : m_sessionToken(sessionToken) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("test_echo"); }
    std::string name() override { return "EchoRequest"; }

    void addField(const std::string& name, const std::string& value) { m_fields.emplace_back(name, value); }
    // A header set by the request itself under a name the framework also sets.
    void setOwnHeader(const std::string& name, const std::string& value) { m_ownHeader = {name, value}; }
    void setExpectsData(bool expects) { m_expectsData = expects; }

    const std::string& value() const { return m_value; }
    const std::string& sessionToken() const { return m_sessionToken; }
    int dataParseCount() const { return m_dataParseCount; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createFormPost();
        if (!m_ownHeader.first.empty())
            request->setHeader(m_ownHeader.first, m_ownHeader.second);
        if (!m_sessionToken.empty())
            request->setCookie("api_session", m_sessionToken);
        for (const auto& field : m_fields)
            request->setParameter(field.first, field.second);
        return request;
    }

    bool expectsBodyData() override { return m_expectsData; }

    bvAPI::StatusCode handleJSONBody(bvNET::HttpResponsePtr response) override
    {
        const bvAPI::StatusCode status = Request::handleJSONBody(response);
        std::string token;
        if (status == bvAPI::kStatusSuccess && sessionCookie(response, token))
            m_sessionToken = token;
        return status;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        ++m_dataParseCount;
        const yajl_val data = bvAPI::jsonObject(tree.get(), "data");
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        std::string value;
        bvAPI::jsonString(data, "value", value);
        m_value = value;
        return bvAPI::kStatusSuccess;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
    std::pair<std::string, std::string> m_ownHeader;
    bool m_expectsData = true;
    std::string m_sessionToken;
    std::string m_value;
    int m_dataParseCount = 0;
};

// Answers every request with only an HTTP status and a transfer result code.
class FixedResponder : public bvAPI::Responder
{
public:
    FixedResponder(int httpStatus, int errorCode) : m_httpStatus(httpStatus), m_errorCode(errorCode) {}
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest&) override
    {
        return bvNET::HttpResponsePtr(new bvAPI::ErrorResponse(m_httpStatus, m_errorCode));
    }

private:
    int m_httpStatus;
    int m_errorCode;
};

using bvTest::ScopedEnvironment;

// The current API host for the scope, restored afterwards.
class ScopedAPIHost
{
public:
    explicit ScopedAPIHost(const std::string& host) : m_old(bvAPI::apiHost()) { bvAPI::setAPIHost(host); }
    ~ScopedAPIHost() { bvAPI::setAPIHost(m_old); }

private:
    std::string m_old;
};

// Runs the call as the client does: as a request task on the worker pool, with
// onCompleted(T&) connected to its completion. True when the task finished
// within the wait and was joined.
template <class T, class OnCompleted>
bool runAsRequestTask(const boost::shared_ptr<T>& request, OnCompleted onCompleted)
{
    auto task = boost::make_shared<bvAPI::RequestTask<T>>(request);
    task->sigCompleted.connect(onCompleted);
    task->submit();
    if (!bvTest::waitUntil([&] { return task->isFinished(); }))
        return false;
    task->join();
    return true;
}

}  // namespace bvAPITest
