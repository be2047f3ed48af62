#include "ui/widgets/bvUISentencePieces.h"

namespace bvUI {

namespace {

// Marks that close or end what stands before them, and so sit against it: a
// comma or full stop (Latin, Arabic, Japanese), a closing bracket or quote.
// The Spanish opening marks are classed with the closing ones by Unicode; they
// open what follows, so a space stands before them.
bool sitsAgainstWhatPrecedes(QChar first)
{
    if (first == QChar(0x00A1) || first == QChar(0x00BF))
        return false;
    switch (first.category()) {
    case QChar::Punctuation_Other:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return true;
    default:
        return false;
    }
}

bool opensWhatFollows(QChar last)
{
    return last.isSpace() || last.category() == QChar::Punctuation_Open ||
           last.category() == QChar::Punctuation_InitialQuote || last == QChar(0x00A1) || last == QChar(0x00BF);
}

}  // namespace

QString joinAroundName(const QString& lead, const QString& name, const QString& tail)
{
    QString sentence = lead;
    if (!lead.isEmpty() && !opensWhatFollows(lead.back()))
        sentence += QLatin1Char(' ');
    sentence += name;
    if (!tail.isEmpty() && !tail.front().isSpace() && !sitsAgainstWhatPrecedes(tail.front()))
        sentence += QLatin1Char(' ');
    return sentence + tail;
}

}  // namespace bvUI
