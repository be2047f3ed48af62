/*
 * Checks the account value types. A default-constructed value is invalid, while any non-empty
 * text, even a single space, is valid. A Device needs both an ID and a password. Equality compares
 * texts exactly and case-sensitively, also across types through the Object base. Self-assignment
 * and swap keep or exchange the texts. A VPN::Account is valid with a token, a valid device and a
 * subscriber, whatever its region.
 */
#include <gtest/gtest.h>

#include "account/bvACCTypes.h"
#include "account/bvACCVPNAccount.h"

using namespace bvACC;

TEST(AccountTypes, ValidityAndExactEquality)
{
    EXPECT_FALSE(APIToken().isValid());
    EXPECT_FALSE(DeviceID().isValid());
    EXPECT_FALSE(Password().isValid());
    EXPECT_FALSE(SubscriberID().isValid());
    EXPECT_FALSE(RegionCountryCode().isValid());
    // A space counts as content, so the value is not trimmed before the validity check.
    EXPECT_TRUE(APIToken(" ").isValid());
    EXPECT_TRUE(RegionCountryCode(" ").isValid());

    EXPECT_FALSE(Device(DeviceID("d"), Password()).isValid());
    EXPECT_FALSE(Device(DeviceID(), Password("p")).isValid());
    EXPECT_TRUE(Device(DeviceID("d"), Password("p")).isValid());

    EXPECT_FALSE(SubscriberID("abc") == SubscriberID("ABC"));
    EXPECT_FALSE(SubscriberID("abc") == SubscriberID("abc "));
    EXPECT_TRUE(SubscriberID("abc") == SubscriberID("abc"));
    // Only the texts count, not what they stand for.
    EXPECT_TRUE(static_cast<const Object&>(DeviceID("x")) == static_cast<const Object&>(Password("x")));
    // Devices differ as soon as one part differs, here only the password.
    EXPECT_FALSE(Device(DeviceID("d"), Password("p")) == Device(DeviceID("d"), Password("q")));

    APIToken token("t");
    const APIToken& same = token;
    // Assigning a value to itself must leave its text intact.
    token = same;
    EXPECT_EQ("t", token.toString());
    APIToken other("u");
    swap(token, other);
    EXPECT_EQ("u", token.toString());
    EXPECT_EQ("t", other.toString());
}

TEST(AccountTypes, AccountValidityNeedsTokenDeviceAndSubscriber)
{
    const Device device(DeviceID("d"), Password("p"));
    // An empty region still gives a valid account; only the other three values are required.
    EXPECT_TRUE(VPN::Account(APIToken("t"), device, SubscriberID("s"), RegionCountryCode()).isValid());
    EXPECT_FALSE(VPN::Account(APIToken(), device, SubscriberID("s"), RegionCountryCode("US")).isValid());
    EXPECT_FALSE(VPN::Account(APIToken("t"), Device(DeviceID("d"), Password()), SubscriberID("s"),
                              RegionCountryCode("US"))
                     .isValid());
    EXPECT_FALSE(VPN::Account(APIToken("t"), device, SubscriberID(), RegionCountryCode("US")).isValid());
}
