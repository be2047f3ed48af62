#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/slot.hpp>

#include "account/bvACCTypes.h"

namespace bvACC {
namespace VPN {

// One subscriber's identity on this computer. Raises its changed signal when a
// value changes: with true when the token, the device or the subscriber changed
// (or the record as a whole), with false when only the region did.
class Account
{
public:
    using ChangedSlot = boost::signals2::slot<void(bool)>;

    Account();
    Account(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
            const RegionCountryCode& regionCountryCode);
    // Copies the values; the copy has a new signal without listeners.
    Account(const Account& other);
    explicit Account(bvIO::ReadState& rs);
    // Takes over the other's values as swap does; this account keeps its listeners.
    Account& operator=(Account other);

    const APIToken& apiToken() const;
    const Device& device() const;
    const SubscriberID& subscriberID() const;
    const RegionCountryCode& regionCountryCode() const;

    // Each setter does nothing when the value is unchanged.
    void setAPIToken(const APIToken& token);
    void setDevice(const Device& device);
    void setSubscriberID(const SubscriberID& subscriberID);
    void setRegionCountryCode(const RegionCountryCode& regionCountryCode);
    // Replaces all four values and signals once (with true), unless all are unchanged.
    void set(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
             const RegionCountryCode& regionCountryCode);
    // Empties the token and signals with true, every time.
    void invalidate();

    // Token, device and subscriber are valid; the region is not required.
    bool isValid() const;
    boost::signals2::connection addChangedListener(const ChangedSlot& slot);

    // The four values only; listeners play no part.
    bool operator==(const Account& other) const;
    bool operator!=(const Account& other) const { return !(*this == other); }

    // Token, device, subscriber and region, each as a direct object.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    // Versioned record (account/bvACCVPNAccountImpl.h); the public class always
    // holds version 1.
    template <int Version>
    class Impl;

private:
    friend void swap(Account& a, Account& b);
    boost::shared_ptr<Impl<1>> m_impl;
};

// Exchanges the values unless they are all equal; only `a` signals (with true).
void swap(Account& a, Account& b);

using AccountPtr = boost::shared_ptr<Account>;

}  // namespace VPN
}  // namespace bvACC
