/*
 * Tests for bvUP::Version: texts of dot-separated integers compare part by part, a version sorts
 * below any longer one it is a prefix of, and a leading '+' is accepted. Any text that does not
 * parse becomes the empty version, equal to a default-constructed one and below "0".
 */
#include <string>

#include <gtest/gtest.h>

#include "components/update_framework/bvUPVersion.h"

namespace {

using bvUP::Version;

TEST(UpdateVersion, OrdersPartByPartWithPrefixesFirst)
{
    // Each row is strictly lower than the next.
    const char* const ascending[] = {"", "-1", "0", "1.2", "3.9", "3.9.0", "3.9.1", "3.9.665", "3.10", "4", "2147483647"};
    // The row count is sizeof ascending / sizeof *ascending, which is 11, so the loop checks the
    // 10 neighbouring pairs, from "" against "-1" up to "4" against "2147483647".
    for (size_t i = 0; i + 1 < sizeof ascending / sizeof *ascending; ++i) {
        SCOPED_TRACE(std::string(ascending[i]) + " < " + ascending[i + 1]);
        const Version lower(ascending[i]);
        const Version higher(ascending[i + 1]);
        EXPECT_LT(lower, higher);
        EXPECT_GT(higher, lower);
        EXPECT_FALSE(lower >= higher);
        EXPECT_NE(lower, higher);
        // The right side is the raw text, not a Version, so the comparison also has to accept a
        // std::string there.
        EXPECT_TRUE(higher >= std::string(ascending[i]));
    }
    EXPECT_EQ(Version("3.9.665"), Version("+3.9.665"));
    EXPECT_EQ((std::vector<std::int32_t>{3, 9, 665}), Version("3.9.665").parts());
}

TEST(UpdateVersion, TextsThatDoNotParseAreTheLowestVersion)
{
    // "2147483648" is one past the largest int32, so it must fail rather than wrap. A lone "-" and
    // any leading or trailing space also fail, as does an empty part such as in "1..2".
    const char* const invalid[] = {"3.9.665b", "3.9.", "1..2", "4.0.beta", ".1", " 3.9", "3.9 ", "2147483648", "a", "-"};
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        const Version version(text);
        EXPECT_TRUE(version.isEmpty());
        EXPECT_EQ(Version(), version);
        EXPECT_LT(version, Version("0"));
        EXPECT_GE(version, Version(""));
    }
}

}  // namespace
