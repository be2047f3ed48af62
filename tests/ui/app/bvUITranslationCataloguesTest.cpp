// The nine catalogues: complete, faithful to the texts' markers, compiled into the
// resources, and in step with the sources.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "tests/ui/app/bvUITranslationCatalogue.h"

namespace {

using bvUITest::cataloguePath;
using bvUITest::markersIn;
using bvUITest::readCatalogue;
using bvUITest::withoutTags;
using Message = bvUITest::CatalogueMessage;

const auto& kLanguages = bvUITest::kCatalogueLanguages;

TEST(TranslationCatalogues, TranslateEveryTextOfTheMainMenuForm)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const auto messages = readCatalogue(cataloguePath(language));
        std::set<QString> contexts;
        for (const Message& message : messages) {
            contexts.insert(message.context);
            SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
            EXPECT_FALSE(message.unfinished);
            EXPECT_FALSE(message.translation.trimmed().isEmpty());
        }
        EXPECT_EQ(1u, contexts.count("bvUIMainMenu"));
    }
}

// A translation that drops an argument marker breaks QString::arg, one that drops a
// doubled ampersand grows a shortcut, and rich text must stay rich text.
TEST(TranslationCatalogues, KeepTheMarkersTheCodeReliesOn)
{
    const char* const markers[] = {"%1", "%2", "&&", "<version>"};
    for (const char* language : kLanguages) {
        for (const Message& message : readCatalogue(cataloguePath(language))) {
            SCOPED_TRACE(std::string(language) + ": " + message.source.toStdString());
            for (const char* marker : markers)
                EXPECT_EQ(message.source.count(marker), message.translation.count(marker)) << marker;
            // An Arabic paragraph marks its direction: <html dir="rtl">.
            EXPECT_EQ(message.source.startsWith("<html>"), message.translation.startsWith("<html"));
        }
    }
}

// The names an English text quotes ('Select a region', "Connect", “Connect”)
// that are themselves texts of the catalogue: a menu item, button or page.
QStringList quotedItems(const QString& source, const std::map<QString, std::set<QString>>& translationsBySource)
{
    QStringList items;
    const QRegularExpression quoted(QString::fromUtf8("'([^']+)'|\"([^\"]+)\"|“([^”]+)”"));
    for (auto match = quoted.globalMatch(withoutTags(source)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        for (int group = 1; group <= 3; ++group) {
            if (translationsBySource.count(found.captured(group)))
                items << found.captured(group);
        }
    }
    return items;
}

// A text that tells the reader to press an item names it as the item reads in
// the same language, or the reader looks for a word the menu does not show.
TEST(TranslationCatalogues, QuoteTheItemsTheyNameAsTheItemsRead)
{
    for (const char* language : kLanguages) {
        const auto messages = readCatalogue(cataloguePath(language));
        std::map<QString, std::set<QString>> translationsBySource;
        for (const Message& message : messages)
            translationsBySource[message.source].insert(message.translation);
        int quotes = 0;
        for (const Message& message : messages) {
            for (const QString& item : quotedItems(message.source, translationsBySource)) {
                ++quotes;
                // Word joiners hold a quoted name on one line; a reader never sees them.
                const QString shown = withoutTags(message.translation).remove(QChar(0x2060));
                const std::set<QString>& names = translationsBySource[item];
                EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& name) {
                    return shown.contains(QString(name).remove(QChar(0x2060)));
                })) << language << ": \"" << shown.toStdString() << "\" names '" << item.toStdString()
                    << "', which reads \"" << names.begin()->toStdString() << "\"";
            }
        }
        // The Switch Regions reward page names the region menu's item.
        EXPECT_GE(quotes, 1) << language;
    }
}

// French sets its guillemets apart with a space that no line may break: a line
// must not end on an opening « nor start with a closing ».
TEST(TranslationCatalogues, FrenchGuillemetsHoldToTheWordsTheyQuote)
{
    const QString noBreak = QString::fromUtf8("\u00a0\u202f");
    for (const Message& message : readCatalogue(cataloguePath("french"))) {
        const QString text = withoutTags(message.translation);
        for (int at = 0; at < text.size(); ++at) {
            if (text[at] == QChar(0x00ab)) {
                EXPECT_TRUE(at + 1 < text.size() && noBreak.contains(text[at + 1])) << text.toStdString();
            }
            if (text[at] == QChar(0x00bb)) {
                EXPECT_TRUE(at > 0 && noBreak.contains(text[at - 1])) << text.toStdString();
            }
        }
    }
}

