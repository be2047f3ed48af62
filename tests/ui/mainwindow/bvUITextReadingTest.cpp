// The measures behind the fit check's reading rows: lines of one text that touch,
// Japanese lines that break inside a phrase, a name or an amount split over two
// lines, and a break inside a tag shown as text.
#include <memory>
#include <string>

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "tests/ui/mainwindow/bvUITextFit.h"
#include "tests/ui/mainwindow/bvUITextReading.h"

namespace {

// Every label shares one style sheet so the widths that `breakingAfter` measures with this font
// are the widths the label lays out in.
const char* const kSheet = "font: 14px \"Open Sans\";";

// The height is fixed at 200 so the wrapped text has room for all its lines and only the width
// decides where lines break. `ensurePolished` applies the style sheet now, so `font()` already
// reports the sheet's font when a caller measures with it.
std::unique_ptr<QLabel> wrapped(const QString& text, int width, const char* sheet = kSheet)
{
    auto label = std::make_unique<QLabel>(text);
    label->setStyleSheet(sheet);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedSize(width, 200);
    label->ensurePolished();
    return label;
}

// A label just wide enough for `first`: its line breaks after it where a break
// may fall there.
std::unique_ptr<QLabel> breakingAfter(const QString& first, const QString& rest)
{
    // The width of 10 is replaced at once by a measured one; `wrapped` must run first so the
    // label's font is the polished one that `QFontMetrics` measures.
    auto label = wrapped(first + rest, 10);
    // The advance of `first` plus one pixel lets `first` fit whole on the first line while nothing
    // of `rest` fits beside it, so the break falls between them if a break may fall there at all.
    label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(first) + 1);
    return label;
}

TEST(TextReading, FindsLinesOfOneTextWithNoRowBetweenThem)
{
    struct Row
    {
        const char* name;
        QString text;
        bool oneLine;
        bool touching;
    };
    // At bold 18px in 140 pixels this sentence takes more than one line, so it has a row between
    // lines to measure.
    const QString sentence = "Ready to add a second device to your account?";
    const Row rows[] = {
        {"one line", "Ready", true, false},
        {"two lines at the font's spacing", sentence, false, false},
        {"two lines squeezed to half the spacing",
         "<p style=\"line-height:50%\">" + sentence + "</p>", false, true},
        {"two paragraphs", "<p>Ready to add</p><p>a second device</p>", false, false},
    };
    for (const Row& row : rows) {
        auto label = wrapped(row.text, 140, "font: bold 18px \"Open Sans\";");
        const auto blank = bvUITest::blankRowsBetweenLines(label.get());
        // A text of one line gives no value at all, which is distinct from a value of zero for two
        // touching lines.
        EXPECT_EQ(row.oneLine, !blank.has_value()) << row.name;
        if (blank) {
            // Lines of two paragraphs also count as lines of one text; the paragraph gap keeps
            // them apart, so they are expected not to touch.
            EXPECT_EQ(row.touching, *blank < 1) << row.name << ": " << *blank << " blank rows";
        }
    }

    // The Arabic device reward's heading: its marks meet the next line at the
    // font's own spacing, and clear it at a line height of 125 %.
    const QString heading = QString::fromUtf8("هل أنت مستعد لإضافة جهاز ثانٍ إلى حسابك؟");
    for (const char* lineHeight : {"100%", "125%"}) {
        // The heading is set in an 18px semibold span inside a paragraph whose line height varies,
        // while the sheet's 14px applies only outside the span; 301 pixels makes the heading wrap.
        auto label = wrapped(QString("<p style=\"line-height:%1;\"><span style=\" font-size:18px; font-weight:600;\">")
                                     .arg(lineHeight) +
                                 heading + "</span></p>",
                             301, "font-size: 14px;");
        // The text is laid out right to left, as the Arabic page shows it.
        label->setLayoutDirection(Qt::RightToLeft);
        const auto blank = bvUITest::blankRowsBetweenLines(label.get());
        // Both line heights must still give two or more lines, or there is nothing to compare.
        ASSERT_TRUE(blank) << lineHeight;
        EXPECT_EQ(std::string(lineHeight) == "100%", *blank < 1) << lineHeight << ": " << *blank << " blank rows";
    }
}

