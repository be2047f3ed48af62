/*
 * Checks User's value rules: a default user has two empty strings and is invalid, a user is valid
 * only with a non-empty id and password, and assignment and swap always carry both strings
 * together.
 */
#include <gtest/gtest.h>

#include "vpn/bvVPNUser.h"

namespace {

using bvVPN::User;

TEST(UserTest, DefaultUserIsEmptyAndInvalid)
{
    const User u;
    EXPECT_EQ(u.id().toString(), "");
    EXPECT_EQ(u.password().toString(), "");
    EXPECT_FALSE(u.isValid());
}

TEST(UserTest, ValidOnlyWithBothStrings)
{
    EXPECT_TRUE(User(User::UserID("dev-1"), User::Password("pw")).isValid());
    EXPECT_FALSE(User(User::UserID("dev-1"), User::Password("")).isValid());
    EXPECT_FALSE(User(User::UserID(""), User::Password("pw")).isValid());
}

TEST(UserTest, AssignmentAndSwapExchangeBothStrings)
{
    User a(User::UserID("a"), User::Password("pa"));
    User b(User::UserID("b"), User::Password("pb 1"));
    a = b;
    EXPECT_EQ(a.id().toString(), "b");
    EXPECT_EQ(a.password().toString(), "pb 1");

    User c(User::UserID("c"), User::Password("pc"));
    swap(a, c);
    EXPECT_EQ(a.id().toString(), "c");
    EXPECT_EQ(a.password().toString(), "pc");
    // After the swap, c holds what a received from b on assignment.
    EXPECT_EQ(c.id().toString(), "b");
    EXPECT_EQ(c.password().toString(), "pb 1");
}

}  // namespace
