// The measure behind the fit check: it finds the texts that run past their
// widget, the glyphs no font draws, and the right-to-left paragraphs laid out
// left to right.
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/ui/mainwindow/bvUITextFit.h"
#include "ui/mainwindow/bvUIMarkRoom.h"

namespace {

using bvUITest::textOverflow;

struct MeasureRow
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> build;
    bool widthShort;
    bool heightShort;
};

std::unique_ptr<QWidget> label(const QString& text, QSize size, const QString& sheet = QString(), bool wrap = false)
{
    auto widget = std::make_unique<QLabel>(text);
    widget->setStyleSheet(sheet);
    widget->setWordWrap(wrap);
    widget->setFixedSize(size);
    return widget;
}

std::unique_ptr<QWidget> button(const QString& text, QSize size, const QString& sheet)
{
    auto widget = std::make_unique<QPushButton>(text);
    widget->setStyleSheet(sheet);
    widget->setFixedSize(size);
    return widget;
}

const char* const kFont = "font: 14px \"Open Sans\";";

TEST(TextFitMeasure, FindsTextsThatRunPastTheirWidget)
{
    const QString sentence = "Protect every connection you make on any network";
    const MeasureRow rows[] = {
        {"a short label fits", [] { return label("Sign in", QSize(120, 30), kFont); }, false, false},
        {"a long label is too narrow", [&] { return label(sentence, QSize(120, 30), kFont); }, true, false},
        {"the style sheet's font counts", [] { return label("Sign in", QSize(60, 10), "font: 28px \"Open Sans\";"); },
         true, true},
        {"a margin takes room", [] { return label("Sign in", QSize(60, 30), QString(kFont) + "padding: 0 20px;"); },
         true, false},
        {"wrapped lines need height", [&] { return label(sentence, QSize(120, 24), kFont, true); }, false, true},
        {"wrapped lines with room fit", [&] { return label(sentence, QSize(120, 120), kFont, true); }, false, false},
        {"a word wider than a wrapped label", [] {
             return label("Internetverbindungsschutz aktiv", QSize(90, 120), kFont, true);
         }, true, false},
        // Japanese has no spaces: lines break between characters, as Qt lays them out.
        {"a sentence without spaces wraps between its characters", [] {
             return label(QString::fromUtf8("公共の Wi-Fi でもプライバシーと安全を確保しましょう"), QSize(120, 120), kFont, true);
         }, false, false},
        {"a sentence without spaces in a label that does not wrap", [] {
             return label(QString::fromUtf8("公共のWi-Fiでもプライバシーと安全を確保しましょう"), QSize(120, 120), kFont);
         }, true, false},
        // Rich text taller than its label starts at the top: its last line is cut.
        {"rich text a few pixels short of its lines", [&] { return label("<p>" + sentence + "</p>", QSize(120, 52), kFont, true); },
         false, true},
        {"rich text with room for its lines", [&] { return label("<p>" + sentence + "</p>", QSize(120, 80), kFont, true); },
         false, false},
        {"rich text measured as laid out", [&] { return label("<b>" + sentence + "</b>", QSize(120, 30), kFont); },
         true, false},
        {"a button's padding takes room", [] {
             return button("CREATE ACCOUNT", QSize(130, 40), QString(kFont) + "padding: 0 30px; border: none;");
         }, true, false},
        {"a button with room fits", [] { return button("SIGN IN", QSize(130, 40), QString(kFont) + "border: none;"); },
         false, false},
        {"a picture is no text", [] {
             auto picture = std::make_unique<QLabel>();
             picture->setPixmap(QPixmap(200, 200));
             picture->setFixedSize(10, 10);
             return std::unique_ptr<QWidget>(std::move(picture));
         }, false, false},
    };
    for (const MeasureRow& row : rows) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            std::unique_ptr<QWidget> widget = row.build();
            widget->setLayoutDirection(direction);
            const auto overflow = textOverflow(widget.get());
            const bool widthShort = overflow && overflow->missingWidth > 0;
            const bool heightShort = overflow && overflow->missingHeight > 0;
            EXPECT_EQ(row.widthShort, widthShort) << row.name << (direction == Qt::RightToLeft ? ", right to left" : "");
            EXPECT_EQ(row.heightShort, heightShort) << row.name << (direction == Qt::RightToLeft ? ", right to left" : "");
        }
    }
}

TEST(TextFitMeasure, CountsTheMissingPixelsInTheWidgetsFont)
{
    auto widget = label("Esqueceu-se da palavra-passe?", QSize(100, 40), kFont);
    widget->ensurePolished();
    const int textWidth = widget->fontMetrics().horizontalAdvance(static_cast<QLabel*>(widget.get())->text());
    const auto overflow = textOverflow(widget.get());
    ASSERT_TRUE(overflow);
    // The bounding rectangle may round a pixel further than the advance.
    EXPECT_NEAR(textWidth - 100, overflow->missingWidth, 1);
    EXPECT_EQ(0, overflow->missingHeight);
    EXPECT_EQ("Esqueceu-se da palavra-passe?", overflow->text);
}