TEST(TextReading, FindsJapaneseLinesThatBreakInsideAPhrase)
{
    struct Row
    {
        const char* name;
        QString first;  // what the label's width leaves room for
        QString rest;
        bool insidePhrase;
    };
    const Row rows[] = {
        {"inside a verb ending", QString::fromUtf8("ホットスポットを検出しま"), QString::fromUtf8("した"), true},
        {"between a kanji stem and its ending", QString::fromUtf8("ホットスポットを検出"), QString::fromUtf8("しました"),
         true},
        {"before a particle", QString::fromUtf8("ホットスポット"), QString::fromUtf8("を検出しました"), true},
        {"after a particle", QString::fromUtf8("ホットスポットを"), QString::fromUtf8("検出しました"), false},
        {"inside a kanji word", QString::fromUtf8("インターネット接"), QString::fromUtf8("続"), true},
        {"inside a katakana word", QString::fromUtf8("プライバ"), QString::fromUtf8("シー"), true},
        {"after an honorific prefix", QString::fromUtf8("もう一度お"), QString::fromUtf8("試しください"), true},
        {"after a comma", QString::fromUtf8("確認して、"), QString::fromUtf8("もう一度"), false},
        {"at a zero-width space", QString::fromUtf8("確認して") + QChar(0x200b), QString::fromUtf8("もう一度"), false},
        // Joined, the phrase moves to the next line whole: Qt keeps the joiners.
        {"inside a compound noun", QString::fromUtf8("ユーザーの保護"), QString::fromUtf8("データ"), true},
        {"between two phrases", QString::fromUtf8("銀行レベルの"), QString::fromUtf8("暗号化"), false},
        {"a joined phrase", QString::fromUtf8("ホットスポットを検\u2060出\u2060し\u2060ま"),
         QString::fromUtf8("\u2060し\u2060た"), false},
    };
    for (const Row& row : rows) {
        auto label = breakingAfter(row.first, row.rest);
        const QStringList lines = bvUITest::lineTexts(label.get());
        // Without a second line no break exists to judge, and an empty result would pass the rows
        // expected to be free of breaks for the wrong reason.
        ASSERT_GE(lines.size(), 2) << row.name;
        const QStringList breaks = bvUITest::breaksInsidePhrases(label.get());
        EXPECT_EQ(row.insidePhrase, !breaks.isEmpty()) << row.name << ": " << lines.join("|").toStdString();
    }
}

TEST(TextReading, FindsABrandSplitOverTwoLines)
{
    struct Row
    {
        const char* name;
        QString first;
        QString rest;
        bool split;
    };
    const Row rows[] = {
        {"between its words", QString::fromUtf8("Подключено к Brevanto "), "VPN", true},
        {"before it", QString::fromUtf8("Подключено к "), "Brevanto VPN", false},
        {"held by a no-break space", QString::fromUtf8("Подключено к "), QString::fromUtf8("Brevanto\u00a0VPN"), false},
    };
    for (const Row& row : rows) {
        auto label = breakingAfter(row.first, row.rest);
        // The name is passed with a plain space, and the no-break row must still count as unsplit
        // because the whole name moves to the next line.
        EXPECT_EQ(row.split, bvUITest::splitsName(label.get(), "Brevanto VPN"))
            << row.name << ": " << bvUITest::lineTexts(label.get()).join("|").toStdString();
    }
    // A hyphenated name parts at its hyphen unless a word joiner holds it.
    auto afterHyphen = breakingAfter(QString::fromUtf8("сеть Wi-"), "Fi.");
    EXPECT_TRUE(bvUITest::splitsName(afterHyphen.get(), "Wi-Fi"))
        << bvUITest::lineTexts(afterHyphen.get()).join("|").toStdString();
    auto joined = breakingAfter(QString::fromUtf8("сеть Wi-"), QString::fromUtf8("\u2060Fi."));
    // With the word joiner after the hyphen the break cannot fall there, so "Wi-" moves down with
    // "Fi.".
    EXPECT_FALSE(bvUITest::splitsName(joined.get(), "Wi-Fi"))
        << bvUITest::lineTexts(joined.get()).join("|").toStdString();
    // Two paragraphs are no split line.
    auto paragraphs = wrapped("<p>Brevanto</p><p>VPN</p>", 300);
    // At 300 pixels each paragraph fits on its own line, so the only line change is the paragraph
    // break.
    EXPECT_FALSE(bvUITest::splitsName(paragraphs.get(), "Brevanto VPN"));
}

TEST(TextReading, FindsAnAmountOrAShownTagSplitOverTwoLines)
{
    struct Row
    {
        const char* name;
        QString first;
        QString rest;
        bool amount;
        bool tag;
    };
    const Row rows[] = {
        {"an amount from its unit", QString::fromUtf8("Ganhe 50 "), "MB de dados", true, false},
        {"a decimal amount from its unit", QString::fromUtf8("Inclui 1,0 "), "GB por mês", true, false},
        {"an Arabic amount from its unit", QString::fromUtf8("احصل على 50 "), QString::fromUtf8("ميغابايت"), true,
         false},
        {"an amount held by a no-break space", QString::fromUtf8("Ganhe "), QString::fromUtf8("50\u00a0MB de dados"),
         false, false},
        {"a unit that starts a word", QString::fromUtf8("Ganhe 50 "), "MBytes", false, false},
        {"a number ending a word", QString::fromUtf8("Plano X50 "), "MB", false, false},
        {"inside a closing tag", QString::fromUtf8("Conectado a <i>X</"), "i> & Co", false, true},
        {"after a tag", QString::fromUtf8("Conectado a <i>X</i> "), "& Co", false, false},
    };
    for (const Row& row : rows) {
        auto label = breakingAfter(row.first, row.rest);
        // As plain text, "<i>" shows as characters instead of being read as markup, and the
        // measured width of `first` matches what is drawn.
        label->setTextFormat(Qt::PlainText);
        const std::string lines = bvUITest::lineTexts(label.get()).join("|").toStdString();
        EXPECT_EQ(row.amount, bvUITest::splitsAmount(label.get())) << row.name << ": " << lines;
        EXPECT_EQ(row.tag, bvUITest::breaksInsideShownTag(label.get())) << row.name << ": " << lines;
    }
}

}  // namespace
