#pragma once

#include <array>
#include <cstdint>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Reads the features' daily counters of a period ("feature_counters"): bytes
// carried and ad or tracker requests blocked, one entry per day. Also a value:
// a default-constructed object has no request part and only carries counters
// (performing it throws std::logic_error); a request's result is the value
// usage() returns. Copies share the request part.
//
// Counters start at zero. Callers take usage() only when request().status() is
// 0: a failed call must not replace counters shown earlier.
class FeatureCounter : public AccountCall
{
public:
    static const int kDays = 30;
    typedef std::array<std::int64_t, kDays> Counters;

    FeatureCounter();
    // startDate, endDate: the period, sent as given (the main window uses Unix seconds).
    FeatureCounter(const APIToken& token, const DeviceID& deviceID, std::uint64_t startDate, std::uint64_t endDate);

    // The counters the reply carried.
    const FeatureCounter& usage() const;

    const DeviceID& deviceID() const { return m_deviceID; }
    const APIToken& token() const { return m_token; }
    std::uint64_t startDate() const { return m_startDate; }
    std::uint64_t endDate() const { return m_endDate; }
    // Entry i: ad and tracker requests blocked on day i.
    const Counters& blocked() const { return m_blocked; }
    // Entry i: bytes carried on day i.
    const Counters& totalBytes() const { return m_totalBytes; }

    class Impl;

private:
    DeviceID m_deviceID;
    APIToken m_token;
    std::uint64_t m_startDate = 0;
    std::uint64_t m_endDate = 0;
    Counters m_blocked{};
    Counters m_totalBytes{};
};

}  // namespace bvACC
