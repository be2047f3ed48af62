#include "tests/ui/mainwindow/bvUITextFit.h"

#include <algorithm>
#include <climits>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextDocument>
#include <QtMath>

namespace bvUITest {

namespace {

const int kUnbounded = INT_MAX / 4;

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

// A widget's text laid out as the widget lays it out, in its font: rich text as
// a label's document, plain text one paragraph a line.
struct LaidOutText
{
    QSize box;  // the lines' box; its width is the widest unbreakable stretch at least
    QRectF ink;  // the glyphs' ink, in the box's coordinates
    QVector<QRectF> lines;  // each line's text and its height, in the box's coordinates
    QVector<LineInk> lineInks;  // each line's glyphs as drawn, beside `lines`
    QStringList lineTexts;  // each line's characters, beside `lines`
    int undrawable = 0;
    QStringList leftToRight;
};

bool holdsRightToLeftLetters(const QString& text)
{
    for (const QChar c : text) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return true;
    }
    return false;
}

// A line's glyphs drawn as the label draws them, in a mask around their ink.
LineInk drawnInk(const QTextLine& line, const QPointF& position, const QRectF& ink)
{
    const QRect area = ink.toAlignedRect().adjusted(-1, -1, 1, 1);
    LineInk drawn{area.topLeft(), QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied)};
    drawn.mask.fill(Qt::transparent);
    QPainter painter(&drawn.mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.translate(-area.topLeft());
    for (const QGlyphRun& run : line.glyphRuns())
        painter.drawGlyphRun(position, run);
    return drawn;
}

LaidOutText layOut(const QString& text, bool rich, const QFont& font, Qt::Alignment alignment, int wrapWidth)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    if (rich)
        document.setHtml(text);
    else
        document.setPlainText(text);
    if (wrapWidth > 0)
        document.setTextWidth(wrapWidth);
    const QSizeF size = document.documentLayout()->documentSize();
    // Wrapping cannot break a word: its widest line is the width it needs.
    const qreal width = wrapWidth > 0 ? std::max(size.width(), document.idealWidth()) : size.width();