TEST(TextFitMeasure, FindsGlyphsNoFontCanDraw)
{
    EXPECT_EQ(0, bvUITest::undrawableGlyphs(label("Sign in", QSize(120, 30), kFont).get()));
    EXPECT_EQ(0, bvUITest::undrawableGlyphs(label(QString::fromUtf8("サインイン"), QSize(120, 30), kFont).get()));
    // A private-use character no font on the machine has, in plain and rich text.
    const QString unknown = QString::fromUcs4(U"Sign \U0010FFFD in");
    EXPECT_EQ(1, bvUITest::undrawableGlyphs(label(unknown, QSize(120, 30), kFont).get()));
    EXPECT_EQ(1, bvUITest::undrawableGlyphs(label("<b>" + unknown + "</b>", QSize(120, 30), kFont).get()));
}

TEST(TextFitMeasure, FindsRightToLeftParagraphsLaidOutLeftToRight)
{
    struct Row
    {
        const char* name;
        QString text;
        int leftToRight;
    };
    const QString arabic = QString::fromUtf8("يرجى التحقق من الاتصال.");
    const Row rows[] = {
        {"a designer paragraph", "<html><head/><body><p>" + arabic + "</p></body></html>", 1},
        {"a designer paragraph marked right to left", "<html dir=\"rtl\"><head/><body><p>" + arabic + "</p></body></html>", 0},
        {"bare paragraphs", "<p>" + arabic + "</p><p>Brevanto " + arabic + "</p>", 1},
        {"plain text", arabic, 0},
        {"plain text opening with a Latin word", "Brevanto " + arabic, 1},
        {"plain text opening with a right-to-left mark", QChar(0x200f) + QString("Brevanto ") + arabic, 0},
        {"no right-to-left letters", "<html><head/><body><p>Sign in</p></body></html>", 0},
    };
    for (const Row& row : rows) {
        auto widget = label(row.text, QSize(300, 80), kFont, true);
        EXPECT_EQ(row.leftToRight, bvUITest::leftToRightParagraphs(widget.get()).size()) << row.name;
    }
}

TEST(TextFitMeasure, VisibleRectIsWhatEveryAncestorLeaves)
{
    QWidget window;
    window.resize(200, 100);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 20, 200, 100);  // runs 20 px past the window's bottom
    auto* button = new QPushButton("I'LL WAIT", page);
    for (const int y : {39, 40, 41}) {
        button->setGeometry(10, y, 100, 41);
        const QRect visible = bvUITest::visibleRect(button, &window);
        // The window ends at 100: from y = 40 on the page (60 in the window) the button is cut.
        EXPECT_EQ(std::min(41, 100 - 20 - y), visible.height()) << y;
        EXPECT_EQ(QRect(10, 20 + y, 100, std::min(41, 80 - y)), visible) << y;
    }
    EXPECT_EQ(window.rect(), bvUITest::visibleRect(&window, &window));
}

// Right to left a label grows around its lines until the marks above and below
// its Arabic letters fit, its lines staying where they were drawn; left to
// right, or with room enough, it keeps its design.
TEST(TextFitMeasure, ArabicMarksGetRoomInTheirLabel)
{
    struct Row
    {
        const char* name;
        QString text;
        QRect designed;
        Qt::Alignment alignment;
        bool wrap;
        const char* sheet;
        bool grows;
    };
    // A shadda and a vowel above, a kasra below: the marks reach past the line.
    const QString marked = QString::fromUtf8("جارٍ إعادة الاتصال... شغّل");
    const QString unmarked = QString::fromUtf8("حسنا");
    const QString reward = QString::fromUtf8("نص المكافأة العامة.");
    const char* const bold = "font: bold 12px \"Open Sans\";";
    const Row rows[] = {
        {"a centred line as high as its font", marked, QRect(10, 5, 270, 16), Qt::AlignVCenter, false, bold, true},
        {"lines from the top of a tall label", reward, QRect(10, 5, 200, 120), Qt::AlignTop, true, "font-size: 12px;",
         true},
        {"a line with room above and below", marked, QRect(10, 5, 270, 40), Qt::AlignVCenter, false, bold, false},
        {"a line without marks", unmarked, QRect(10, 5, 270, 16), Qt::AlignVCenter, false, bold, false},
    };
    for (const Row& row : rows) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const std::string name = std::string(row.name) + (direction == Qt::RightToLeft ? ", right to left" : "");
            QWidget window;
            window.resize(300, 200);
            window.setLayoutDirection(direction);
            auto* shown = new QLabel(row.text, &window);
            shown->setStyleSheet(row.sheet);
            shown->setAlignment(Qt::AlignLeft | row.alignment);
            shown->setWordWrap(row.wrap);
            shown->setGeometry(row.designed);
            const auto before = textOverflow(shown);
            const QRect inkBefore = bvUITest::textArea(shown).value_or(QRect());
            bvUI::makeRoomForMarks(shown);
            const bool grown = direction == Qt::RightToLeft && row.grows;
            EXPECT_EQ(grown, shown->geometry() != row.designed) << name;
            if (!grown)
                continue;
            ASSERT_TRUE(before && before->missingHeight > 0) << name << ": the row shows no fault to mend";
            EXPECT_FALSE(textOverflow(shown)) << name << ": " << textOverflow(shown)->missingHeight << " px too low";
            // The lines are drawn where they were: the ink that showed keeps its place.
            const QRect inkAfter = bvUITest::textArea(shown).value_or(QRect());
            EXPECT_TRUE(inkAfter.contains(inkBefore.translated(row.designed.topLeft() - shown->geometry().topLeft())))
                << name;
            // Fitted from its design again, it grows no further.
            const QRect fitted = shown->geometry();
            bvUI::makeRoomForMarks(shown);
            EXPECT_EQ(fitted, shown->geometry()) << name;
        }
    }
}

}  // namespace

