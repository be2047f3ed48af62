/*
 * Gives Account value semantics over a shared version-1 record. Every getter, setter and
 * serializer forwards to that record, so signalling and equality are decided there. Copying makes
 * a new record and assignment swaps records, so listeners always stay with the object they were
 * added to.
 */
#include "account/bvACCVPNAccount.h"

#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccountImpl.h"

namespace bvACC {
namespace VPN {

Account::Account() : m_impl(boost::make_shared<Impl<1>>()) {}

Account::Account(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                 const RegionCountryCode& regionCountryCode)
    : m_impl(boost::make_shared<Impl<1>>(token, device, subscriberID, regionCountryCode))
{
}

// A new record copied from the other's values only; the AccountRecord copy leaves the signal
// behind.
Account::Account(const Account& other) : m_impl(boost::make_shared<Impl<1>>(*other.m_impl)) {}

// Reads nothing here: the values come only from a later read().
Account::Account(bvIO::ReadState&) : m_impl(boost::make_shared<Impl<1>>()) {}

// `other` is already a copy with no listeners. Swapping with it signals only this record, with
// true, and only when the values differ. The old values leave with the temporary.
Account& Account::operator=(Account other)
{
    m_impl->swap(*other.m_impl);
    return *this;
}

const APIToken& Account::apiToken() const { return m_impl->apiToken(); }
const Device& Account::device() const { return m_impl->device(); }
const SubscriberID& Account::subscriberID() const { return m_impl->subscriberID(); }
const RegionCountryCode& Account::regionCountryCode() const { return m_impl->regionCountryCode(); }

void Account::setAPIToken(const APIToken& token) { m_impl->setAPIToken(token); }
void Account::setDevice(const Device& device) { m_impl->setDevice(device); }
void Account::setSubscriberID(const SubscriberID& subscriberID) { m_impl->setSubscriberID(subscriberID); }
void Account::setRegionCountryCode(const RegionCountryCode& code) { m_impl->setRegionCountryCode(code); }

void Account::set(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                  const RegionCountryCode& regionCountryCode)
{
    m_impl->set(token, device, subscriberID, regionCountryCode);
}

void Account::invalidate() { m_impl->invalidate(); }

bool Account::isValid() const
{
    return apiToken().isValid() && device().isValid() && subscriberID().isValid();
}

boost::signals2::connection Account::addChangedListener(const ChangedSlot& slot)
{
    return m_impl->addChangedListener(slot);
}

bool Account::operator==(const Account& other) const { return *m_impl == *other.m_impl; }

void Account::read(bvIO::ReadState& rs) { m_impl->read(rs); }
void Account::write(bvIO::BaseWriteInterface& wi) const { m_impl->write(wi); }

void swap(Account& a, Account& b) { a.m_impl->swap(*b.m_impl); }

}  // namespace VPN
}  // namespace bvACC