    LaidOutText laidOut;
    laidOut.box = QSize(qCeil(width), qCeil(size.height()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (holdsRightToLeftLetters(block.text()) && block.textDirection() != Qt::RightToLeft)
            laidOut.leftToRight << block.text();
        const QTextLayout* layout = block.layout();
        // The document frees the block's shaping once laid out; its lines shape again.
        for (int line = 0; line < layout->lineCount(); ++line) {
            const QTextLine laidOutLine = layout->lineAt(line);
            QRectF lineInk;
            for (const QGlyphRun& run : laidOutLine.glyphRuns()) {
                const QVector<quint32> glyphs = run.glyphIndexes();
                const QVector<QPointF> positions = run.positions();
                for (int i = 0; i < glyphs.size(); ++i) {
                    // Glyph 0 is the font's box for a character it does not have.
                    if (glyphs[i] == 0)
                        ++laidOut.undrawable;
                    const QRectF glyphInk = run.rawFont().boundingRect(glyphs[i]);
                    if (!glyphInk.isEmpty())
                        lineInk |= glyphInk.translated(positions[i] + layout->position());
                }
            }
            laidOut.ink |= lineInk;
            if (laidOutLine.naturalTextWidth() > 0) {
                laidOut.lines << laidOutLine.naturalTextRect().translated(layout->position());
                laidOut.lineInks << drawnInk(laidOutLine, layout->position(), lineInk);
                // A paragraph's last line ends in a break of its own.
                const bool last = line == layout->lineCount() - 1;
                laidOut.lineTexts << block.text().mid(laidOutLine.textStart(), laidOutLine.textLength()) +
                                         (last ? "\n" : "");
            }
        }
    }
    return laidOut;
}

// Where the box lands in the room and how far its ink runs past the room's
// top and bottom, in whole pixels.
struct Placed
{
    QRectF ink;
    QVector<QRectF> lines;
    QVector<LineInk> lineInks;
    int missingHeight = 0;
};

Placed place(const LaidOutText& text, const QRect& room, Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    const QRect box = QStyle::alignedRect(direction, alignment, text.box, room);
    Placed placed{text.ink.translated(box.topLeft()), {}, {}, 0};
    for (const QRectF& line : text.lines)
        placed.lines << line.translated(box.topLeft());
    for (const LineInk& ink : text.lineInks)
        placed.lineInks << LineInk{ink.at + box.topLeft(), ink.mask};
    if (placed.ink.isEmpty())
        return placed;
    const QRectF roomF(room);
    const qreal above = roomF.top() - placed.ink.top();
    const qreal below = placed.ink.bottom() - roomF.bottom();
    placed.missingHeight = qRound(std::max<qreal>(0, above)) + qRound(std::max<qreal>(0, below));
    return placed;
}

std::optional<TextOverflow> overflowOf(const QString& text, int missingWidth, int missingHeight)
{
    if (missingWidth <= 0 && missingHeight <= 0)
        return std::nullopt;
    return TextOverflow{text, std::max(0, missingWidth), std::max(0, missingHeight)};
}

struct MeasuredLabel
{
    QRect room;
    LaidOutText text;
    Placed placed;
    int missingWidth = 0;
};

MeasuredLabel measureLabel(QLabel* label)
{
    MeasuredLabel measured;
    measured.room = labelTextRect(label);
    const QString text = label->text();
    const bool rich = isRichText(label);
    const int wrapWidth = label->wordWrap() ? measured.room.width() : 0;
    measured.text = layOut(text, rich, label->font(), label->alignment(), wrapWidth);
    int width = measured.text.box.width();
    if (!rich) {
        // Plain text is drawn by the style, measured here as it measures it.
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QFontMetrics metrics(label->font());
        width = metrics.boundingRect(QRect(0, 0, label->wordWrap() ? measured.room.width() : kUnbounded, kUnbounded),
                                     flags, text).width();
        // A run wider than the label runs past it however the lines break.
        if (label->wordWrap()) {
            for (const QString& run : unbreakableRuns(text))
                width = std::max(width, metrics.horizontalAdvance(run));
        }
    }
    measured.missingWidth = width - measured.room.width();
    Qt::Alignment alignment = label->alignment();
    // A label starts rich text that is taller than its room at the room's top.
    if (rich && measured.text.box.height() > measured.room.height())
        alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    measured.placed = place(measured.text, measured.room, label->layoutDirection(), alignment);
    return measured;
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

struct MeasuredButton
{
    LaidOutText text;
    int missingWidth = 0;
    int missingHeight = 0;
};

std::optional<MeasuredButton> measureButton(QAbstractButton* button)
{
    const QString text = button->text();
    const QStyleOptionButton option = buttonOption(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment alignment = Qt::AlignCenter;
    if (qobject_cast<QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (!qobject_cast<QPushButton*>(button)) {
        return std::nullopt;
    }
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
        room.setWidth(room.width() - option.iconSize.width() - 4);
    const QFontMetrics metrics(button->font());
    MeasuredButton measured;
    measured.text = layOut(QString(text).remove(QLatin1Char('&')), false, button->font(), alignment, 0);
    measured.missingWidth = metrics.size(Qt::TextShowMnemonic, text).width() - room.width();
    measured.missingHeight = place(measured.text, room, button->layoutDirection(), alignment).missingHeight;
    return measured;
}

bool showsText(QWidget* widget)
{
    // A style-sheet font reaches the widget when it is polished.
    widget->ensurePolished();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return !label->text().trimmed().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return !button->text().trimmed().isEmpty();
    return false;
}

std::optional<LaidOutText> laidOutText(QWidget* widget)
{
    if (!showsText(widget))
        return std::nullopt;
    if (auto* label = qobject_cast<QLabel*>(widget))
        return measureLabel(label).text;
    if (const auto button = measureButton(static_cast<QAbstractButton*>(widget)))
        return button->text;
    return std::nullopt;
}

}  // namespace

std::optional<TextOverflow> textOverflow(QWidget* widget)
{
    if (!showsText(widget))
        return std::nullopt;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const MeasuredLabel measured = measureLabel(label);
        return overflowOf(label->text(), measured.missingWidth, measured.placed.missingHeight);
    }
    const auto button = measureButton(static_cast<QAbstractButton*>(widget));
    if (!button)
        return std::nullopt;
    return overflowOf(static_cast<QAbstractButton*>(widget)->text(), button->missingWidth, button->missingHeight);
}

std::optional<QRect> textArea(QWidget* widget)
{
    if (!showsText(widget))
        return std::nullopt;
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return qobject_cast<QAbstractButton*>(widget) ? std::optional<QRect>(widget->rect()) : std::nullopt;
    const MeasuredLabel measured = measureLabel(label);
    const QRect area = measured.placed.ink.toAlignedRect() & measured.room;
    if (area.isEmpty())
        return std::nullopt;
    return area;
}

QVector<QRectF> textLines(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !showsText(label))
        return {};
    return measureLabel(label).placed.lines;
}

QVector<LineInk> lineInks(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !showsText(label))
        return {};
    return measureLabel(label).placed.lineInks;
}

