#include "account/bvACCVPNAccount.h"

#include <boost/make_shared.hpp>
#include <boost/signals2/signal.hpp>

#include "components/io/bvIOMessageRegistry.h"

namespace bvACC {
namespace VPN {

template <>
class Account::Impl<1>
{
public:
    Impl() = default;
    Impl(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
         const RegionCountryCode& regionCountryCode)
        : m_token(token), m_device(device), m_subscriberID(subscriberID), m_regionCountryCode(regionCountryCode)
    {
    }
    // Values only: a copy never takes the listeners along.
    Impl(const Impl& other)
        : m_token(other.m_token),
          m_device(other.m_device),
          m_subscriberID(other.m_subscriberID),
          m_regionCountryCode(other.m_regionCountryCode)
    {
    }
    Impl& operator=(const Impl&) = delete;

    const APIToken& apiToken() const { return m_token; }
    const Device& device() const { return m_device; }
    const SubscriberID& subscriberID() const { return m_subscriberID; }
    const RegionCountryCode& regionCountryCode() const { return m_regionCountryCode; }

    void setAPIToken(const APIToken& token) { replace(m_token, token, true); }
    void setDevice(const Device& device) { replace(m_device, device, true); }
    void setSubscriberID(const SubscriberID& subscriberID) { replace(m_subscriberID, subscriberID, true); }
    void setRegionCountryCode(const RegionCountryCode& code) { replace(m_regionCountryCode, code, false); }

    void set(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
             const RegionCountryCode& regionCountryCode)
    {
        if (m_token == token && m_device == device && m_subscriberID == subscriberID &&
            m_regionCountryCode == regionCountryCode)
            return;
        m_token = token;
        m_device = device;
        m_subscriberID = subscriberID;
        m_regionCountryCode = regionCountryCode;
        m_changed(true);
    }

    void invalidate()
    {
        m_token = APIToken();
        m_changed(true);
    }

    boost::signals2::connection addChangedListener(const ChangedSlot& slot)
    {
        return m_changed.connect(slot, boost::signals2::at_back);
    }

    bool operator==(const Impl& other) const
    {
        return m_token == other.m_token && m_device == other.m_device && m_subscriberID == other.m_subscriberID &&
               m_regionCountryCode == other.m_regionCountryCode;
    }

    void swap(Impl& other)
    {
        if (*this == other) return;
        m_token.swap(other.m_token);
        m_device.swap(other.m_device);
        m_subscriberID.swap(other.m_subscriberID);
        m_regionCountryCode.swap(other.m_regionCountryCode);
        m_changed(true);
    }

    void read(bvIO::ReadState& rs)
    {
        m_token = *rs.registry.readDirectObject<APIToken>(rs);
        m_device = *rs.registry.readDirectObject<Device>(rs);
        m_subscriberID = *rs.registry.readDirectObject<SubscriberID>(rs);
        m_regionCountryCode = *rs.registry.readDirectObject<RegionCountryCode>(rs);
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        writeDirect(wi, m_token);
        writeDirect(wi, m_device);
        writeDirect(wi, m_subscriberID);
        writeDirect(wi, m_regionCountryCode);
    }

private:
    template <class T>
    void replace(T& field, const T& value, bool flag)
    {
        if (field == value) return;
        field = value;
        m_changed(flag);
    }

    template <class T>
    static void writeDirect(bvIO::BaseWriteInterface& wi, const T& value)
    {
        wi.context.startSubMessage();
        value.write(wi);
        wi.context.endSubMessage();
    }

    boost::signals2::signal<void(bool)> m_changed;
    APIToken m_token;
    Device m_device;
    SubscriberID m_subscriberID;
    RegionCountryCode m_regionCountryCode;
};

Account::Account() : m_impl(boost::make_shared<Impl<1>>()) {}

Account::Account(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                 const RegionCountryCode& regionCountryCode)
    : m_impl(boost::make_shared<Impl<1>>(token, device, subscriberID, regionCountryCode))
{
}

Account::Account(const Account& other) : m_impl(boost::make_shared<Impl<1>>(*other.m_impl)) {}

Account::Account(bvIO::ReadState&) : m_impl(boost::make_shared<Impl<1>>()) {}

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
