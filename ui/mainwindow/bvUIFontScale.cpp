#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/mainwindow/bvUIMarkRoom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <climits>
#include <cmath>

namespace bvUI {

namespace {

QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// The width of the label's one-line text as its style lays it out with room to spare.
int drawnWidth(const QLabel* label)
{
    const int unbounded = INT_MAX / 4;
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, unbounded, unbounded), int(label->alignment()), label->text())
        .width();
}

}  // namespace

float fontScaleToFit(const QWidget* widget)
{
    if (!widget)
        return 1.0f;
    // A style-sheet font only reaches the widget when it is polished.
    widget->ensurePolished();
    const QFont font = widget->font();
    const QFontMetrics metrics(font);
    const QSize text = metrics.size(0, shownText(widget));
    if (text.width() <= 0 || text.height() <= 0)
        return 1.0f;
    const float widthScale = float(widget->width()) / float(text.width());
    const float heightScale = float(widget->height()) / float(text.height());
    return std::min(1.0f, std::min(widthScale, heightScale));
}

void applyFontScale(QWidget* widget, float factor)
{
    if (!widget)
        return;
    widget->ensurePolished();
    const int pixels = widget->font().pixelSize();
    const int scaled = int(std::floor(float(pixels) * factor));
    if (pixels == -1 || scaled == pixels || scaled <= 0)
        return;
    QString sheet = widget->styleSheet();
    sheet.replace(QString::number(pixels) + QLatin1String("px"), QString::number(scaled) + QLatin1String("px"));
    widget->setStyleSheet(sheet);
}

}  // namespace bvUI

namespace bvUI {

bool fitTitleAboveFloor(QLabel* label, int floorPixels)
{
    if (!label)
        return false;
    label->setWordWrap(false);
    label->ensurePolished();
    const int pixels = label->font().pixelSize();
    // Only the width decides: a line taller than the label makes it grow instead.
    const int textWidth = QFontMetrics(label->font()).size(0, label->text()).width();
    const float scale = textWidth > 0 ? std::min(1.0f, float(label->width()) / float(textWidth)) : 1.0f;
    if (pixels <= 0 || float(pixels) * scale >= float(floorPixels)) {
        applyFontScale(label, scale);
        label->ensurePolished();
        // A text's width does not scale exactly with its size: a pixel smaller
        // while it still runs past the label, and at the floor it wraps.
        for (int size = label->font().pixelSize(); size > floorPixels && drawnWidth(label) > label->width(); --size) {
            applyFontScale(label, (float(size) - 0.5f) / float(size));
            label->ensurePolished();
        }
        if (pixels <= 0 || drawnWidth(label) <= label->width()) {
            const int lineHeight = QFontMetrics(label->font()).height();
            if (lineHeight > label->height())
                label->resize(label->width(), lineHeight);
            makeRoomForMarksFrom(label, label->geometry());
            return false;
        }
    }
    applyFontScale(label, float(floorPixels) / float(label->font().pixelSize()));
    label->ensurePolished();
    label->setWordWrap(true);
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        label->resize(label->width(), needed);
    makeRoomForMarksFrom(label, label->geometry());
    return true;
}

}  // namespace bvUI
