#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUILetterRoom.h"

#include <QLabel>
#include <QTextDocument>
#include <QVariant>

namespace bvUI {

namespace {

// The markup last set by setTextWithRoomyLines, to tell it from a text set since,
// and the text it was made of.
const char* const kRoomyMarkup = "bvRoomyLinesMarkup";
const char* const kGivenText = "bvRoomyLinesText";

QString roomyMarkup(const QString& text, TextKind kind, Qt::LayoutDirection direction)
{
    // A block's line height is not inherited: the rule reaches every block of the
    // markup, and the division the text outside any block.
    if (kind == TextKind::Markup)
        return QStringLiteral("<style>* { line-height:%1%; }</style><div>").arg(kRoomyLineHeight) + text +
               QStringLiteral("</div>");
    // A plain label draws its text in its own direction, keeping every space and
    // breaking lines at its line feeds.
    return QStringLiteral("<div dir=\"%1\" style=\"line-height:%2%; white-space:pre-wrap\">")
               .arg(QLatin1String(direction == Qt::RightToLeft ? "rtl" : "ltr"))
               .arg(kRoomyLineHeight) +
           text.toHtmlEscaped() + QStringLiteral("</div>");
}

// Whether the label still shows the markup setTextWithRoomyLines gave it.
bool showsRoomyMarkup(const QLabel* label)
{
    const QVariant spaced = label->property(kRoomyMarkup);
    return spaced.isValid() && spaced.toString() == label->text();
}

}  // namespace

TextKind guessedKind(const QString& text)
{
    return Qt::mightBeRichText(text) ? TextKind::Markup : TextKind::Plain;
}

void setTextWithRoomyLines(QLabel* label, const QString& text, TextKind kind)
{
    if (text.isEmpty()) {
        label->setProperty(kRoomyMarkup, QVariant());
        label->clear();
        return;
    }
    const QString markup = roomyMarkup(text, kind, label->layoutDirection());
    label->setTextFormat(Qt::RichText);
    label->setText(markup);
    label->setProperty(kRoomyMarkup, markup);
    label->setProperty(kGivenText, text);
}

QString givenText(const QLabel* label)
{
    const QString shown = textBeforeLetterRoom(label);
    const QVariant spaced = label->property(kRoomyMarkup);
    if (spaced.isValid() && spaced.toString() == shown)
        return label->property(kGivenText).toString();
    return shown;
}

void setTextWithRoomForMarks(QLabel* label, const QString& text, TextKind kind)
{
    if (label->isRightToLeft()) {
        setTextWithRoomyLines(label, text, kind);
        return;
    }
    label->setProperty(kRoomyMarkup, QVariant());
    label->setTextFormat(kind == TextKind::Markup ? Qt::RichText : Qt::PlainText);
    label->setText(text);
}

void giveFormTextRoomForMarks(QLabel* label)
{
    if (showsRoomyMarkup(label))
        return;
    setTextWithRoomForMarks(label, label->text(), TextKind::Plain);
}

}  // namespace bvUI
