// Japanese lines break only between phrases: the rule that finds them, and the
// client's Japanese catalogue held to it.
#include <string>

#include <QFile>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "tests/ui/mainwindow/bvUIJapaneseWords.h"

namespace {

// Each row splits a text at one place; the test joins the halves, asks placesInsidePhrases for the
// places of the whole text and checks whether the seam between the halves is among them.
TEST(JapaneseWords, FindsThePlacesInsideAPhrase)
{
    struct Row
    {
        const char* name;
        // The place asked about is before.size(), counted in UTF-16 units as QString counts them,
        // so a row sets it only by where it splits the text.
        QString before;  // the text either side of the place asked about
        QString after;
        bool inside;
    };
    const Row rows[] = {
        {"inside a compound noun", QString::fromUtf8("ユーザーの保護"), QString::fromUtf8("データ"), true},
        {"after a compound noun's particle", QString::fromUtf8("保護データを"), QString::fromUtf8("守ります"), false},
        {"inside an adverb", QString::fromUtf8("引き"), QString::fromUtf8("続きご利用ください"), true},
        {"between a noun and a katakana noun", QString::fromUtf8("銀行"), QString::fromUtf8("レベルの暗号化"), true},
        {"after a noun's particle", QString::fromUtf8("銀行レベルの"), QString::fromUtf8("暗号化"), false},
        {"before a noun's suffix", QString::fromUtf8("銀行レベルの暗号"), QString::fromUtf8("化"), true},
        {"inside an idiom", QString::fromUtf8("思う"), QString::fromUtf8("存分お楽しみください"), true},
        {"between a number and its counter", QString::fromUtf8("1、2"), QString::fromUtf8("分後"), true},
        {"before a counter across a space", QString::fromUtf8("1、2 "), QString::fromUtf8("分後に"), true},
        {"inside a list of numbers", QString::fromUtf8("1、"), QString::fromUtf8("2分後"), true},
        {"after a comma", QString::fromUtf8("確認して、"), QString::fromUtf8("もう一度"), false},
        {"before a particle across a space", QString::fromUtf8("%1 "), QString::fromUtf8("に接続しました"), true},
        {"inside a verb's endings", QString::fromUtf8("検出しま"), QString::fromUtf8("した"), true},
        {"between a noun and its する", QString::fromUtf8("検出"), QString::fromUtf8("しました"), true},
        {"after an honorific prefix", QString::fromUtf8("もう一度お"), QString::fromUtf8("試しください"), true},
        {"before the honorific verb of a request", QString::fromUtf8("お試し"), QString::fromUtf8("ください"), true},
        {"between two phrases", QString::fromUtf8("もう一度"), QString::fromUtf8("お試しください"), false},
        {"inside a negation after its particle", QString::fromUtf8("安全では"), QString::fromUtf8("ないネットワーク"),
         true},
        {"inside a quoted name", QString::fromUtf8("設定で「地域を"), QString::fromUtf8("選択」を押してください"), true},
        {"after a quoted name", QString::fromUtf8("設定で「地域を選択」を"), QString::fromUtf8("押してください"), false},
        {"after a negation", QString::fromUtf8("安全ではない"), QString::fromUtf8("ネットワーク"), false},
        {"at a space between Latin words", "Brevanto ", QString::fromUtf8("VPN を使う"), false},
        {"at a line break", QString::fromUtf8("追加しませんか?\u2028"), QString::fromUtf8("Pelko VPN"), false},
        {"a particle after a line break", QString::fromUtf8("OFF\u2028"), QString::fromUtf8("にしてください"), false},
    };
    for (const Row& row : rows) {
        const QSet<int> inside = bvUITest::placesInsidePhrases(row.before + row.after);
        // Place i lies between text[i - 1] and text[i], so before.size() is exactly the seam; for
        // "1、" and "2分後" that is place 2, between the comma and the second number.
        EXPECT_EQ(row.inside, inside.contains(row.before.size()))
            << row.name << ": " << (row.before + "|" + row.after).toStdString();
    }
}

// Each row lists the places inside a phrase where Qt's line breaking may still fall once the row's
// joiners are in place; an empty string means every such place is held.
TEST(JapaneseWords, QtBreaksInsideAPhraseUnlessItsCharactersAreJoined)
{
    const QChar joiner(0x2060);
    struct Row
    {
        const char* name;
        QString text;
        // Each place reads as up to four characters either side of "|", joiners removed: in
        // "保護データ" place 1 gives "保|護データ" and place 4 gives "保護デー|タ".
        QString breaks;  // the places inside a phrase where Qt may break, joined by ", "
    };
    const Row rows[] = {
        // No line starts with a prolonged sound mark.
        {"unjoined", QString::fromUtf8("保護データ"), QString::fromUtf8("保|護データ, 保護|データ, 保護デー|タ")},
        {"joined", QString::fromUtf8("保\u2060護\u2060デ\u2060ー\u2060タ"), ""},
        {"one joiner left out", QString::fromUtf8("保\u2060護デ\u2060ー\u2060タ\u2060を"), QString::fromUtf8("保護|データを")},
        // Qt's layout breaks after a space whatever follows it; a no-break space holds.
        {"a particle after a space", QString::fromUtf8("%1 \u2060に接\u2060続"), QString::fromUtf8("%1 |に接続")},
        {"a particle after a no-break space", QString::fromUtf8("%1\u00a0に接\u2060続"), ""},
    };
    // Both sides are compared as std::string so that a failure prints the whole list of places.
    for (const Row& row : rows)
        EXPECT_EQ(row.breaks.toStdString(), bvUITest::breakableInsidePhrases(row.text).join(", ").toStdString())
            << row.name;
}

// What each translation shows, one paragraph a line: rich text laid out to its
// characters.
QStringList shownParagraphs(const QString& translation)
{
    // Plain text is checked as it stands, one paragraph per line; only text Qt would take for rich
    // text is laid out as a document first.
    if (!Qt::mightBeRichText(translation))
        return translation.split('\n');
    // Laying the HTML out drops its tags, so the phrase check sees the characters a label would
    // show rather than the markup around them.
    QTextDocument document;
    document.setHtml(translation);
    // The raw text keeps a no-break space.
    return document.toRawText().split(QRegExp("[\n\u2028\u2029]"));
}

// Every translation in the catalogue is split into the paragraphs it shows, and each paragraph
// must leave Qt no place to break a line inside a phrase.
TEST(JapaneseWords, TheCatalogueLetsQtBreakOnlyBetweenPhrases)
{
    QFile catalogue(BV_JAPANESE_CATALOGUE);
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&catalogue);
    int translations = 0;
    while (!reader.atEnd()) {
        // Everything but a translation's start tag is skipped, because readElementText below must
        // begin at a start element.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("translation"))
            continue;
        ++translations;
        // readElementText reads up to the matching end tag; with its default behaviour a child
        // element inside the translation raises a reader error, which the check after the loop
        // reports.
        const QString translation = reader.readElementText();
        for (const QString& paragraph : shownParagraphs(translation)) {
            const QStringList breaks = bvUITest::breakableInsidePhrases(paragraph);
            EXPECT_TRUE(breaks.isEmpty()) << "a line may break inside a phrase at " << breaks.join(", ").toStdString()
                                          << " in \"" << paragraph.toStdString()
                                          << "\": run scripts/join-japanese-phrases.py";
        }
    }
    // A parse error makes atEnd() true early, so without this check a broken file would pass on
    // only the translations read before the error.
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // An empty catalogue, or one without translation elements, would otherwise pass with no
    // paragraph checked.
    EXPECT_GT(translations, 0);
}

}  // namespace
