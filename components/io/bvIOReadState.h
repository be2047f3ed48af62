#pragma once

#include "components/core/thread/bvCORTypeContainer.h"

namespace bvIO {

class MessageRegistry;
class ReadContext;

// The base of the objects a reader offers to the types it reads, by type.
class BaseReadInterface
{
public:
    virtual ~BaseReadInterface() = default;
};

// What a type's reading constructor and read() receive: the document's read
// context, its registry (for direct objects) and the reader's interfaces.
struct ReadState
{
    ReadState(ReadContext& c, MessageRegistry& r, bvCOR::TypedTypeContainer<BaseReadInterface>& i)
        : context(c), registry(r), interfaces(i)
    {
    }

    ReadContext& context;
    MessageRegistry& registry;
    bvCOR::TypedTypeContainer<BaseReadInterface>& interfaces;
};

}  // namespace bvIO
