#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/slot.hpp>

#include "account/bvACCVPNAccount.h"

namespace bvACC {
namespace VPN {

// Every account known on this computer, keyed by subscriber identifier, and which
// of them signed in last. Forwards the changes of the accounts stored through
// setLatestLoggedIn on this object as its own changed signal.
class AccountsContainer
{
public:
    using ChangedSlot = boost::signals2::slot<void(bool)>;

    AccountsContainer();
    explicit AccountsContainer(const AccountPtr& account);
    explicit AccountsContainer(bvIO::ReadState& rs);
    // Shares the same account objects and latest key; no listeners, no forwarding.
    AccountsContainer(const AccountsContainer& other);
    // Takes over the accounts and latest key (listeners and forwarding stay) and
    // signals with true, every time.
    AccountsContainer& operator=(AccountsContainer other);

    // Stores the account (the caller's object) under its subscriber identifier and
    // makes it the latest, unless it equals the current latest one.
    void setLatestLoggedIn(const AccountPtr& account);
    // The latest account itself, or a new empty account when there is none.
    AccountPtr getLatestLoggedIn() const;
    // The stored account, or a new unstored one holding only that identifier.
    AccountPtr getAccount(const SubscriberID& subscriberID);
    boost::signals2::connection addChangedListener(const ChangedSlot& slot);
    size_t size() const;

    // Count, latest key, then each account in ascending key order.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    template <int Version>
    class Impl;

private:
    boost::shared_ptr<Impl<1>> m_impl;
};

using AccountsContainerPtr = boost::shared_ptr<AccountsContainer>;

}  // namespace VPN
}  // namespace bvACC
