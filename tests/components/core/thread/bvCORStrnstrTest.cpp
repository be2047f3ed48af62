#include <gtest/gtest.h>

#include <string>

#include "components/core/thread/bvCORStrnstr.h"

namespace {

struct Case
{
    const char* haystack;
    const char* needle;
    unsigned long n;
    long expected;  // offset of the match, -1 for none
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.haystack << "\" / \"" << c.needle << "\" n=" << c.n;
}

class Strnstr : public ::testing::TestWithParam<Case>
{
};

TEST_P(Strnstr, FindsOnlyWithinTheBound)
{
    const Case& c = GetParam();
    const char* found = bvCOR::strnstr(c.haystack, c.needle, c.n);
    if (c.expected < 0)
        EXPECT_EQ(nullptr, found);
    else
        EXPECT_EQ(c.haystack + c.expected, found);
}

INSTANTIATE_TEST_SUITE_P(Cases, Strnstr,
                         ::testing::Values(Case{"abcdef", "cd", 4, 2}, Case{"abcdef", "cd", 3, -1},
                                           Case{"abcdef", "", 6, 0}, Case{"abcdef", "", 0, 0},
                                           Case{"abcdef", "abcdef", 6, 0}, Case{"abcdef", "abcdefg", 6, -1},
                                           Case{"abcabc", "bc", 6, 1}, Case{"", "a", 0, -1}));

TEST(StrnstrBuffer, SearchesPastAZeroAndNeverBeyondTheBound)
{
    // A received buffer holding a zero byte, then a line end, then bytes that are
    // not valid data: the search must find the line end but nothing past n.
    const char buffer[] = {'x', '\0', 'y', '\r', '\n', 'Z', 'Z'};
    EXPECT_EQ(buffer + 3, bvCOR::strnstr(buffer, "\r\n", 5));
    EXPECT_EQ(nullptr, bvCOR::strnstr(buffer, "ZZ", 5));

    char writable[] = "key: value";
    char* colon = bvCOR::strnstr(writable, ": ", sizeof writable - 1);
    ASSERT_NE(nullptr, colon);
    EXPECT_EQ(writable + 3, colon);
}

}  // namespace
