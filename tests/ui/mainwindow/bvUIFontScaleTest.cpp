// Shrinking a fixed-size widget's pixel font until its translated text fits.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/mainwindow/bvUIFontScale.h"

namespace {

const char* const kButtonSheet = "QPushButton { font-family: \"Open Sans\"; font-size: 16px; border-radius: 16px; }";

// A text of the given font whose width is a multiple of five pixels, so that a
// button four fifths as wide asks for exactly 0.8.
QString textWithWidthDivisibleByFive(const QFont& font)
{
    const QFontMetrics metrics(font);
    QString text = QStringLiteral("Send download link");
    while (metrics.size(0, text).width() % 5 != 0)
        text += QLatin1Char('i');
    return text;
}

TEST(FontScale, ButtonTooNarrowForItsTextGivesTheWidthRatio)
{
    QPushButton button;
    button.setStyleSheet(kButtonSheet);
    button.ensurePolished();
    ASSERT_EQ(16, button.font().pixelSize());
    const QString text = textWithWidthDivisibleByFive(button.font());
    const QSize textSize = QFontMetrics(button.font()).size(0, text);
    button.setText(text);
    button.setFixedSize(textSize.width() * 4 / 5, textSize.height() * 2);

    EXPECT_FLOAT_EQ(0.8f, bvUI::fontScaleToFit(&button)) << text.toStdString();
}

TEST(FontScale, TextThatFitsOrAShortHeightGivesTheSmallerRatio)
{
    QLabel label;
    label.setStyleSheet("QLabel { font-family: \"Open Sans\"; font-size: 16px; }");
    label.setText("Fits");
    const QSize textSize = QFontMetrics([&] { label.ensurePolished(); return label.font(); }()).size(0, "Fits");

    label.setFixedSize(textSize.width() * 3, textSize.height() * 3);
    EXPECT_FLOAT_EQ(1.0f, bvUI::fontScaleToFit(&label));

    label.setFixedSize(textSize.width() * 3, textSize.height() / 2);
    EXPECT_FLOAT_EQ(float(textSize.height() / 2) / float(textSize.height()), bvUI::fontScaleToFit(&label));
}

TEST(FontScale, ApplyRewritesEveryOccurrenceOfThePixelSize)
{
    struct Row
    {
        const char* sheet;
        float factor;
        const char* expected;
    };
    const Row rows[] = {
        // 16 x 0.8 = 12.8, floored; a radius of the same size shrinks with it.
        {kButtonSheet, 0.8f, "QPushButton { font-family: \"Open Sans\"; font-size: 12px; border-radius: 12px; }"},
        // A longer number ending in the old size is rewritten too.
        {"QPushButton { font-size: 16px; width: 116px; }", 0.8f, "QPushButton { font-size: 12px; width: 112px; }"},
        {"QPushButton { font-size: 16px; }", 1.0f, "QPushButton { font-size: 16px; }"},
        // One pixel halved would vanish.
        {"QPushButton { font-size: 1px; }", 0.5f, "QPushButton { font-size: 1px; }"},
        // A size in points has no pixel size to scale.
        {"QPushButton { font-size: 16pt; border-radius: 16px; }", 0.5f, "QPushButton { font-size: 16pt; border-radius: 16px; }"},
    };
    for (const Row& row : rows) {
        QPushButton button("text");
        button.setStyleSheet(row.sheet);
        bvUI::applyFontScale(&button, row.factor);
        EXPECT_EQ(row.expected, button.styleSheet().toStdString()) << row.sheet << " x " << row.factor;
    }
}

TEST(FontScale, FittedButtonGetsTheScaledPixelFont)
{
    QPushButton button;
    button.setStyleSheet(kButtonSheet);
    button.ensurePolished();
    const QString text = textWithWidthDivisibleByFive(button.font());
    button.setText(text);
    button.setFixedSize(QFontMetrics(button.font()).size(0, text).width() * 4 / 5, 60);

    bvUI::applyFontScale(&button, bvUI::fontScaleToFit(&button));

    EXPECT_EQ(12, button.font().pixelSize());
}

}  // namespace
