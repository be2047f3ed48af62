/*
 * Derives the byte form of the data limit and keeps isUnlimited() in step with the limit.
 */
#include "account/api/bvACCBandwidthUsage.h"

#include <limits>

namespace bvACC {

std::uint64_t BandwidthUsage::dataLimitBytes() const
{
    // Example: 5 with "gb" gives 5000000000; "GB" or "" counts megabytes.
    const std::uint64_t unit = m_dataLimitUnit == "gb" ? 1000000000ULL : 1000000ULL;
    if (m_dataLimit > std::numeric_limits<std::uint64_t>::max() / unit)
        return std::numeric_limits<std::uint64_t>::max();
    return m_dataLimit * unit;
}

void BandwidthUsage::setDataLimit(std::uint64_t value)
{
    m_dataLimit = value;
    m_isUnlimited = value == 0;
}

}  // namespace bvACC
