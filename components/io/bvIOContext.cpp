/*
 * Answers reference queries through the document's reference map. With no map set, no id is
 * defined and lookups give an empty pointer.
 */
#include "components/io/bvIOContext.h"

#include "components/io/bvIOReferenceMap.h"

namespace bvIO {

Context::~Context() = default;

bool Context::isReferenceDefined(int id) const
{
    return m_referenceMap && m_referenceMap->isReferenceDefined(id);
}

ObjectPtr Context::getReferenceDefinition(int id) const
{
    return m_referenceMap ? m_referenceMap->getReferenceDefinition(id) : ObjectPtr();
}

}  // namespace bvIO