QStringList lineTexts(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !showsText(label))
        return {};
    return measureLabel(label).text.lineTexts;
}

namespace {

// A pixel counts as ink from a third of full cover on.
const int kInkCover = 85;

// The first and last inked column of each row of `image`; right < left for a
// row without ink.
struct RowInk
{
    int left = INT_MAX;
    int right = INT_MIN;
};

QVector<RowInk> rowInks(const QImage& image)
{
    QVector<RowInk> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < kInkCover)
                continue;
            rows[y].left = std::min(rows[y].left, x);
            rows[y].right = std::max(rows[y].right, x);
        }
    }
    return rows;
}

// How far ink spanning columns left..right of the widget runs past the sides
// of its room.
InkPastSide pastSides(int line, int left, int right, const QRect& room)
{
    return InkPastSide{line, std::max(0, room.left() - left), std::max(0, right - room.right()), QString()};
}

// Plain text as QLabel has the style draw it: in its room, aligned for the
// text's own direction, wrapped where the label wraps.
QVector<InkPastSide> plainInkPastSides(QLabel* label)
{
    const QRect room = labelTextRect(label);
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Drawn unclipped, to see what the label cuts.
    int flags = int(QStyle::visualAlignment(direction, label->alignment())) | Qt::TextDontClip |
                (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // Room around the label for ink that runs past it.
    const QFontMetrics metrics(label->font());
    const int around = 2 * metrics.height();
    QImage canvas(label->size() + QSize(2 * around, 2 * around), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.setLayoutDirection(label->layoutDirection());
    painter.translate(around, around);
    painter.drawText(room, flags, text);
    painter.end();
    const QRect drawn = metrics.boundingRect(room, flags, text);
    // The style cuts at the room lines that do not all fit in it, else only the
    // label's sides do.
    const QRect cut = room.contains(drawn) ? label->rect() : room;
    const QVector<RowInk> rows = rowInks(canvas);
    QMap<int, InkPastSide> byLine;
    for (int y = 0; y < rows.size(); ++y) {
        if (rows[y].right < rows[y].left)
            continue;
        // A letter's tail may reach into the next line's band: the last line has no next.
        const int spacing = std::max(1, metrics.lineSpacing());
        const int lines = std::max(1, (drawn.height() + spacing / 2) / spacing);
        const int line = std::clamp((y - around - drawn.top()) / spacing, 0, lines - 1);
        const InkPastSide row = pastSides(line, rows[y].left - around, rows[y].right - around, cut);
        if (row.left == 0 && row.right == 0)
            continue;
        InkPastSide& most = byLine.insert(line, byLine.value(line, InkPastSide{line, 0, 0, QString()})).value();
        most.left = std::max(most.left, row.left);
        most.right = std::max(most.right, row.right);
    }
    return byLine.values().toVector();
}

}  // namespace

QVector<InkPastSide> inkPastSides(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !showsText(label))
        return {};
    const QStringList texts = measureLabel(label).text.lineTexts;
    if (!isRichText(label)) {
        QVector<InkPastSide> past = plainInkPastSides(label);
        for (InkPastSide& side : past)
            side.text = texts.value(side.line).trimmed();
        return past;
    }
    QVector<InkPastSide> past;
    const QVector<LineInk> inks = measureLabel(label).placed.lineInks;
    for (int line = 0; line < inks.size(); ++line) {
        int left = INT_MAX, right = INT_MIN;
        for (const RowInk& row : rowInks(inks[line].mask)) {
            left = std::min(left, row.left);
            right = std::max(right, row.right);
        }
        if (right < left)
            continue;
        const InkPastSide side =
            pastSides(line, inks[line].at.x() + left, inks[line].at.x() + right, labelTextRect(label));
        if (side.left > 0 || side.right > 0)
            past << InkPastSide{side.line, side.left, side.right, texts.value(line).trimmed()};
    }
    return past;
}

QRect visibleRect(const QWidget* widget, const QWidget* top)
{
    if (widget == top)
        return widget->rect();
    QRect visible(widget->mapTo(top, QPoint(0, 0)), widget->size());
    for (const QWidget* ancestor = widget->parentWidget(); ancestor != top; ancestor = ancestor->parentWidget())
        visible &= QRect(ancestor->mapTo(top, QPoint(0, 0)), ancestor->size());
    return visible & top->rect();
}

int undrawableGlyphs(QWidget* widget)
{
    const auto text = laidOutText(widget);
    return text ? text->undrawable : 0;
}

QStringList leftToRightParagraphs(QWidget* widget)
{
    const auto text = laidOutText(widget);
    return text ? text->leftToRight : QStringList();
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
