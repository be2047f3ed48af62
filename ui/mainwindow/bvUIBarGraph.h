#pragma once

#include <array>
#include <cstdint>

#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

namespace bvUI {

// The value axis of a graph: a round step and the top it reaches.
struct GraphAxis
{
    double step = 10;
    double top = 10;
};

// About six steps of 1, 10, 100... covering 0 to range; range > 0.
GraphAxis graphAxis(double range);

// A 328 x 175 picture of 30 daily bars, oldest on the left, over the grid. With
// drawBars false only the grid is drawn.
QPixmap barGraph(const std::array<std::int64_t, 30>& values, double max, double top, const QColor& barColour,
                 bool drawBars);

// Writes one end of a graph's scale, the label made as wide as its text.
void setScaleText(QLabel* label, const QString& text);

// The scale's labels lie on the plot, over the oldest bars: their letters are
// drawn with a rim of the page's grey that keeps them readable on a bar, and
// the bars show around them, down to the axis.
void rimScaleLetters(QLabel* label);

}  // namespace bvUI
