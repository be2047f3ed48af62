#pragma once

#include <istream>
#include <ostream>

#include "components/io/bvIOReader.h"
#include "components/io/bvIOWriter.h"

namespace bvIO {

// Writes one whole document through the writer; the text reaches the stream only
// at the end. False when the stream is not good before the call or the document
// could not be written; a stream that fails while the text is written throws the
// property tree's "write error".
bool write(std::ostream& stream, Writer& writer);

// Reads one whole document through the reader, which receives each object read
// on the registry's sigObjectRead. True when the whole document was read. Never
// throws: a document of any shape, and any exception of a type's read or of a
// receiver, gives false.
bool read(std::istream& stream, Reader& reader);

}  // namespace bvIO
