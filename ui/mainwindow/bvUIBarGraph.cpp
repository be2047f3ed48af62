/*
 * Draws a usage chart as a fixed 328 by 175 pixmap of 30 bars over a grid, and styles the labels
 * of its scale. graphAxis picks a round step and top from the data's range, and the caller hands
 * that top to barGraph, which maps it to the full height. setScaleText widens a scale label to its
 * text plus the rim's room on both sides. rimScaleLetters installs a paint filter, owned by the
 * label, that draws that text with a grey rim.
 */
#include "ui/mainwindow/bvUIBarGraph.h"

#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "ui/widgets/bvUIRightToLeft.h"

namespace bvUI {

namespace {

const int kWidth = 328;
const int kHeight = 175;
const int kBarPitch = 11;
const int kBarWidth = 8;
const QColor kGridColour(201, 201, 201);
// The page's own grey, as a rim around the scale's letters.
const QColor kHaloColour(244, 244, 244);
const qreal kHaloWidth = 3;
// Room for the rim beside the first and last letter.
const int kHaloRoom = 2;

// Paints a scale label's text itself: its letters rimmed in the page's grey.
class ScaleHalo : public QObject
{
public:
    using QObject::QObject;

protected:
    // This replaces the label's own painting: returning true for Paint stops QLabel from drawing
    // the text again, and other events pass on. Alignment is ignored: the text starts kHaloRoom
    // pixels in and is centred vertically.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const qreal baseline = room.top() + (room.height() - metrics.height()) / 2.0 + metrics.ascent();
        QPainterPath letters;
        letters.addText(room.left() + kHaloRoom, baseline, label->font(), label->text());
        QPainter painter(label);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rim is stroked first and the letters are filled over it, so the 3-pixel pen shows
        // only as 1.5 pixels outside each letter's outline.
        painter.strokePath(letters, QPen(kHaloColour, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(letters, label->palette().color(QPalette::WindowText));
        return true;
    }
};

}  // namespace

// range must be above zero. For example, range 45 gives third 7.5, exponent 1, step 10 and top 50.
// Range 3 gives exponent 0, step 1 and top 3. Range 0.3 gives exponent -1, which keeps power at
// 10, so step and top are both 10.
GraphAxis graphAxis(double range)
{
    const double third = range / 6;
    const int exponent = static_cast<int>(std::ceil(std::log10(third)));
    double power = 10;
    if (exponent == 0)
        power = 1;
    else if (exponent > 0)
        power = std::pow(10.0, exponent);
    GraphAxis axis;
    axis.step = std::ceil(third / power) * power;
    axis.top = std::ceil(range / axis.step) * axis.step;
    return axis;
}

QPixmap barGraph(const std::array<std::int64_t, 30>& values, double max, double top, const QColor& barColour,
                 bool drawBars)
{
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(QColor("transparent"));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(QPen(QBrush(kGridColour), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(QColor("transparent"), Qt::SolidPattern));
    // Only the rectangle's top edge, which is the bottom row, lies inside the pixmap, so this
    // draws the dashed base line.
    painter.drawRect(0, kHeight - 1, kWidth, 5);
    painter.setBrush(QBrush(barColour, Qt::SolidPattern));
    for (int y = 0; y < kHeight - 1; y += 35)
        painter.drawLine(0, y, kWidth, y);
    painter.setPen(QPen(QBrush(kGridColour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int x : {0, 54, 109, 163, 218, 272, 327})
        painter.drawLine(x, 0, x, kHeight);

    // Returning early also keeps max and top out of the divisions below.
    if (!drawBars || max <= 0 || top <= 0)
        return pixmap;
    const double scale = kHeight / top;
    for (int i = static_cast<int>(values.size()) - 1; i >= 0; --i) {
        const double value = static_cast<double>(values[static_cast<size_t>(i)]);
        // For example, top 50 gives scale 3.5, so a value of 20 is 70 rows high. Its rect starts
        // at row 104 and, with the extra row, reaches row 174. A value too small for one row is
        // skipped.
        const int height = static_cast<int>(((value / max) * max) * scale);
        if (height <= 0)
            continue;
        // The bar stands on the bottom row and rises height rows above it.
        painter.fillRect(QRect(kBarPitch * i, kHeight - 1 - height, kBarWidth, height + 1), barColour);
    }
    return pixmap;
}

void setScaleText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->ensurePolished();
    QRect place = logicalGeometry(label);
    place.setWidth(label->sizeHint().width() + 2 * kHaloRoom);
    setLogicalGeometry(label, place);
}

void rimScaleLetters(QLabel* label)
{
    label->installEventFilter(new ScaleHalo(label));
}

}  // namespace bvUI