namespace {

// The columns a label's letters are drawn in, read off its own picture: black
// text on white, a pixel counting from a third of full cover.
std::pair<int, int> drawnColumns(QLabel* label)
{
    const QImage picture = label->grab().toImage();
    int left = INT_MAX, right = INT_MIN;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) <= 170) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

std::unique_ptr<QLabel> inkLabel(const QString& text, bool rich, Qt::Alignment alignment, int width)
{
    auto label = std::make_unique<QLabel>(text);
    label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    label->setStyleSheet("QLabel { font: 16px \"Open Sans\"; color: black; background: white; }");
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFixedSize(width, 40);
    // An Arabic window lays its labels out right to left.
    if (text.isRightToLeft() || text.contains("rtl"))
        label->setLayoutDirection(Qt::RightToLeft);
    label->ensurePolished();
    return label;
}

}  // namespace

// A letter whose ink leaves its label is cut there, though the text's advance
// may fit: the measure sees it on either side, to the pixel, in both directions
// of writing and for plain and rich text.
TEST(TextFitMeasure, FindsInkPastALabelsSides)
{
    struct Row
    {
        const char* name;
        QString text;
        bool rich;
        Qt::Alignment alignment;
    };
    const QString arabic = QString::fromUtf8("ومعلوماتك الشخصية");
    const Row rows[] = {
        {"plain, cut on the right", "Wolf jinx", false, Qt::AlignLeft},
        {"plain, cut on the left", "jWolm", false, Qt::AlignRight},
        {"rich, cut on the right", "Wolf <b>jinx</b>", true, Qt::AlignLeft},
        // A right-to-left text takes its leading side for AlignLeft.
        {"Arabic, cut on the left", arabic, false, Qt::AlignLeft},
        {"Arabic, its first letter cut on the right", arabic, false, Qt::AlignLeft | Qt::AlignAbsolute},
        {"Arabic rich text, cut on the left", "<div dir=\"rtl\">" + arabic + "</div>", true, Qt::AlignRight},
    };
    const int wide = 300;
    for (const Row& row : rows) {
        auto measured = inkLabel(row.text, row.rich, row.alignment, wide);
        const auto [left, right] = drawnColumns(measured.get());
        ASSERT_LT(left, right) << row.name;
        // Drawn at the label's right, a narrower label cuts the text's left.
        const bool toTheLeft = wide - 1 - right < left;
        // The narrowest label the letters still fit in whole, and one a pixel narrower.
        const int fits = toTheLeft ? wide - left : right + 1;
        for (int width : {fits, fits - 1}) {
            auto label = inkLabel(row.text, row.rich, row.alignment, width);
            const QVector<bvUITest::InkPastSide> past = bvUITest::inkPastSides(label.get());
            const std::string name = std::string(row.name) + ", " + std::to_string(width) + " px";
            if (width == fits) {
                EXPECT_TRUE(past.isEmpty()) << name;
                continue;
            }
            ASSERT_EQ(1, past.size()) << name;
            EXPECT_EQ(0, past[0].line) << name;
            EXPECT_EQ(toTheLeft ? 1 : 0, past[0].left) << name;
            EXPECT_EQ(toTheLeft ? 0 : 1, past[0].right) << name;
        }
    }
}

// The style cuts plain text at its room (inside the label's margins) only when
// its lines do not all fit the room; else the label's sides cut it. The measure
// sees what the label's own picture shows.
TEST(TextFitMeasure, PlainTextIsCutAtItsRoomWhenItsLinesDoNotFitIt)
{
    struct Row
    {
        const char* name;
        int height;
        bool cut;
    };
    const Row rows[] = {{"lines that fit", 40, false}, {"lines taller than the room", 12, true}};
    for (const Row& row : rows) {
        auto label = inkLabel("Just one", false, Qt::AlignLeft, 200);
        label->setContentsMargins(10, 0, 10, 0);
        label->setFixedHeight(row.height);
        const bool drawnInMargin = drawnColumns(label.get()).first < 10;
        const QVector<bvUITest::InkPastSide> past = bvUITest::inkPastSides(label.get());
        EXPECT_EQ(row.cut, !drawnInMargin) << row.name;
        ASSERT_EQ(row.cut ? 1 : 0, past.size()) << row.name;
        if (row.cut) {
            EXPECT_EQ(1, past[0].left) << row.name;
        }
    }
}
