#pragma once

#include <QString>

namespace bvUI {

// A name the service gives (a region's), ready to stand in a translated rich
// text: its characters shown as they are, never read as markup; its letters in
// their own direction, so that a name that starts with a mark ("<i>…") keeps it
// at its start inside an Arabic sentence; and no line breaking inside a word of
// it, such as after the slash of "</i>". Lines still break at its spaces.
QString serviceNameForRichText(const QString& name);

}  // namespace bvUI
