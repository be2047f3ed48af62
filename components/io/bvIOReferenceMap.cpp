/*
 * Keeps a document's reference ids in one shared Impl with two ordered maps: object address to id,
 * and id to the object read plus the message that defines it. Writing hands out ids with
 * newReference and marks definitions with defineReference. Reading records objects with
 * associateObjectWithReference and finds them again with getReferenceDefinition. Copies of a
 * ReferenceMap share the Impl, so ids given out through any copy continue one sequence.
 */
#include "components/io/bvIOReferenceMap.h"

#include <map>

#include <boost/make_shared.hpp>

namespace bvIO {

class ReferenceMap::Impl
{
public:
    struct ReferenceInfo
    {
        ObjectPtr object;
        boost::shared_ptr<Message> message;
    };

    // Both 0 and -1 are reserved, so neither can be given an object or a message.
    static bool isValidReference(int id) { return id != NullReference && id != InvalidReference; }

    int findReference(const void* object) const
    {
        // A null object maps to 0 without a lookup.
        if (!object) return NullReference;
        const auto it = m_idsByObject.find(object);
        return it == m_idsByObject.end() ? InvalidReference : it->second;
    }

    int newReference(const void* object)
    {
        if (!object || m_idsByObject.count(object)) return InvalidReference;
        // Pre-increment from 0 makes the first id 1, never NullReference; three new objects get 1,
        // 2 and 3.
        const int id = ++m_lastID;
        m_idsByObject[object] = id;
        // Creates an empty entry, so the id exists before any message or object is recorded under
        // it.
        m_references[id];
        return id;
    }

    void associateObjectWithReference(int id, const ObjectPtr& object)
    {
        if (!isValidReference(id) || !object) return;
        m_references[id].object = object;
        // Also maps the read object's address back to its id, so findReference on that object
        // returns the id it was read under.
        m_idsByObject[object.get()] = id;
    }

    void defineReference(int id, const boost::shared_ptr<Message>& message)
    {
        if (!isValidReference(id) || !message) return;
        m_references[id].message = message;
    }

    bool isReferenceDefined(int id) const
    {
        const auto it = m_references.find(id);
        // An id counts as defined only once a message is recorded; an entry from newReference or
        // associateObjectWithReference alone does not count.
        return it != m_references.end() && it->second.message;
    }

    ObjectPtr getReferenceDefinition(int id) const
    {
        const auto it = m_references.find(id);
        // An unknown id and a known id without an object both give an empty pointer.
        return it == m_references.end() ? ObjectPtr() : it->second.object;
    }

private:
    // The last id handed out; 0 before the first.
    int m_lastID = 0;
    // Ordered maps: a document holds few top-level messages, and a hashed map
    // allocates its bucket array for the first one.
    std::map<const void*, int> m_idsByObject;
    std::map<int, ReferenceInfo> m_references;
};

ReferenceMap::ReferenceMap() : m_impl(boost::make_shared<Impl>()) {}

int ReferenceMap::findReference(const void* object) const { return m_impl->findReference(object); }
int ReferenceMap::newReference(const void* object) { return m_impl->newReference(object); }

void ReferenceMap::associateObjectWithReference(int id, const ObjectPtr& object)
{
    m_impl->associateObjectWithReference(id, object);
}

void ReferenceMap::defineReference(int id, const boost::shared_ptr<Message>& message)
{
    m_impl->defineReference(id, message);
}

bool ReferenceMap::isReferenceDefined(int id) const { return m_impl->isReferenceDefined(id); }
ObjectPtr ReferenceMap::getReferenceDefinition(int id) const { return m_impl->getReferenceDefinition(id); }

}  // namespace bvIO