bool joinsTheNextLetter(QChar letter)
{
    const QChar::JoiningType type = letter.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Left || type == QChar::Joining_Causing;
}

bool joinsTheLetterBefore(QChar letter)
{
    const QChar::JoiningType type = letter.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Right || type == QChar::Joining_Causing;
}

// The letter next to text[at] in the direction `step`, over the vowel marks
// between them (they join nothing themselves); a space where there is none.
QChar neighbour(const QString& text, int at, int step)
{
    for (at += step; at >= 0 && at < text.size(); at += step) {
        if (text[at].joiningType() != QChar::Joining_Transparent)
            return text[at];
    }
    return QChar(' ');
}

// The shortcut markers (a lone &) of `text` that cut a joined word: Qt shapes
// the letter it underlines apart from its neighbours, so a marked letter that
// joins the one before it or the one after it shows as a word broken in two
// ("&نعم" as "ن عم").
QStringList markersCuttingAWord(const QString& text)
{
    QStringList cutting;
    for (int at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '&')
            continue;
        const int marked = ++at;  // "&&" is a shown ampersand: both are passed over
        if (text[marked] == '&')
            continue;
        const QChar before = neighbour(text, marked - 1, -1);  // before the marker
        const QChar after = neighbour(text, marked, 1);
        if ((joinsTheNextLetter(before) && joinsTheLetterBefore(text[marked])) ||
            (joinsTheNextLetter(text[marked]) && joinsTheLetterBefore(after)))
            cutting << text.mid(std::max(0, marked - 3), 7);
    }
    return cutting;
}

TEST(TranslationCatalogues, ShortcutMarkersFindJoinedLetters)
{
    const std::pair<const char*, bool> rows[] = {
        {"&نعم", true},           // the first letter joins the next
        {"أ&عد", true},           // the marked letter joins the next, not the one before
        {"ا&نسخ", true},
        {"و&صلة", true},
        {"ال&ا", true},            // the last letter joins the one before
        {"إ&نهاء %1", true},
        {"&قّص", true},            // over a vowel mark
        {"&إلغاء", false},         // the first letter joins neither side
        {"در&ا", false},           // between two letters that join nothing forward
        {"نعم (&Y)", false},
        {"نسخ && لصق", false},
        {"&Copy", false},
        {"Cu&t", false},
        {"&", false},
    };
    for (const auto& [text, cuts] : rows)
        EXPECT_EQ(cuts, !markersCuttingAWord(QString::fromUtf8(text)).isEmpty()) << text;
}

// A shortcut marker never breaks a word on screen: in a joined script it stands
// beside the word, as "(&Y)", or on a letter that joins neither neighbour.
TEST(TranslationCatalogues, KeepEachWordWholeAroundItsShortcutMarker)
{
    for (const char* language : kLanguages) {
        for (const Message& message : readCatalogue(cataloguePath(language))) {
            EXPECT_EQ(QStringList(), markersCuttingAWord(message.translation))
                << language << ": " << message.context.toStdString() << " \"" << message.source.toStdString()
                << "\" reads \"" << message.translation.toStdString() << "\"";
        }
    }
}

// The last line of `text` laid out right to left, `width` pixels wide, in the
// application's font, as a message box or label lays out its text.
QString lastLine(const QString& text, int width)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine last;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        last = line;
    }
    layout.endLayout();
    return text.mid(last.textStart(), last.textLength()).trimmed();
}

