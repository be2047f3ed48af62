#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/update_framework/bvUPTypes.h"

namespace bvUP {

// The update check call: POST "v2/update" with the product, the installed
// version, the device, the channel and the platform; the reply's "data" says
// where the newer package is and what it is. Runs synchronously through
// perform() on the caller's thread; the result accessors are meaningful when
// status() is 0.
class UpdateAPI : public bvAPI::Request
{
public:
    // An empty currentVersion is sent as "0.0.0"; an empty device id or
    // channel is not sent at all.
    explicit UpdateAPI(const std::string& currentVersion);
    UpdateAPI(const std::string& currentVersion, const std::string& deviceId);
    UpdateAPI(const std::string& currentVersion, const std::string& deviceId, const std::string& channel);

    bvAPI::EndpointPtr endpoint() override;
    std::string name() override { return "Update"; }
    // The endpoint's full URL, for log lines.
    std::string endpointURL();

    // The call succeeded and named a package: url, new version and digest.
    bool hasUpdate() const;

    const std::string& currentVersion() const;
    const std::string& deviceId() const;
    const std::string& url() const;
    const std::string& newVersion() const;
    HashFunction hashFunction() const;
    const std::string& hashValue() const;
    Priority priority() const;
    FileFormat fileFormat() const;
    std::uint64_t fileSize() const;
    // The channel sent, or the one the reply names instead.
    const std::string& channel() const;
    Reason reason() const;

    class Impl;

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override;
    bool expectsBodyData() override { return true; }
    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUP
