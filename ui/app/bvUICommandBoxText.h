#pragma once

#include <QString>
#include <QStringList>

namespace bvUI {

// Put where the command goes in a translated text, as a paragraph of its own:
// no translation holds it, so no sentence is taken for the command.
inline const QString kCommandPlaceholder = QStringLiteral("\u0001command\u0001");

// The text of a box that hands a person a command to run in a terminal. Its
// paragraphs (parted by blank lines) wrap as usual; the paragraph that is just
// `placeholder` shows `commandLines` instead, left to right in every language,
// each line whole: a line never breaks inside a path or an option, so what is
// selected and pasted is the command as it must be typed. Rich text, meant for
// a label whose text can be selected.
QString commandBoxText(const QString& text, const QString& placeholder, const QStringList& commandLines);

// `word` as one shell word: quoted where the shell would read it otherwise.
QString shellWord(const QString& word);

}  // namespace bvUI
