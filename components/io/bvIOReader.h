#pragma once

#include "components/io/bvIOReadState.h"

namespace bvIO {

class MessageRegistry;

// How one kind of document is read: the types it accepts (registered, with a
// slot on the registry's sigObjectRead to receive the objects) and the
// interfaces it offers them.
class Reader
{
public:
    virtual ~Reader() = default;
    virtual void registerMessages(MessageRegistry& registry) = 0;
    virtual void createInterfaces(ReadState& state) = 0;
};

}  // namespace bvIO