// Arabic paragraphs that end on the program's name (the error boxes, the
// mandatory update's box, banners): at whatever width a box or label gives
// them, the name never stands alone on the last line; it moves there with the
// word before it, and a closing request to restart moves there whole.
TEST(TranslationCatalogues, ArabicParagraphsNeverLeaveTheNameAloneOnTheLastLine)
{
    const QRegularExpression space("\\s", QRegularExpression::UseUnicodePropertiesOption);  // no-break too
    int paragraphs = 0;
    int requests = 0;
    for (const Message& message : readCatalogue(cataloguePath("arabic"))) {
        if (Qt::mightBeRichText(message.translation))
            continue;
        const bool request = message.source.endsWith("Please restart Brevanto.");
        requests += request;
        for (const QString& paragraph : message.translation.split('\n')) {
            if (!paragraph.endsWith("Brevanto."))
                continue;
            ++paragraphs;
            const int lastSpace = paragraph.lastIndexOf(space);
            const int held = request ? paragraph.lastIndexOf(". ") + 2 : paragraph.lastIndexOf(space, lastSpace - 1) + 1;
            ASSERT_GT(held, 1) << paragraph.toStdString();
            const QString tail = paragraph.mid(held);
            const int tailWidth = QFontMetrics(QApplication::font()).horizontalAdvance(tail);
            for (int width = tailWidth + 1; width <= 600; ++width) {
                ASSERT_TRUE(lastLine(paragraph, width).endsWith(tail))
                    << width << " pixels wide, the last line reads \"" << lastLine(paragraph, width).toStdString()
                    << "\" of " << paragraph.toStdString();
            }
        }
    }
    EXPECT_EQ(3, requests);
    EXPECT_GE(paragraphs, 10);
}

// Texts the user sends to friends (the referral post), not texts the client
// says to the user: they may speak as friends do.
bool saidToFriends(const Message& message)
{
    return message.source.startsWith("I took back my online privacy with @%1.") ||
           message.source == "Check out Brevanto!";
}

// Each catalogue holds to one variety of its language and one way of speaking
// to the reader; the words below mark the other one.
TEST(TranslationCatalogues, HoldToOneVarietyAndOneFormOfAddress)
{
    struct Row
    {
        const char* language;
        const char* holdsTo;
        std::vector<const char*> otherMarkers;  // case-insensitive
    };
    const Row rows[] = {
        {"portuguese", "Brazilian Portuguese",
         {
             // European forms: "a ligar", "estamos a enviar", the article before a possessive.
             R"((?:^|[.!?]\s+|\b(?:estamos|está|estão|estou|continuar|continua)\s+)a\s+\w+(?:ar|er|ir)\b)",
             R"(\bligaç(?:ão|ões)\b|\bliga-se\b|\bligou-se\b|\bligad[oa] à\b)",
             R"((?<![\w])(?<!todos )(?<!todas )(?:o|a|os|as) (?:seu|sua|seus|suas)\b)",
             R"(\bpalavras?-passe\b|\bficheiros?\b|\butilizador|\btransfer(?:ir|ência)|\bcontact[aeo])",
             R"(\bdetet|\bregist(?!r)|\becrã|\bdefinições\b|\bpartilh|\baplicaç(?:ão|ões)\b|\bequipa\b)",
             R"(\bintroduza\b|\bsubmeter\b|\benviámos\b|\bencript|\bconnosco\b|\bbónus\b|\ba si\b|\bqualquer lado\b)",
             // Signing in: Brazilian "entrar", European "iniciar sessão".
             R"(\b(?:iniciar|inicie|terminar|termine)\s+(?:a\s+)?sessão\b|\btelemóvel\b)",
         }},
        {"spanish", "tú",
         {
             R"(\b(?:usted|ustedes|su|sus|le|les)\b)",
             R"(\b(?:compruebe|inténtelo|intente|vuelva|introduzca|haga|espere|visite|inicie|cree|confirme)\b)",
             R"(\b(?:reinicie|póngase|regístrese|olvídese|manténgase|elija|navegue|copie|ciérrela|olvidó)\b)",
             R"(\b(?:desea|debería|parece que está)\b)",
         }},
        {"german", "Sie", {R"(\b(?:du|dich|dir|dein|deine|deinen|deinem|deiner|deines)\b)"}},
        {"french", "vous", {R"(\b(?:tu|toi|ton|ta|tes|te)\b|\bt['’])"}},
        {"russian", "вы", {R"(\b(?:ты|тебя|тебе|тобой|твой|твоя|твоё|твое|твои|твоего|твоей|твоих|твоим|твоему|твою)\b)"}},
        {"polish", "ty", {R"(\b(?:pan|pana|panu|panem|pani|panią|państwo|państwa|państwu)\b)"}},
        {"indonesian", "Anda", {R"(\b(?:kamu|kau|engkau|dirimu|milikmu)\b)"}},
    };
    for (const Row& row : rows) {
        for (const Message& message : readCatalogue(cataloguePath(row.language))) {
            if (saidToFriends(message))
                continue;
            for (const char* pattern : row.otherMarkers) {
                const QStringList found = markersIn(message.translation, QStringLiteral("(?i)") + pattern);
                EXPECT_TRUE(found.isEmpty())
                    << row.language << " holds to " << row.holdsTo << ", but \"" << found.join("\", \"").toStdString()
                    << "\" in: " << message.translation.toStdString();
            }
        }
    }
}

