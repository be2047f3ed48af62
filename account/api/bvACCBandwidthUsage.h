#pragma once

#include <cstdint>
#include <string>

namespace bvACC {

// What the service reports of the account's data use: the current billing
// cycle, the lifetime counters (bytes), the plan and its data limit, how soon
// to ask again, and the account's flags.
class BandwidthUsage
{
public:
    static constexpr std::int64_t kDefaultRefreshSeconds = 60;

    const std::string& cycleStart() const { return m_cycleStart; }
    const std::string& cycleEnd() const { return m_cycleEnd; }
    std::uint64_t cycleUp() const { return m_cycleUp; }
    std::uint64_t cycleDown() const { return m_cycleDown; }
    std::uint64_t lifetimeUp() const { return m_lifetimeUp; }
    std::uint64_t lifetimeDown() const { return m_lifetimeDown; }
    // In dataLimitUnit(); 0 means no limit.
    std::uint64_t dataLimit() const { return m_dataLimit; }
    const std::string& dataLimitUnit() const { return m_dataLimitUnit; }
    // The data limit in bytes: a unit of "gb" counts 10^9 bytes, any other 10^6.
    // Saturates at the largest value rather than wrapping.
    std::uint64_t dataLimitBytes() const;
    const std::string& planName() const { return m_planName; }
    // Set only together with the data limit: a fresh record is not unlimited.
    bool isUnlimited() const { return m_isUnlimited; }
    // Seconds until the next usage request, as the service sent it; whoever
    // schedules by it bounds it.
    std::int64_t subscriberUsageRefresh() const { return m_subscriberUsageRefresh; }
    bool isRewardable() const { return m_isRewardable; }
    bool isUpgradable() const { return m_isUpgradable; }
    bool isMarketable() const { return m_isMarketable; }
    bool hasRecurringData() const { return m_hasRecurringData; }
    bool enforceEdgeAccess() const { return m_enforceEdgeAccess; }

    void setCycleStart(const std::string& value) { m_cycleStart = value; }
    void setCycleEnd(const std::string& value) { m_cycleEnd = value; }
    void setCycleUp(std::uint64_t value) { m_cycleUp = value; }
    void setCycleDown(std::uint64_t value) { m_cycleDown = value; }
    void setLifetimeUp(std::uint64_t value) { m_lifetimeUp = value; }
    void setLifetimeDown(std::uint64_t value) { m_lifetimeDown = value; }
    // Also decides isUnlimited(): a limit of 0 is no limit.
    void setDataLimit(std::uint64_t value);
    void setDataLimitUnit(const std::string& value) { m_dataLimitUnit = value; }
    void setPlanName(const std::string& value) { m_planName = value; }
    void setSubscriberUsageRefresh(std::int64_t seconds) { m_subscriberUsageRefresh = seconds; }
    void setRewardable(bool value) { m_isRewardable = value; }
    void setUpgradable(bool value) { m_isUpgradable = value; }
    void setMarketable(bool value) { m_isMarketable = value; }
    void setHasRecurringData(bool value) { m_hasRecurringData = value; }
    void setEnforceEdgeAccess(bool value) { m_enforceEdgeAccess = value; }

private:
    std::string m_cycleStart;
    std::string m_cycleEnd;
    std::uint64_t m_cycleUp = 0;
    std::uint64_t m_cycleDown = 0;
    std::uint64_t m_lifetimeUp = 0;
    std::uint64_t m_lifetimeDown = 0;
    std::uint64_t m_dataLimit = 0;
    std::string m_dataLimitUnit;
    std::string m_planName;
    bool m_isUnlimited = false;
    std::int64_t m_subscriberUsageRefresh = kDefaultRefreshSeconds;
    bool m_isRewardable = false;
    bool m_isUpgradable = false;
    bool m_isMarketable = false;
    bool m_hasRecurringData = false;
    bool m_enforceEdgeAccess = false;
};

}  // namespace bvACC
