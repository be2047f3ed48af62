#include "tests/ui/mainwindow/bvUITextFit.h"

#include <algorithm>
#include <climits>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

namespace bvUITest {

namespace {

const int kUnbounded = INT_MAX / 4;

// A line's leading may hang past the widget unseen; a shortfall of more than
// most of a line cuts glyphs off.
std::optional<TextOverflow> overflowOf(const QString& text, QSize needed, QSize room, int lineSpacing)
{
    int missingHeight = std::max(0, needed.height() - room.height());
    if (missingHeight * 10 < lineSpacing * 6)
        missingHeight = 0;
    TextOverflow overflow{text, std::max(0, needed.width() - room.width()), missingHeight};
    if (overflow.missingWidth == 0 && overflow.missingHeight == 0)
        return std::nullopt;
    return overflow;
}

// The rectangle QLabel lays its text out in: the contents less the margin and,
// on the aligned side, the indent.
QRect labelTextRect(const QLabel* label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// The stretches Qt's wrapping cannot split: text between the line-break
// opportunities it uses, so Japanese breaks between characters, not at spaces.
QStringList unbreakableRuns(const QString& text)
{
    QStringList runs;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int start = 0;
    while (finder.toNextBoundary() > 0) {
        const QString run = text.mid(start, finder.position() - start).trimmed();
        if (!run.isEmpty())
            runs << run;
        start = finder.position();
    }
    return runs;
}

bool isRichText(const QLabel* label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Rich text is laid out by a text document in the label's font, as QLabel does.
QSize richTextSize(const QLabel* label, int wrapWidth)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    if (label->wordWrap())
        document.setTextWidth(wrapWidth);
    const QSizeF size = document.documentLayout()->documentSize();
    // Wrapping cannot break a word: its widest line is the width it needs.
    const qreal width = label->wordWrap() ? std::max(size.width(), document.idealWidth()) : size.width();
    return QSize(qCeil(width), qCeil(size.height()));
}

std::optional<TextOverflow> labelOverflow(QLabel* label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QRect room = labelTextRect(label);
    if (isRichText(label))
        return overflowOf(text, richTextSize(label, room.width()), room.size(), QFontMetrics(label->font()).lineSpacing());
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QFontMetrics metrics(label->font());
    const int wrapWidth = label->wordWrap() ? room.width() : kUnbounded;
    QSize needed = metrics.boundingRect(QRect(0, 0, wrapWidth, kUnbounded), flags, text).size();
    if (label->wordWrap()) {
        // A run wider than the label runs past it however the lines break.
        for (const QString& run : unbreakableRuns(text))
            needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(run)));
    }
    return overflowOf(text, needed, room.size(), metrics.lineSpacing());
}

QStyleOptionButton buttonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

std::optional<TextOverflow> buttonOverflow(QAbstractButton* button)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QStyleOptionButton option = buttonOption(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(button))
        return std::nullopt;
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
        room.setWidth(room.width() - option.iconSize.width() - 4);
    const QFontMetrics metrics(button->font());
    return overflowOf(text, metrics.size(Qt::TextShowMnemonic, text), room.size(), metrics.lineSpacing());
}

}  // namespace

std::optional<TextOverflow> textOverflow(QWidget* widget)
{
    // A style-sheet font reaches the widget when it is polished.
    widget->ensurePolished();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return labelOverflow(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return buttonOverflow(button);
    return std::nullopt;
}

QString widgetPath(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString path = widget->metaObject()->className();
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty())
            return parent->objectName() + "/" + path;
    }
    return path;
}

}  // namespace bvUITest
