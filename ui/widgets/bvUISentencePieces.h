#pragma once

#include <QString>

namespace bvUI {

// A sentence a catalogue gives as two pieces around a name the program puts in
// ("Please contact our support team at", the address, "for help."). Each
// language ends its sentence as it must: German and Polish go on after the
// name with a comma, Japanese with a particle. A space stands between a piece
// and the name unless the piece is empty or already holds the space, and never
// before the punctuation that a following piece starts with: "at x, um Hilfe",
// not "at x , um Hilfe". `name` may be markup; it is put in as it is.
QString joinAroundName(const QString& lead, const QString& name, const QString& tail);

}  // namespace bvUI
