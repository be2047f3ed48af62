#pragma once

// The small text values an account is made of. Each writes itself as a
// sub-message holding its text, so it can travel inside an account or alone
// as a registered message.

#include <string>

namespace bvIO {
struct ReadState;
class BaseWriteInterface;
}  // namespace bvIO

namespace bvACC {

// One text of bytes; valid when not empty. Not polymorphic: a derived value is
// never deleted through an Object pointer.
class Object
{
public:
    explicit Object(const std::string& value) : m_value(value) {}
    Object(const Object&) = default;
    explicit Object(bvIO::ReadState&) {}

    const std::string& toString() const { return m_value; }
    bool isValid() const { return !m_value.empty(); }
    // Compares the texts only, never the dynamic type.
    bool operator==(const Object& other) const { return m_value == other.m_value; }
    bool operator!=(const Object& other) const { return !(*this == other); }
    void swap(Object& other) { m_value.swap(other.m_value); }

    // One bare string.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

protected:
    Object() = default;
    Object& operator=(const Object&) = default;
    // A sub-message holding the one string: the form of every named value.
    void readWrapped(bvIO::ReadState& rs);
    void writeWrapped(bvIO::BaseWriteInterface& wi) const;

private:
    std::string m_value;
};

// The named single-text values: each a sub-message holding the one string.
// They add no field; the type says what the text is.
template <class Derived>
class TextValue : public Object
{
public:
    TextValue() = default;
    explicit TextValue(const std::string& value) : Object(value) {}
    explicit TextValue(bvIO::ReadState& rs) : Object(rs) {}

    void read(bvIO::ReadState& rs) { readWrapped(rs); }
    void write(bvIO::BaseWriteInterface& wi) const { writeWrapped(wi); }
};

template <class Derived>
void swap(TextValue<Derived>& a, TextValue<Derived>& b)
{
    a.swap(b);
}

// Authenticates the account's calls to the web API.
class APIToken : public TextValue<APIToken>
{
public:
    using TextValue::TextValue;
};

// This device's identifier at the service.
class DeviceID : public TextValue<DeviceID>
{
public:
    using TextValue::TextValue;
};

// The device's password.
class Password : public TextValue<Password>
{
public:
    using TextValue::TextValue;
};

// The subscriber's identifier: the key of an account in the accounts container.
class SubscriberID : public TextValue<SubscriberID>
{
public:
    using TextValue::TextValue;
};

// Country code of the region chosen for the account.
class RegionCountryCode : public TextValue<RegionCountryCode>
{
public:
    using TextValue::TextValue;
};

// The device credentials; valid when both parts are.
class Device
{
public:
    Device() = default;
    Device(const DeviceID& id, const Password& password) : m_id(id), m_password(password) {}
    Device(const Device&) = default;
    explicit Device(bvIO::ReadState&) {}
    Device& operator=(const Device&) = default;
    void swap(Device& other)
    {
        m_id.swap(other.m_id);
        m_password.swap(other.m_password);
    }

    const DeviceID& id() const { return m_id; }
    const Password& password() const { return m_password; }
    bool isValid() const { return m_id.isValid() && m_password.isValid(); }
    bool operator==(const Device& other) const { return m_id == other.m_id && m_password == other.m_password; }
    bool operator!=(const Device& other) const { return !(*this == other); }

    // Each part as a direct object: a sub-message around the part's own sub-message.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    DeviceID m_id;
    Password m_password;
};

inline void swap(Device& a, Device& b)
{
    a.swap(b);
}

}  // namespace bvACC
