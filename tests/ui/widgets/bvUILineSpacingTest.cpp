// Labels whose lines stand further apart than their font's spacing: plain text
// stays its characters, markup keeps its links and weight, every line gets the
// spacing, and only right to left when the spacing is for Arabic marks.
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "ui/widgets/bvUILineSpacing.h"

namespace {

using bvUI::TextKind;

// The label's text as the label reads it: markup laid out, plain text as it is.
struct Shown
{
    QString characters;  // line breaks as line feeds
    bool everyBlockRoomy = true;
    QVector<Qt::LayoutDirection> directions;  // each block's, as set
    QStringList bold;
    QStringList links;
};

Shown shown(const QLabel& label)
{
    Shown seen;
    if (label.textFormat() != Qt::RichText) {
        seen.characters = label.text();
        seen.everyBlockRoomy = false;
        return seen;
    }
    QTextDocument document;
    document.setHtml(label.text());
    seen.characters = document.toRawText();
    seen.characters.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, '\n');
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight ||
            qRound(format.lineHeight()) != bvUI::kRoomyLineHeight)
            seen.everyBlockRoomy = false;
        seen.directions << format.layoutDirection();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontWeight() > QFont::Normal)
                seen.bold << fragment.text();
            if (fragment.charFormat().isAnchor())
                seen.links << fragment.charFormat().anchorHref();
        }
    }
    return seen;
}

