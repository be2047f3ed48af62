#pragma once

#include <boost/shared_ptr.hpp>

#include "components/io/bvIOObjectPtr.h"

namespace bvIO {

class Message;

// The id of a null object, and "no id".
const int NullReference = 0;
const int InvalidReference = -1;

// The reference ids of one document. Writing hands out ids 1, 2, 3, ... to the
// objects written as top-level messages; reading records the object read under
// each id, so that a later reference to the id finds it.
class ReferenceMap
{
public:
    ReferenceMap();

    // NullReference for a null object, the object's id, or InvalidReference.
    int findReference(const void* object) const;
    // The next id for an object without one; InvalidReference for a null object
    // and for one that already has an id.
    int newReference(const void* object);
    // Records a read object under a valid id; the map shares its ownership, so a
    // reference to it stays good for as long as the document is read.
    void associateObjectWithReference(int id, const ObjectPtr& object);
    // Records the message that defines a valid id.
    void defineReference(int id, const boost::shared_ptr<Message>& message);

    bool isReferenceDefined(int id) const;
    // The object read under the id, or an empty pointer.
    ObjectPtr getReferenceDefinition(int id) const;

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIO
