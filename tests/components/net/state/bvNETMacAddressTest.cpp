#include <string>

#include <gtest/gtest.h>

#include "components/net/state/bvNETMacAddress.h"

namespace {

using bvNET::MacAddress;

const MacAddress::Bytes kExample{0x00, 0x1c, 0x42, 0x0a, 0xff, 0x03};

TEST(MacAddress, ZeroAddressIsInvalidAndHasNoText)
{
    const MacAddress zero;
    EXPECT_FALSE(zero.isValid());
    EXPECT_EQ("", zero.toString());
    EXPECT_EQ(MacAddress(), MacAddress(MacAddress::Bytes{}));
}

TEST(MacAddress, TextIsLowerCaseWithColonsInWireOrder)
{
    EXPECT_EQ("00:1c:42:0a:ff:03", MacAddress(kExample).toString());
    EXPECT_EQ("00:00:00:00:00:01", MacAddress(MacAddress::Bytes{0, 0, 0, 0, 0, 1}).toString());
    EXPECT_TRUE(MacAddress(MacAddress::Bytes{0, 0, 0, 0, 0, 1}).isValid());
}

struct ParseCase
{
    const char* text;
    MacAddress::Bytes bytes;  // all zero: the text is refused
};

// Names the case in test listings.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << "\"" << c.text << "\"";
}

class MacAddressParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MacAddressParse, ReadsSixTwoDigitParts)
{
    const MacAddress parsed = MacAddress::fromString(GetParam().text);
    EXPECT_EQ(MacAddress(GetParam().bytes), parsed) << GetParam().text << " gave " << parsed.toString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MacAddressParse,
    ::testing::Values(ParseCase{"00:1c:42:0a:ff:03", kExample}, ParseCase{"00:1C:42:0A:FF:03", kExample},
                      ParseCase{"ff:ff:ff:ff:ff:ff", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
                      // Reading a part stops at the first character that is no hex digit.
                      ParseCase{"0g:1c:42:0a:ff:03", kExample},
                      ParseCase{"g0:1c:42:0a:ff:13", {0x00, 0x1c, 0x42, 0x0a, 0xff, 0x13}},
                      ParseCase{"0:1c:42:0a:ff:03", {}}, ParseCase{"000:1c:42:0a:ff:03", {}},
                      ParseCase{"00:1c:42:0a:ff", {}}, ParseCase{"00:1c:42:0a:ff:03:04", {}},
                      ParseCase{"00::1c:42:0a:ff:03", {}}, ParseCase{":00:1c:42:0a:ff", {}},
                      ParseCase{"00:1c:42:0a:ff:", {}}, ParseCase{"-1:1c:42:0a:ff:03", {}},
                      ParseCase{"001c420aff03", {}}, ParseCase{"", {}}));

TEST(MacAddress, TextRoundTrips)
{
    const MacAddress address(MacAddress::Bytes{0xa0, 0x0b, 0xc1, 0xd2, 0x0e, 0xf3});
    EXPECT_EQ(address, MacAddress::fromString(address.toString()));
}

}  // namespace
