/*
 * Checks the id bookkeeping of bvIO::ReferenceMap. Ids for objects being written are handed out
 * from 1 and found again by address. Ids met while reading are first tied to an object and only
 * count as defined once a message is attached to them.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/io/bvIOMessage.h"
#include "components/io/bvIOReferenceMap.h"

namespace {

// nullptr always finds NullReference but can never get a new id. A second newReference for the
// same address returns InvalidReference and leaves the first id in place.
TEST(ReferenceMap, IdsAreHandedOutOnceFromOne)
{
    bvIO::ReferenceMap map;
    int a = 0, b = 0;
    EXPECT_EQ(bvIO::NullReference, map.findReference(nullptr));
    EXPECT_EQ(bvIO::InvalidReference, map.newReference(nullptr));
    EXPECT_EQ(bvIO::InvalidReference, map.findReference(&a));
    EXPECT_EQ(1, map.newReference(&a));
    EXPECT_EQ(2, map.newReference(&b));
    EXPECT_EQ(bvIO::InvalidReference, map.newReference(&a));  // already has one
    EXPECT_EQ(1, map.findReference(&a));
}

TEST(ReferenceMap, DefinitionsNeedAMessageAndKeepTheirObjects)
{
    bvIO::ReferenceMap map;
    const auto object = boost::make_shared<int>(5);
    map.associateObjectWithReference(3, bvIO::ObjectPtr(object));
    EXPECT_FALSE(map.isReferenceDefined(3));  // an object but no message
    EXPECT_EQ(object.get(), map.getReferenceDefinition(3).get());
    EXPECT_FALSE(map.getReferenceDefinition(4));

    map.defineReference(3, boost::make_shared<bvIO::Message>("m", bvIO::Message::Reader()));
    EXPECT_TRUE(map.isReferenceDefined(3));
    // Tying the object to id 3 is enough for findReference to return that id by address.
    EXPECT_EQ(3, map.findReference(object.get()));

    // Ids 0 and -1 are never recorded.
    map.associateObjectWithReference(bvIO::NullReference, bvIO::ObjectPtr(object));
    map.defineReference(bvIO::InvalidReference, boost::make_shared<bvIO::Message>("m", bvIO::Message::Reader()));
    EXPECT_FALSE(map.getReferenceDefinition(bvIO::NullReference));
    EXPECT_FALSE(map.isReferenceDefined(bvIO::InvalidReference));
}

}  // namespace
