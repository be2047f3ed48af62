#pragma once

// The versioned records behind bvACC::VPN::Account. The public class holds
// version 1; version 2 adds one text field in an extension, so either version
// reads what the other wrote.

#include <string>

#include <boost/signals2/signal.hpp>

#include "account/bvACCVPNAccount.h"
#include "components/io/bvIOMessageRegistry.h"

namespace bvACC {
namespace VPN {

// What every version of the record holds: the four values and the changed signal.
class AccountRecord
{
public:
    AccountRecord() = default;
    AccountRecord(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                  const RegionCountryCode& regionCountryCode)
        : m_token(token), m_device(device), m_subscriberID(subscriberID), m_regionCountryCode(regionCountryCode)
    {
    }
    // Values only: a copy never takes the listeners along.
    AccountRecord(const AccountRecord& other)
        : m_token(other.m_token),
          m_device(other.m_device),
          m_subscriberID(other.m_subscriberID),
          m_regionCountryCode(other.m_regionCountryCode)
    {
    }
    AccountRecord& operator=(const AccountRecord&) = delete;

    const APIToken& apiToken() const { return m_token; }
    const Device& device() const { return m_device; }
    const SubscriberID& subscriberID() const { return m_subscriberID; }
    const RegionCountryCode& regionCountryCode() const { return m_regionCountryCode; }

    void setAPIToken(const APIToken& token) { replace(m_token, token, true); }
    void setDevice(const Device& device) { replace(m_device, device, true); }
    void setSubscriberID(const SubscriberID& subscriberID) { replace(m_subscriberID, subscriberID, true); }
    void setRegionCountryCode(const RegionCountryCode& code) { replace(m_regionCountryCode, code, false); }

    boost::signals2::connection addChangedListener(const Account::ChangedSlot& slot)
    {
        return m_changed.connect(slot, boost::signals2::at_back);
    }

    // The four shared values; what a later version adds plays no part.
    bool operator==(const AccountRecord& other) const
    {
        return m_token == other.m_token && m_device == other.m_device && m_subscriberID == other.m_subscriberID &&
               m_regionCountryCode == other.m_regionCountryCode;
    }

protected:
    bool sameValues(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                    const RegionCountryCode& regionCountryCode) const
    {
        return m_token == token && m_device == device && m_subscriberID == subscriberID &&
               m_regionCountryCode == regionCountryCode;
    }

    void assignValues(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
                      const RegionCountryCode& regionCountryCode)
    {
        m_token = token;
        m_device = device;
        m_subscriberID = subscriberID;
        m_regionCountryCode = regionCountryCode;
    }

    void swapValues(AccountRecord& other)
    {
        m_token.swap(other.m_token);
        m_device.swap(other.m_device);
        m_subscriberID.swap(other.m_subscriberID);
        m_regionCountryCode.swap(other.m_regionCountryCode);
    }

    void clearToken() { m_token = APIToken(); }
    void changed(bool flag) { m_changed(flag); }

    void readValues(bvIO::ReadState& rs)
    {
        m_token = *rs.registry.readDirectObject<APIToken>(rs);
        m_device = *rs.registry.readDirectObject<Device>(rs);
        m_subscriberID = *rs.registry.readDirectObject<SubscriberID>(rs);
        m_regionCountryCode = *rs.registry.readDirectObject<RegionCountryCode>(rs);
    }

    void writeValues(bvIO::BaseWriteInterface& wi) const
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

template <>
class Account::Impl<1> : public AccountRecord
{
public:
    using AccountRecord::AccountRecord;
    Impl() = default;
    explicit Impl(bvIO::ReadState&) {}

    void set(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
             const RegionCountryCode& regionCountryCode)
    {
        if (sameValues(token, device, subscriberID, regionCountryCode)) return;
        assignValues(token, device, subscriberID, regionCountryCode);
        changed(true);
    }

    void invalidate()
    {
        clearToken();
        changed(true);
    }

    // Exchanges the values unless they are all equal; only this record signals.
    void swap(Impl& other)
    {
        if (*this == other) return;
        swapValues(other);
        changed(true);
    }

    void read(bvIO::ReadState& rs) { readValues(rs); }
    void write(bvIO::BaseWriteInterface& wi) const { writeValues(wi); }
};

template <>
class Account::Impl<2> : public AccountRecord
{
public:
    // What invalidate() leaves in the added field.
    static constexpr const char* kInvalidatedNewField = "This is a AccountV2 field";

    using AccountRecord::AccountRecord;
    Impl() = default;
    explicit Impl(bvIO::ReadState&) {}

    const std::string& newField() const { return m_newField; }
    // Only the added field changed: the flag is false, as for the region.
    void setNewField(const std::string& text)
    {
        if (text == m_newField) return;
        m_newField = text;
        changed(false);
    }

    void set(const APIToken& token, const Device& device, const SubscriberID& subscriberID,
             const RegionCountryCode& regionCountryCode, const std::string& newField)
    {
        if (sameValues(token, device, subscriberID, regionCountryCode) && newField == m_newField) return;
        assignValues(token, device, subscriberID, regionCountryCode);
        m_newField = newField;
        changed(true);
    }

    void invalidate()
    {
        clearToken();
        m_newField = kInvalidatedNewField;
        changed(true);
    }

    // Decided by the four shared values alone: when they are equal nothing moves,
    // the added field included.
    void swap(Impl& other)
    {
        if (*this == other) return;
        swapValues(other);
        m_newField.swap(other.m_newField);
        changed(true);
    }

    // A record written without the extension (version 1) keeps the field as it is.
    void read(bvIO::ReadState& rs)
    {
        readValues(rs);
        rs.context.nextExtension();
        if (rs.context.isValidExtension()) m_newField = rs.context.readString();
    }

    // The extension is closed by whoever ends the enclosing level.
    void write(bvIO::BaseWriteInterface& wi) const
    {
        writeValues(wi);
        wi.context.startExtension();
        wi.context.writeString(m_newField);
    }

private:
    std::string m_newField;
};

}  // namespace VPN
}  // namespace bvACC
