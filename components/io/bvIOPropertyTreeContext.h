#pragma once

#include <istream>
#include <ostream>

#include <boost/shared_ptr.hpp>

#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"

namespace bvIO {

// The contexts of the one document format: a property tree written as INFO text
// without indentation. Every message is a node "msg" whose data is the message
// name, holding its reference id and one node "sub" with the object's fields;
// sub-messages are nodes "sub", extensions nodes "ext", and each value is a node
// with an empty key whose data is the value's text. Only the order of the nodes
// says which field a value belongs to.
boost::shared_ptr<WriteContext> allocPropertyTreeWriteContext(std::ostream& stream);
boost::shared_ptr<ReadContext> allocPropertyTreeReadContext(std::istream& stream);

}  // namespace bvIO
