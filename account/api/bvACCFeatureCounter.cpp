/*
 * Fetches thirty days of per-day counters and stores them in a FeatureCounter value kept inside
 * the Impl request part. The Impl copies the token, device and period into that value and sends
 * the hashed device and the dates as decimal text. It then fills totalBytes from the "usage" array
 * and blocked from "ad_tracker_blocking". The outer object's own counters stay zero; usage() hands
 * back the Impl's value, whose private fields the nested Impl may write.
 */
#include "account/api/bvACCFeatureCounter.h"

#include <boost/make_shared.hpp>

#include <string>

#include "account/api/bvACCAccountRequest.h"
#include "account/bvACCLogger.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

class FeatureCounter::Impl : public AccountRequest
{
public:
    Impl(const APIToken& token, const DeviceID& deviceID, std::uint64_t startDate, std::uint64_t endDate)
        : AccountRequest(token, "FeatureCounter")
    {
        // m_result is default-constructed, so it has no request part and only holds the period and
        // counters.
        m_result.m_deviceID = deviceID;
        m_result.m_token = token;
        m_result.m_startDate = startDate;
        m_result.m_endDate = endDate;
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("feature_counters"); }
    std::string name() override { return "FeatureCounter"; }

    const FeatureCounter& result() const { return m_result; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        setDeviceID(request, m_result.m_deviceID);
        request->setParameter("start_date", std::to_string(m_result.m_startDate));
        request->setParameter("end_date", std::to_string(m_result.m_endDate));
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // Unlike dataObject, the ERROR line here starts with "FeatureCounter:"; an empty data
        // object fails too.
        const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
        if (!data) {
            BV_LOG_ERROR(getLogger(), "FeatureCounter: Invalid response. Data object could not be found or is empty.");
            return bvAPI::kStatusInvalidResponse;
        }
        readDays(bvAPI::jsonArray(data, "usage"), "total_bytes", m_result.m_totalBytes);
        readDays(bvAPI::jsonArray(data, "ad_tracker_blocking"), "blocked", m_result.m_blocked);
        return bvAPI::kStatusSuccess;
    }

private:
    // Entry i of the array gives day i: a shorter array is read to its end and
    // zeroes the days it does not reach; days past the last one are ignored. An
    // entry without a number under key counts 0. No array: counters kept.
    static void readDays(yajl_val array, const char* key, Counters& counters)
    {
        if (!array)
            return;
        // Example: with 3 entries, days 0-2 come from the array and days 3-29 are set to 0; with
        // 40 entries, entries 30-39 are never read.
        const size_t length = YAJL_GET_ARRAY(array)->len;
        for (size_t day = 0; day < counters.size(); ++day) {
            std::int64_t value = 0;
            if (day < length)
                bvAPI::jsonInteger(YAJL_GET_ARRAY(array)->values[day], key, value);
            counters[day] = value;
        }
    }

    FeatureCounter m_result;
};

FeatureCounter::FeatureCounter() = default;

FeatureCounter::FeatureCounter(const APIToken& token, const DeviceID& deviceID, std::uint64_t startDate,
                               std::uint64_t endDate)
    : AccountCall(boost::make_shared<Impl>(token, deviceID, startDate, endDate)),
      m_deviceID(deviceID),
      m_token(token),
      m_startDate(startDate),
      m_endDate(endDate)
{
}

const FeatureCounter& FeatureCounter::usage() const
{
    return impl<Impl>().result();
}

}  // namespace bvACC
