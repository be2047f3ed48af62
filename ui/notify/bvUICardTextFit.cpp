#include "ui/notify/bvUICardTextFit.h"

#include <QLabel>
#include <QWidget>
#include <QStringList>
#include <QTextDocumentFragment>

namespace bvUI {

namespace {

const QChar kEllipsis(0x2026);
const QChar kLeftToRightMark(0x200E);
const QChar kRightToLeftMark(0x200F);

int heightOf(QLabel* label, const QString& text, TextKind kind, ShowCardText show)
{
    show(label, text, kind);
    return label->heightForWidth(label->width());
}

// The text cut after `length` characters, at the last space before that when
// there is one in the second half, ending in an ellipsis. The ellipsis takes no
// direction of its own: at the end of a paragraph it would take the card's, and
// an English text cut in an Arabic card would show it before its first word. A
// mark of the text's own direction after it keeps it at the text's end.
QString cutAt(const QString& characters, int length)
{
    QString kept = characters.left(length);
    const int space = kept.lastIndexOf(QLatin1Char(' '));
    if (space > length / 2)
        kept.truncate(space);
    return kept.trimmed() + kEllipsis + (characters.isRightToLeft() ? kRightToLeftMark : kLeftToRightMark);
}

}  // namespace

CardTextFit showWithinLines(QLabel* label, const QString& text, int maxLines, ShowCardText show)
{
    label->ensurePolished();
    // The bound is the height of that many lines as the label lays them out,
    // in its own type and spacing.
    QStringList lines;
    for (int line = 0; line < maxLines; ++line)
        lines << QStringLiteral("X");
    CardTextFit fit;
    fit.lineHeight = heightOf(label, lines.front(), TextKind::Plain, show);
    const int bound = heightOf(label, lines.join(QLatin1Char('\n')), TextKind::Plain, show);

    const TextKind kind = guessedKind(text);
    fit.height = text.isEmpty() ? 0 : heightOf(label, text, kind, show);
    if (text.isEmpty())
        show(label, text, kind);
    if (fit.height <= bound)
        return fit;

    // Past the bound the text is shown as its characters: the longest start of
    // it that fits.
    fit.shortened = true;
    fit.whole = kind == TextKind::Markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    int fits = 0;
    int fails = fit.whole.size();
    while (fails - fits > 1) {
        const int middle = (fits + fails) / 2;
        if (heightOf(label, cutAt(fit.whole, middle), TextKind::Plain, show) <= bound)
            fits = middle;
        else
            fails = middle;
    }
    fit.height = heightOf(label, cutAt(fit.whole, fits), TextKind::Plain, show);
    return fit;
}

namespace {

QString cardToolTip(const CardTextFit& title, const QString& givenTitle, const CardTextFit& text,
                    const QString& givenText)
{
    if (!title.shortened && !text.shortened)
        return QString();
    const auto characters = [](const CardTextFit& fit, const QString& given) {
        if (fit.shortened)
            return fit.whole;
        return guessedKind(given) == TextKind::Markup ? QTextDocumentFragment::fromHtml(given).toPlainText() : given;
    };
    return characters(title, givenTitle) + QLatin1Char('\n') + characters(text, givenText);
}

}  // namespace

CardTexts showCardTexts(QWidget* form, QLabel* titleLabel, int titleWidth, const QString& title, QLabel* textLabel,
                        int textWidth, const QString& text)
{
    titleLabel->resize(titleWidth, titleLabel->height());
    textLabel->resize(textWidth, textLabel->height());
    const CardTexts shown{showWithinLines(titleLabel, title, kMaxCardTitleLines, setTextWithRoomForMarks),
                          showWithinLines(textLabel, text, kMaxCardTextLines, setTextWithRoomyLines)};
    form->setToolTip(cardToolTip(shown.title, title, shown.text, text));
    return shown;
}

}  // namespace bvUI
