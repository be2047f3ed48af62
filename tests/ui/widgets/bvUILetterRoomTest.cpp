// A label's letters that reach past its text's room keep their ink once it has
// room at its sides, its text staying where it was.
#include <memory>

#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "tests/ui/mainwindow/bvUITextFit.h"
#include "ui/widgets/bvUILetterRoom.h"

namespace {

// A fixed font and colour keep the ink measured by inkPastSides the same from run to run.
const char* const kLetterSheet = "QLabel { font: 16px \"Open Sans\"; color: black; }";

// Where the label's first line lies in its parent.
QRectF textInParent(QLabel* label)
{
    // textLines gives rectangles in the label's own coordinates; adding its position compares text
    // places across geometry changes. With no lines the result is an empty rectangle.
    const QVector<QRectF> lines = bvUITest::textLines(label);
    return lines.isEmpty() ? QRectF() : lines.first().translated(label->pos());
}

TEST(LetterRoom, LettersPastTheRoomKeepTheirInkAndTheTextItsPlace)
{
    struct Row
    {
        const char* name;
        QString text;
        bool markup;
    };
    const Row rows[] = {
        {"plain text", "Just one second", false},
        {"markup", "<p>Just <b>one</b> second</p>", true},
        {"a whole document", "<html><head/><body><p>Just <b>one</b> second</p></body></html>", true},
    };
    for (const Row& row : rows) {
        QWidget window;
        window.resize(300, 100);
        auto* label = new QLabel(row.text, &window);
        label->setStyleSheet(kLetterSheet);
        label->setTextFormat(row.markup ? Qt::RichText : Qt::PlainText);
        label->setWordWrap(true);
        label->setGeometry(20, 10, 200, 40);
        label->ensurePolished();
        // The test only means something if the J's ink is cut before any room is given.
        ASSERT_FALSE(bvUITest::inkPastSides(label).isEmpty()) << row.name << ": the J's tail is cut to begin with";
        const QRectF before = textInParent(label);
        // Two calls check the room is given once: with x 20 and width 200 the label ends at x 20 -
        // kLetterRoom and width 200 + 2 * kLetterRoom, not twice that.
        for (int twice = 0; twice < 2; ++twice) {
            if (row.markup)
                bvUI::giveMarkupLettersRoom(label);
            else
                bvUI::giveLettersRoomAtTheSides(label);
        }
        EXPECT_TRUE(bvUITest::inkPastSides(label).isEmpty()) << row.name;
        // The label moved left and grew, yet its first line stays where it was in the parent.
        EXPECT_EQ(before, textInParent(label)) << row.name;
        EXPECT_EQ(QRect(20 - bvUI::kLetterRoom, 10, 200 + 2 * bvUI::kLetterRoom, 40), label->geometry()) << row.name;
        // A fitter that gives the label its designed geometry again: it grows again.
        label->setGeometry(20, 10, 200, 40);
        if (row.markup)
            bvUI::giveMarkupLettersRoom(label);
        else
            bvUI::giveLettersRoomAtTheSides(label);
        // After the designed geometry is restored, one call widens it by 2 * kLetterRoom again.
        EXPECT_EQ(200 + 2 * bvUI::kLetterRoom, label->width()) << row.name;
        EXPECT_EQ(before, textInParent(label)) << row.name;
    }
}

// A layout owns this label's geometry, so the room must come from inside it.
TEST(LetterRoom, MarkupInALayoutTakesItsMarginFromItsLines)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(20, 10, 20, 10);
    auto* label = new QLabel("<p>Just <b>one</b> second</p>");
    label->setStyleSheet(kLetterSheet);
    label->setWordWrap(true);
    layout->addWidget(label);
    window.resize(300, 100);
    window.show();
    ASSERT_FALSE(bvUITest::inkPastSides(label).isEmpty());
    const QRect placed = label->geometry();
    bvUI::giveMarkupLettersRoom(label);
    EXPECT_TRUE(bvUITest::inkPastSides(label).isEmpty());
    // The geometry the layout gave is unchanged, yet the ink is no longer cut.
    EXPECT_EQ(placed, label->geometry());
}

}  // namespace
