/*
 * Keeps every account on this computer in a map from subscriber identifier to shared account, plus
 * the key of the last one signed in. It relays account changes through the container's own signal.
 * setLatestLoggedIn is the only path that stores an account and connects its forwarding; read
 * fills the map without connecting anything. The public class forwards each call to one version-1
 * record held by shared pointer.
 */
#include "account/bvACCVPNAccountsContainer.h"

#include <map>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/signals2/signal.hpp>

#include "account/bvACCLogger.h"
#include "components/io/bvIOMessageRegistry.h"

namespace bvACC {
namespace VPN {

template <>
class AccountsContainer::Impl<1>
{
public:
    Impl() = default;
    // The same accounts and latest key; the signal and the forwarding stay behind.
    Impl(const Impl& other) : m_latestKey(other.m_latestKey), m_accounts(other.m_accounts) {}
    Impl& operator=(const Impl&) = delete;

    // An account can outlive this container: nothing may reach it once it is gone.
    ~Impl()
    {
        // Each forwarding lambda captures this record's address. Disconnecting every stored
        // connection keeps a surviving account from calling into a destroyed record.
        for (auto& entry : m_connections) entry.second.disconnect();
    }

    void setLatestLoggedIn(const AccountPtr& account)
    {
        // A null pointer is ignored: nothing is stored and nothing signals.
        if (!account) return;
        const std::string key = account->subscriberID().toString();
        // Account equality covers the four values only. So a different object holding the same
        // values as the latest account is neither stored nor signalled.
        if (*account == *getLatestLoggedIn()) {
            BV_LOG_DEBUG(getLogger(), "Accounts same, returning.");
            return;
        }
        // An account already stored under the same subscriber identifier is replaced, and it
        // becomes the latest.
        m_accounts[key] = account;
        m_latestKey = key;
        // One forwarding per key: the replaced account (or this one stored again)
        // must not go on raising this container's signal.
        boost::signals2::connection& connection = m_connections[key];
        connection.disconnect();
        // Later changes of this account reach the container's listeners with the account's own
        // flag, true or false.
        connection = account->addChangedListener([this](bool flag) { m_changed(flag); });
        // Storing an account always signals with true, even when only the region differs from the
        // latest.
        m_changed(true);
    }

    AccountPtr getLatestLoggedIn() const
    {
        if (!m_latestKey.empty()) {
            auto found = m_accounts.find(m_latestKey);
            if (found != m_accounts.end()) return found->second;
        }
        // A fresh object on each call, so changes made to it reach no container.
        return boost::make_shared<Account>();
    }

    AccountPtr getAccount(const SubscriberID& subscriberID)
    {
        auto found = m_accounts.find(subscriberID.toString());
        if (found != m_accounts.end()) return found->second;
        // Built on every miss: an unknown identifier gives an account whose only value is that
        // identifier, and the map is left unchanged.
        auto account = boost::make_shared<Account>();
        account->setSubscriberID(subscriberID);
        return account;
    }

    boost::signals2::connection addChangedListener(const ChangedSlot& slot)
    {
        return m_changed.connect(slot, boost::signals2::at_back);
    }

    size_t size() const { return m_accounts.size(); }

    // Exchanges the stored accounts and latest key; signal and forwarding stay.
    void swap(Impl& other)
    {
        m_latestKey.swap(other.m_latestKey);
        m_accounts.swap(other.m_accounts);
        // Signals with true even when both sides hold the same accounts.
        m_changed(true);
    }

    void read(bvIO::ReadState& rs)
    {
        // The stored count bounds the loop. The loop also stops as soon as the context reports an
        // error, leaving the accounts read so far.
        const unsigned int count = rs.context.readUInt();
        m_latestKey = rs.context.readString();
        for (unsigned int i = 0; i < count && rs.context.isOK(); ++i) {
            AccountPtr account = rs.registry.readDirectObject<Account>(rs);
            // Entries are keyed by the identifier read, not by position. Accounts already in the
            // map stay, and a repeated identifier keeps the last one read.
            if (account) m_accounts[account->subscriberID().toString()] = account;
        }
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        // Written in the same order read() expects: count, latest key, then one sub-message per
        // account in the map's ascending key order.
        wi.context.writeUInt(static_cast<unsigned int>(m_accounts.size()));
        wi.context.writeString(m_latestKey);
        for (const auto& entry : m_accounts) {
            wi.context.startSubMessage();
            entry.second->write(wi);
            wi.context.endSubMessage();
        }
    }

private:
    boost::signals2::signal<void(bool)> m_changed;
    std::string m_latestKey;
    std::map<std::string, AccountPtr> m_accounts;
    // One connection per subscriber key, so storing a key again drops the previous forwarding
    // before adding a new one.
    std::map<std::string, boost::signals2::connection> m_connections;
};

AccountsContainer::AccountsContainer() : m_impl(boost::make_shared<Impl<1>>()) {}

AccountsContainer::AccountsContainer(const AccountPtr& account) : m_impl(boost::make_shared<Impl<1>>())
{
    m_impl->setLatestLoggedIn(account);
}

AccountsContainer::AccountsContainer(bvIO::ReadState&) : m_impl(boost::make_shared<Impl<1>>()) {}

AccountsContainer::AccountsContainer(const AccountsContainer& other)
    : m_impl(boost::make_shared<Impl<1>>(*other.m_impl))
{
}

AccountsContainer& AccountsContainer::operator=(AccountsContainer other)
{
    m_impl->swap(*other.m_impl);
    return *this;
}

void AccountsContainer::setLatestLoggedIn(const AccountPtr& account) { m_impl->setLatestLoggedIn(account); }
AccountPtr AccountsContainer::getLatestLoggedIn() const { return m_impl->getLatestLoggedIn(); }
AccountPtr AccountsContainer::getAccount(const SubscriberID& subscriberID) { return m_impl->getAccount(subscriberID); }

boost::signals2::connection AccountsContainer::addChangedListener(const ChangedSlot& slot)
{
    return m_impl->addChangedListener(slot);
}

size_t AccountsContainer::size() const { return m_impl->size(); }
void AccountsContainer::read(bvIO::ReadState& rs) { m_impl->read(rs); }
void AccountsContainer::write(bvIO::BaseWriteInterface& wi) const { m_impl->write(wi); }

}  // namespace VPN
}  // namespace bvACC
