#pragma once

#include "components/core/thread/bvCORTypeContainer.h"

namespace bvIO {

class MessageRegistry;
class WriteContext;

// What a type's write() receives: the document's write context, its registry
// (for writing further top-level messages) and the writer's interfaces. Writers
// derive their own interfaces from it and offer them in the container by type.
class BaseWriteInterface
{
public:
    BaseWriteInterface(WriteContext& c, MessageRegistry& r, bvCOR::TypedTypeContainer<BaseWriteInterface>& i)
        : context(c), registry(r), interfaces(i)
    {
    }
    virtual ~BaseWriteInterface() = default;

    WriteContext& context;
    MessageRegistry& registry;
    bvCOR::TypedTypeContainer<BaseWriteInterface>& interfaces;
};

}  // namespace bvIO
