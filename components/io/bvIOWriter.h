#pragma once

#include "components/io/bvIOBaseWriteInterface.h"

namespace bvIO {

class MessageRegistry;
class WriteContext;

// How one kind of document is written: the types it writes, the interfaces it
// offers them, and the top-level messages it writes.
class Writer
{
public:
    virtual ~Writer() = default;
    virtual void registerMessages(MessageRegistry& registry) = 0;
    virtual void createInterfaces(bvCOR::TypedTypeContainer<BaseWriteInterface>& interfaces,
                                  MessageRegistry& registry, WriteContext& context) = 0;
    virtual void writeMessages(bvCOR::TypedTypeContainer<BaseWriteInterface>& interfaces) = 0;
};

}  // namespace bvIO
