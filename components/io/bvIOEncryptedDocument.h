#pragma once

// Documents stored under a pass phrase: the AES-256-CBC encryption of the
// document's property-tree text, with nothing around it (see bvIOAes.h for how
// the key is made). An empty pass phrase means plain text.

#include <istream>
#include <ostream>
#include <string>

#include "components/io/bvIOAes.h"

namespace bvIO {

class Reader;
class Writer;

// Writes the whole document encrypted; nothing reaches the stream when the
// document cannot be produced or encrypted.
bool write(std::ostream& os, Writer& writer, const std::string& passPhrase,
           const KeyWrapping& wrapping = KeyWrapping());

// Reads a whole encrypted document. False for an empty input, for input that
// this pass phrase and wrapping did not encrypt (the padding is checked) and for
// a document that does not read.
bool read(std::istream& is, Reader& reader, const std::string& passPhrase,
          const KeyWrapping& wrapping = KeyWrapping());

}  // namespace bvIO
