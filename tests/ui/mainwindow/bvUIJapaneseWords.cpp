#include "tests/ui/mainwindow/bvUIJapaneseWords.h"

#include <algorithm>
#include <vector>

#include <QHash>
#include <QTextBoundaryFinder>
#include <mecab.h>

namespace bvUITest {

namespace {

const QChar kJoiner(0x2060);

struct Morpheme
{
    int start = 0;  // in the analysed text
    int end = 0;
    QString pos;
    QString sub;
    QString base;
};

mecab_t* tagger()
{
    static mecab_t* const mecab = mecab_new2("-d " BV_MECAB_DICTIONARY);
    return mecab;
}

std::vector<Morpheme> analyse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Where each character starts in the UTF-8 bytes.
    QHash<int, int> indexAtByte;
    int byte = 0;
    for (int i = 0; i <= text.size(); ++i) {
        indexAtByte.insert(byte, i);
        if (i < text.size() && !text[i].isLowSurrogate())
            byte += QString(text.mid(i, text[i].isHighSurrogate() ? 2 : 1)).toUtf8().size();
    }
    std::vector<Morpheme> morphemes;
    mecab_t* mecab = tagger();
    if (!mecab)
        return morphemes;
    for (const mecab_node_t* node = mecab_sparse_tonode2(mecab, utf8.constData(), size_t(utf8.size())); node;
         node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const int start = int(node->surface - utf8.constData());
        const QStringList features = QString::fromUtf8(node->feature).split(',');
        morphemes.push_back({indexAtByte.value(start), indexAtByte.value(start + node->length),
                             features.value(0), features.value(1), features.value(6)});
    }
    return morphemes;
}

// Whether `morpheme` belongs to the phrase of `previous`; `spaced` when white
// space stands between them.
bool joinsPrevious(const Morpheme* beforePrevious, const Morpheme& previous, const Morpheme& morpheme, bool spaced)
{
    // A particle, an ending or a suffix (a counter) never starts a line, a space
    // before it or not.
    if (morpheme.pos == "助詞" || morpheme.pos == "助動詞" || (morpheme.pos == "名詞" && morpheme.sub == "接尾"))
        return true;
    if (morpheme.pos == "記号" && (morpheme.sub == "句点" || morpheme.sub == "読点" || morpheme.sub == "括弧閉"))
        return true;
    if (spaced)
        return false;
    if (previous.pos == "接頭詞" || (previous.pos == "記号" && previous.sub == "括弧開"))
        return true;
    if (morpheme.sub == "接尾" || morpheme.sub == "非自立" || morpheme.sub == "特殊")
        return true;
    // A compound noun, a noun with its する or できる, and a verb or noun with
    // the honorific verb that serves it as an ending.
    if (previous.pos == "名詞" && morpheme.pos == "名詞")
        return true;
    if (previous.pos == "名詞" && morpheme.pos == "動詞" && (morpheme.base == "する" || morpheme.base == "できる"))
        return true;
    if (morpheme.pos == "動詞" &&
        (morpheme.base == "くださる" || morpheme.base == "いただく" || morpheme.base == "いただける"))
        return true;
    // A negation with the particle before it (安全ではない, よくはない).
    if (morpheme.pos == "形容詞" && morpheme.base == "ない" && previous.pos == "助詞")
        return true;
    // A list of numbers.
    return morpheme.sub == "数" && previous.sub == "読点" && beforePrevious && beforePrevious->sub == "数";
}

QString withoutJoiners(QString text)
{
    return text.remove(kJoiner);
}

bool isLineSeparator(QChar c)
{
    return c == '\n' || c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator);
}

// Qt's layout breaks a line after a space whatever follows; a no-break space
// holds.
bool breaksAfter(QChar c)
{
    return c.isSpace() && c != QChar(QChar::Nbsp) && c != QChar(0x202f);
}

}  // namespace

QSet<int> placesInsidePhrases(const QString& text)
{
    const QString plain = withoutJoiners(text);
    QString analysed = plain;
    for (QChar& c : analysed) {
        if (isLineSeparator(c))
            c = ' ';
    }
    const std::vector<Morpheme> morphemes = analyse(analysed);
    QSet<int> inside;  // in the analysed text
    int phraseStart = 0;
    // A name quoted in 「」 (a menu item, a button) reads as one phrase.
    bool quoted = false;
    for (size_t i = 0; i < morphemes.size(); ++i) {
        const Morpheme& morpheme = morphemes[i];
        const Morpheme* previous = i ? &morphemes[i - 1] : nullptr;
        const QString gap = previous ? plain.mid(previous->end, morpheme.start - previous->end) : QString();
        const bool broken = std::any_of(gap.begin(), gap.end(), isLineSeparator);
        const bool starts = !previous || broken ||
                            (!quoted && !joinsPrevious(i > 1 ? &morphemes[i - 2] : nullptr, *previous, morpheme,
                                                       !gap.isEmpty()));
        if (starts)
            phraseStart = morpheme.start;
        const QStringRef surface = analysed.midRef(morpheme.start, morpheme.end - morpheme.start);
        if (surface.contains(QChar(0x300c)))
            quoted = true;
        if (surface.contains(QChar(0x300d)))
            quoted = false;
        for (int place = phraseStart + 1; place < morpheme.end; ++place)
            inside.insert(place);
    }
    // Back to places in the text, joiners and all.
    QSet<int> places;
    int analysedAt = 0;
    for (int place = 1; place < text.size(); ++place) {
        if (text[place - 1] != kJoiner)
            ++analysedAt;
        if (inside.contains(analysedAt))
            places.insert(place);
    }
    return places;
}

QStringList breakableInsidePhrases(const QString& text)
{
    const QSet<int> inside = placesInsidePhrases(text);
    QStringList breaks;
    QSet<int> breakable;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    while (finder.toNextBoundary() > 0 && finder.position() < text.size())
        breakable.insert(finder.position());
    for (int place = 1; place < text.size(); ++place) {
        if (breaksAfter(text[place - 1]))
            breakable.insert(place);
    }
    QList<int> places = breakable.values();
    std::sort(places.begin(), places.end());
    for (const int place : places) {
        if (inside.contains(place))
            breaks << withoutJoiners(text.left(place)).right(4) + "|" + withoutJoiners(text.mid(place)).left(4);
    }
    return breaks;
}

}  // namespace bvUITest
