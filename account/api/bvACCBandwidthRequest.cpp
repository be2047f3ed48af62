/*
 * Requests the account's usage with its plan summary and copies the reply into a BandwidthUsage
 * held by the Impl request part. The form carries the session cookie, the hashed device identifier
 * and plan_summary=true. Parsing requires a non-empty data object, then fills counters, plan
 * fields, the refresh interval and five flags through member-pointer setters, so one helper serves
 * each value type. BandwidthRequest::usage() returns a reference into that same Impl.
 */
#include "account/api/bvACCBandwidthRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

namespace {

// Member-function pointers let one reader per value type serve every BandwidthUsage setter of that
// type.
typedef void (BandwidthUsage::*TextSetter)(const std::string&);
typedef void (BandwidthUsage::*CounterSetter)(std::uint64_t);
typedef void (BandwidthUsage::*FlagSetter)(bool);

// A value of another type counts as missing and leaves the field alone.
void readText(yajl_val parent, const char* key, BandwidthUsage& usage, TextSetter set)
{
    std::string text;
    if (bvAPI::jsonString(parent, key, text))
        (usage.*set)(text);
}

// As with readText, a missing or non-integer value leaves the field alone; the signed JSON integer
// is converted to the unsigned counter as it is.
void readCounter(yajl_val parent, const char* key, BandwidthUsage& usage, CounterSetter set)
{
    std::int64_t number = 0;
    if (bvAPI::jsonInteger(parent, key, number))
        (usage.*set)(static_cast<std::uint64_t>(number));
}

}  // namespace

class BandwidthRequest::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const DeviceID& deviceID)
        : AccountRequest(session, "BandwidthRequest"), m_deviceID(deviceID)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("subscriber_usage"); }
    std::string name() override { return "BandwidthRequest"; }

    const BandwidthUsage& usage() const { return m_usage; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        setDeviceID(request, m_deviceID);
        request->setParameter("plan_summary", "true");
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // requireMembers is true, so an empty data object fails the call and m_usage keeps its
        // previous contents.
        const yajl_val data = dataObject(tree, true);
        if (!data)
            return bvAPI::kStatusInvalidResponse;

        readText(data, "cycle_start", m_usage, &BandwidthUsage::setCycleStart);
        readText(data, "cycle_end", m_usage, &BandwidthUsage::setCycleEnd);
        readCounter(data, "cycle_up", m_usage, &BandwidthUsage::setCycleUp);
        readCounter(data, "cycle_down", m_usage, &BandwidthUsage::setCycleDown);
        readCounter(data, "lifetime_up", m_usage, &BandwidthUsage::setLifetimeUp);
        readCounter(data, "lifetime_down", m_usage, &BandwidthUsage::setLifetimeDown);

        // Without a plan_summary object the plan name, limit and unit keep their earlier values,
        // and isUnlimited() is not touched.
        if (const yajl_val plan = bvAPI::jsonObject(data, "plan_summary")) {
            readText(plan, "plan_name", m_usage, &BandwidthUsage::setPlanName);
            // A plan without a limit is unlimited.
            std::int64_t limit = 0;
            // The result is ignored, so a missing or non-integer data_limit still reaches
            // setDataLimit as 0.
            bvAPI::jsonInteger(plan, "data_limit", limit);
            m_usage.setDataLimit(static_cast<std::uint64_t>(limit));
            readText(plan, "data_limit_unit", m_usage, &BandwidthUsage::setDataLimitUnit);
        }

        // Pre-set to the default, so a reply without the key resets the interval to 60 seconds
        // rather than keeping an older one.
        std::int64_t refresh = BandwidthUsage::kDefaultRefreshSeconds;
        bvAPI::jsonInteger(data, "subscriber_usage_refresh", refresh);
        m_usage.setSubscriberUsageRefresh(refresh);

        const std::pair<const char*, FlagSetter> flags[] = {
            {"is_rewardable", &BandwidthUsage::setRewardable},
            {"is_upgradable", &BandwidthUsage::setUpgradable},
            {"is_marketable", &BandwidthUsage::setMarketable},
            {"has_recurring_data", &BandwidthUsage::setHasRecurringData},
            {"enforce_edge_access", &BandwidthUsage::setEnforceEdgeAccess},
        };
        // Each flag is written on every successful parse from jsonIsTrue's answer, so unlike texts
        // and counters a flag never keeps a value from an earlier reply.
        for (const auto& flag : flags)
            (m_usage.*flag.second)(bvAPI::jsonIsTrue(data, flag.first));
        return bvAPI::kStatusSuccess;
    }

private:
    BandwidthUsage m_usage;
    DeviceID m_deviceID;
};

BandwidthRequest::BandwidthRequest(const APIToken& session, const DeviceID& deviceID)
    : AccountCall(boost::make_shared<Impl>(session, deviceID))
{
}

const BandwidthUsage& BandwidthRequest::usage() const
{
    return impl<Impl>().usage();
}

}  // namespace bvACC