// Inside a sentence a catalogue writes the word one way: "internet" or "Internet".
TEST(TranslationCatalogues, WriteInternetOneWay)
{
    for (const char* language : kLanguages) {
        std::map<QString, QString> spellings;  // spelling -> a text that uses it
        for (const Message& message : readCatalogue(cataloguePath(language))) {
            const QStringList found =
                markersIn(message.translation, R"((?i)(?<![.!?:]\s)(?<!^)(?<![\w-])internet(?![\w-]))");
            for (const QString& spelling : found)
                spellings.emplace(spelling, message.translation);
        }
        EXPECT_LE(spellings.size(), 1u) << language << ": \"" << spellings.begin()->second.toStdString()
                                         << "\" beside \"" << spellings.rbegin()->second.toStdString() << "\"";
    }
}

// Where the middle of `part` shows, from the left, in `text` laid out in a
// right-to-left paragraph as a label of the client lays it out.
qreal shownAt(const QString& text, const QString& part)
{
    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    document.setTextWidth(400);
    document.size();  // lays the text out
    const QTextCursor found = document.find(part);
    if (found.isNull()) {
        ADD_FAILURE() << "no " << part.toStdString() << " in " << text.toStdString();
        return 0;
    }
    const QTextBlock block = found.block();
    // Inside the part: at its edges a cursor lies between two runs of either direction.
    const int middle = (found.selectionStart() + found.selectionEnd()) / 2 - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(middle);
    if (!line.isValid()) {
        ADD_FAILURE() << "not laid out: " << text.toStdString();
        return 0;
    }
    return line.cursorToX(middle);
}

// The About page and the About dialog give the same years: they read the same
// way in both, in Arabic as in English (2012 on the left).
TEST(TranslationCatalogues, ArabicWritesTheYearsTheSameWayInBothAboutTexts)
{
    int texts = 0;
    for (const Message& message : readCatalogue(cataloguePath("arabic"))) {
        if (!message.source.contains("2012-2026"))
            continue;
        ++texts;
        EXPECT_LT(shownAt(message.translation, "2012"), shownAt(message.translation, "2026"))
            << message.context.toStdString() << ": " << message.translation.toStdString();
    }
    EXPECT_EQ(2, texts);
}

TEST(TranslationCatalogues, AreCompiledIntoTheResources)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(language)));
        const QString usage = translator.translate("bvUIMainMenu", "Your usage");
        EXPECT_FALSE(usage.isEmpty());
        EXPECT_NE("Your usage", usage);
    }
    QTranslator missing;
    EXPECT_FALSE(missing.load(":/klingon.qm"));
}

// Running lupdate over the sources must find nothing new: every text a source
// marks for translation is already in all nine catalogues.
TEST(TranslationCatalogues, AreInStepWithTheSources)
{
    bvTest::TempDir copies("bvcatalogues");
    // The include path lets lupdate see the namespaces of classes declared in headers.
    QStringList arguments = {"-silent", "-locations", "none", "-no-obsolete", "-I", BV_SOURCE_DIR, BV_SOURCE_DIR "/ui", "-ts"};
    std::map<QString, std::vector<Message>> before;
    for (const char* language : kLanguages) {
        const QString copy = QString::fromStdString((copies / (std::string(language) + ".ts")).string());
        ASSERT_TRUE(QFile::copy(cataloguePath(language), copy));
        before[language] = readCatalogue(copy);
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(BV_LUPDATE, arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(0, lupdate.exitCode()) << lupdate.readAll().toStdString();

    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const QString copy = QString::fromStdString((copies / (std::string(language) + ".ts")).string());
        std::set<std::pair<QString, QString>> was, is;
        for (const Message& message : before[language])
            was.emplace(message.context, message.source);
        for (const Message& message : readCatalogue(copy)) {
            is.emplace(message.context, message.source);
            EXPECT_FALSE(message.unfinished) << message.source.toStdString();
        }
        EXPECT_EQ(was, is);
    }
}

}  // namespace
