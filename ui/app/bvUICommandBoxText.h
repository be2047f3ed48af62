#pragma once

#include <QString>

namespace bvUI {

// Put where the command goes in a translated text, as a paragraph of its own:
// no translation holds it, so no sentence is taken for the command.
inline const QString kCommandPlaceholder = QStringLiteral("\u0001command\u0001");

// `word` as one shell word: quoted where the shell would read it otherwise.
QString shellWord(const QString& word);

}  // namespace bvUI