TEST(LineSpacing, PlainTextShowsAsItsCharactersOnRoomyLines)
{
    struct Row
    {
        const char* name;
        QString text;
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {
        {"markup characters", "Use <b>bold</b> & &amp; <a href=\"x\">", Qt::LeftToRight},
        {"spaces and line feeds", "two  spaces\nsecond line\n\nafter a blank one", Qt::LeftToRight},
        {"Arabic", QString::fromUtf8("يستخدم Brevanto نفس التشفير الذي تثق به البنوك"), Qt::RightToLeft},
        {"a Latin start right to left", QString::fromUtf8("Brevanto VPN يحميك"), Qt::RightToLeft},
    };
    for (const Row& row : rows) {
        QLabel label;
        label.setLayoutDirection(row.direction);
        bvUI::setTextWithRoomyLines(&label, row.text, TextKind::Plain);
        EXPECT_EQ(Qt::RichText, label.textFormat()) << row.name;
        const Shown seen = shown(label);
        EXPECT_EQ(row.text, seen.characters) << row.name;
        EXPECT_TRUE(seen.everyBlockRoomy) << row.name;
        EXPECT_TRUE(seen.bold.isEmpty() && seen.links.isEmpty()) << row.name;
        for (const Qt::LayoutDirection direction : seen.directions)
            EXPECT_EQ(row.direction, direction) << row.name;
    }
}

TEST(LineSpacing, MarkupKeepsItsLinksAndWeight)
{
    QLabel label;
    bvUI::setTextWithRoomyLines(
        &label, "<qt>Write to <b><a href=\"mailto:help@example.com\">help@example.com</a></b> today.</qt>",
        TextKind::Markup);
    const Shown seen = shown(label);
    EXPECT_EQ("Write to help@example.com today.", seen.characters);
    EXPECT_TRUE(seen.everyBlockRoomy);
    EXPECT_EQ(QStringList{"help@example.com"}, seen.bold);
    EXPECT_EQ(QStringList{"mailto:help@example.com"}, seen.links);

    // Paragraphs of their own get the spacing too.
    bvUI::setTextWithRoomyLines(&label, "<p>First</p><p>Second</p>", TextKind::Markup);
    EXPECT_EQ("First\nSecond", shown(label).characters);
    EXPECT_TRUE(shown(label).everyBlockRoomy);
}

// Code that set a text reads it back as it gave it, until another is set.
TEST(LineSpacing, TheGivenTextReadsBack)
{
    QLabel label;
    bvUI::setTextWithRoomyLines(&label, "You've connected to <b>Germany</b>.", TextKind::Markup);
    EXPECT_EQ("You've connected to <b>Germany</b>.", bvUI::givenText(&label));
    bvUI::setTextWithRoomyLines(&label, "a < b", TextKind::Plain);
    EXPECT_EQ("a < b", bvUI::givenText(&label));
    label.setText("Set since");
    EXPECT_EQ("Set since", bvUI::givenText(&label));
}

TEST(LineSpacing, AnEmptyTextClearsTheLabel)
{
    for (const TextKind kind : {TextKind::Plain, TextKind::Markup}) {
        QLabel label;
        bvUI::setTextWithRoomyLines(&label, "Wrong password", kind);
        bvUI::setTextWithRoomyLines(&label, QString(), kind);
        EXPECT_TRUE(label.text().isEmpty());
    }
}

// Room for Arabic marks is given right to left only; left to right the text is
// set as it is, in the format its kind names, whatever the label showed before.
TEST(LineSpacing, RoomForMarksOnlyRightToLeft)
{
    struct Row
    {
        Qt::LayoutDirection direction;
        TextKind kind;
        QString text;
        bool roomy;
        Qt::TextFormat format;
    };
    const Row rows[] = {
        {Qt::LeftToRight, TextKind::Plain, "<b>Invalid</b> email.", false, Qt::PlainText},
        {Qt::LeftToRight, TextKind::Markup, "<b>Invalid</b> email.", false, Qt::RichText},
        {Qt::RightToLeft, TextKind::Plain, "<b>Invalid</b> email.", true, Qt::RichText},
        {Qt::RightToLeft, TextKind::Markup, "<b>Invalid</b> email.", true, Qt::RichText},
    };
    for (const Row& row : rows) {
        const std::string name = std::string(row.direction == Qt::RightToLeft ? "right to left" : "left to right") +
                                 (row.kind == TextKind::Plain ? ", plain" : ", markup");
        QLabel label;
        label.setLayoutDirection(row.direction);
        // A label that showed markup before.
        bvUI::setTextWithRoomyLines(&label, "<i>earlier</i>", TextKind::Markup);
        bvUI::setTextWithRoomForMarks(&label, row.text, row.kind);
        EXPECT_EQ(row.format, label.textFormat()) << name;
        const Shown seen = shown(label);
        EXPECT_EQ(row.roomy, seen.everyBlockRoomy) << name;
        if (row.roomy)
            EXPECT_EQ(row.kind == TextKind::Markup ? QStringList{"Invalid"} : QStringList(), seen.bold) << name;
        else
            EXPECT_EQ(row.text, label.text()) << name;
    }
}

// A form's text is spaced once however often the window fits its texts, and
// spaced again when the form sets a new text (a new catalogue).
TEST(LineSpacing, FormTextIsSpacedOnceAndAgainWhenTheFormSetsAnother)
{
    QLabel label(QString::fromUtf8("بيانات < غير محدودة"));
    label.setLayoutDirection(Qt::RightToLeft);
    bvUI::giveFormTextRoomForMarks(&label);
    const QString spaced = label.text();
    bvUI::giveFormTextRoomForMarks(&label);
    EXPECT_EQ(spaced, label.text());
    EXPECT_EQ(QString::fromUtf8("بيانات < غير محدودة"), shown(label).characters);
    label.setText(QString::fromUtf8("ترقية & تصفح"));
    bvUI::giveFormTextRoomForMarks(&label);
    EXPECT_EQ(QString::fromUtf8("ترقية & تصفح"), shown(label).characters);
    EXPECT_TRUE(shown(label).everyBlockRoomy);

    QLabel leftToRight("Upgrade & browse");
    bvUI::giveFormTextRoomForMarks(&leftToRight);
    EXPECT_EQ(Qt::PlainText, leftToRight.textFormat());
    EXPECT_EQ("Upgrade & browse", leftToRight.text());
}

}  // namespace
