/*
 * Checks that bvCOR::TypeInfo gives equal and consistently ordered values for std::type_info
 * objects, and that TypeContainer and TypedTypeContainer find an entry only by the exact type it
 * was added under, return the first match for that type, and find nothing once cleared.
 */
#include <gtest/gtest.h>

#include "components/core/thread/bvCORTypeContainer.h"
#include "components/core/thread/bvCORTypeInfo.h"

namespace {

// Base is polymorphic so that A and B share one base; C shares none, so a lookup for C can only
// miss.
struct Base
{
    virtual ~Base() = default;
};
struct A : Base
{
    int id = 0;
};
struct B : Base
{
};
struct C
{
};

TEST(TypeInfo, SameTypeIsEqualAndDifferentTypesAreStrictlyOrdered)
{
    const bvCOR::TypeInfo a1(typeid(A)), a2(typeid(A)), b(typeid(B));
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 != a2);
    EXPECT_EQ(0, a1.compare(a2));
    EXPECT_FALSE(a1 < a2);
    EXPECT_EQ(&typeid(A), &a1.get());

    EXPECT_TRUE(a1 != b);
    // Two different types are ordered one way, never both, and compare's sign matches operator<.
    EXPECT_NE((a1 < b), (b < a1));
    EXPECT_EQ(a1 < b ? -1 : 1, a1.compare(b));
    EXPECT_EQ(-a1.compare(b), b.compare(a1));
}

TEST(TypeContainer, LookupIsByExactTypeAndGivesTheFirstEntry)
{
    A first, second;
    B b;
    bvCOR::TypeContainer container;
    container.addInterface(&first);
    container.addInterface(&b);
    container.addInterface(&second);

    EXPECT_EQ(&first, container.getInterface<A>());
    EXPECT_EQ(&b, container.getInterface<B>());
    EXPECT_EQ(nullptr, container.getInterface<C>());
    EXPECT_EQ(nullptr, container.getInterface<Base>()) << "a base type must not find a derived entry";

    container.clearInterfaces();
    EXPECT_EQ(nullptr, container.getInterface<A>());
    EXPECT_EQ(nullptr, container.getInterface<B>());
}

TEST(TypeContainer, AnEntryAddedAsItsBaseIsFoundOnlyByTheBase)
{
    A a;
    bvCOR::TypedTypeContainer<Base> container;
    container.addInterface<Base>(&a);
    EXPECT_EQ(static_cast<Base*>(&a), container.getInterface<Base>());
    EXPECT_EQ(nullptr, container.getInterface<A>());
}

}  // namespace
