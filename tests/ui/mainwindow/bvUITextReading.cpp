#include "tests/ui/mainwindow/bvUITextReading.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include "tests/ui/mainwindow/bvUIJapaneseWords.h"
#include "tests/ui/mainwindow/bvUITextFit.h"

namespace bvUITest {

namespace {

// A pixel counts as ink from a third of full cover on.
const int kInkAlpha = 85;

// The first and last inked row of each column of a line's mask, in the widget.
struct Column
{
    int top = 0;
    int bottom = -1;
};

QVector<Column> inkColumns(const LineInk& ink)
{
    QVector<Column> columns(ink.mask.width());
    for (int x = 0; x < ink.mask.width(); ++x) {
        for (int y = 0; y < ink.mask.height(); ++y) {
            if (qAlpha(ink.mask.pixel(x, y)) < kInkAlpha)
                continue;
            if (columns[x].bottom < 0)
                columns[x].top = ink.at.y() + y;
            columns[x].bottom = ink.at.y() + y;
        }
    }
    return columns;
}

}  // namespace

std::optional<int> blankRowsBetweenLines(QWidget* widget)
{
    const QVector<LineInk> inks = lineInks(widget);
    QVector<QVector<Column>> columns;
    for (const LineInk& ink : inks)
        columns << inkColumns(ink);
    // Each line's inked rows and columns, in the widget.
    struct Extent
    {
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    };
    QVector<Extent> extents(inks.size());
    for (int i = 0; i < inks.size(); ++i) {
        for (int x = 0; x < columns[i].size(); ++x) {
            if (columns[i][x].bottom < 0)
                continue;
            Extent& extent = extents[i];
            extent.left = std::min(extent.left, inks[i].at.x() + x);
            extent.right = std::max(extent.right, inks[i].at.x() + x);
            extent.top = std::min(extent.top, columns[i][x].top);
            extent.bottom = std::max(extent.bottom, columns[i][x].bottom);
        }
    }
    std::optional<int> fewest;
    for (int i = 0; i < inks.size(); ++i) {
        for (int j = 0; j < inks.size(); ++j) {
            const Extent& above = extents[i];
            const Extent& below = extents[j];
            // A line below another whose ink spans some of the same columns.
            if (i == j || above.right < above.left || below.right < below.left || inks[j].at.y() <= inks[i].at.y() ||
                below.left > above.right || above.left > below.right)
                continue;
            const int blank = below.top - above.bottom - 1;
            fewest = fewest ? std::min(*fewest, blank) : blank;
        }
    }
    return fewest;
}

QStringList breaksInsidePhrases(QWidget* widget)
{
    QStringList breaks;
    QString paragraph;
    QVector<int> lineEnds;  // where the paragraph's lines break, in it
    const QStringList lines = lineTexts(widget);
    for (int i = 0; i < lines.size(); ++i) {
        const bool ends = lines[i].endsWith('\n') || i + 1 == lines.size();
        paragraph += ends && lines[i].endsWith('\n') ? lines[i].chopped(1) : lines[i];
        if (!ends) {
            lineEnds << paragraph.size();
            continue;
        }
        const QSet<int> inside = placesInsidePhrases(paragraph);
        for (const int end : lineEnds) {
            if (inside.contains(end))
                breaks << QString(paragraph.left(end)).remove(QChar(0x2060)).right(4) + "|" +
                              QString(paragraph.mid(end)).remove(QChar(0x2060)).left(4);
        }
        paragraph.clear();
        lineEnds.clear();
    }
    return breaks;
}

namespace {

// Each line of the label that a break ends, with the line after it, as a
// reader sees them: no marks that hold lines and direction, and a no-break
// space read as a space.
std::vector<std::pair<QString, QString>> brokenLines(QWidget* widget)
{
    const auto seen = [](QString line) {
        line.remove(QRegularExpression("[\\x{200e}\\x{200f}\\x{2060}\\x{2066}-\\x{2069}]"));
        return line.replace(QChar(QChar::Nbsp), ' ').trimmed();
    };
    std::vector<std::pair<QString, QString>> broken;
    const QStringList lines = lineTexts(widget);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].endsWith('\n'))
            broken.emplace_back(seen(lines[i]), seen(lines[i + 1]));
    }
    return broken;
}

}  // namespace

bool splitsName(QWidget* widget, const QString& name)
{
    // A line may end at a space of the name (which the line drops) or after a hyphen.
    std::vector<std::pair<QString, QString>> cuts;
    for (int at = 1; at < name.size(); ++at) {
        if (name[at] == ' ')
            cuts.emplace_back(name.left(at), name.mid(at + 1));
        else if (name[at - 1] == '-')
            cuts.emplace_back(name.left(at), name.mid(at));
    }
    for (const auto& [line, next] : brokenLines(widget)) {
        for (const auto& [head, tail] : cuts) {
            if (line.endsWith(head) && next.startsWith(tail))
                return true;
        }
    }
    return false;
}

bool splitsAmount(QWidget* widget)
{
    static const QRegularExpression amountEnd(R"((?:^|[^\w.,])(?:\d+(?:[.,]\d+)?|XXX)$)",
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression unitStart(
        QString::fromUtf8(R"(^(?:MB|GB|Mo|Go|МБ|ГБ|ميغابايت|غيغابايت|جيجابايت)\b)"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [line, next] : brokenLines(widget)) {
        if (amountEnd.match(line).hasMatch() && unitStart.match(next).hasMatch())
            return true;
    }
    return false;
}

bool breaksInsideShownTag(QWidget* widget)
{
    for (const auto& [line, next] : brokenLines(widget)) {
        if (line.lastIndexOf('<') > line.lastIndexOf('>') && next.contains('>'))
            return true;
    }
    return false;
}

}  // namespace bvUITest
