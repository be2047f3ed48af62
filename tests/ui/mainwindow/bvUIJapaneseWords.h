#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace bvUITest {

// Japanese reads in phrases: a content word with the particles, endings and
// suffixes that follow it, a compound noun whole, a prefix with its word, a
// number with its counter, a name quoted in 「」. MeCab (the IPA dictionary) finds the words, grouped
// as scripts/join-japanese-phrases.py groups them to join a catalogue's words.

// The places inside a phrase of `text` (place i lies between text[i - 1] and
// text[i]), word joiners (U+2060) in it counted as characters but never read.
QSet<int> placesInsidePhrases(const QString& text);

// The places inside a phrase where Qt may break a line of `text` (one
// paragraph as Qt lays it out), each as "<before>|<after>".
QStringList breakableInsidePhrases(const QString& text);

}  // namespace bvUITest
