/*
 * Reads the translation catalogues into flat lists of messages and gives the tests the text a
 * reader sees. `readCatalogue` walks the XML once, in order, and fills each message from the
 * elements that follow it. `markersIn` then matches patterns against a translation after
 * `withoutTags` and the word-joiner removal.
 */
#include "tests/ui/app/bvUITranslationCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace bvUITest {

const char* const kCatalogueLanguages[9] = {"arabic", "french",     "german",  "indonesian", "japanese",
                                            "polish", "portuguese", "russian", "spanish"};

QString cataloguePath(const char* language)
{
    // The source directory macro is pasted in as a literal, so "french" gives <source
    // dir>/resources/translations/french.ts.
    return QStringLiteral(BV_SOURCE_DIR "/resources/translations/%1.ts").arg(language);
}

std::vector<CatalogueMessage> readCatalogue(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT: an unreadable file fails the test, and the loop still runs and
    // returns no messages.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<CatalogueMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A name element sets the context for every message after it, until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back(CatalogueMessage{context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            // Source and translation fill the message opened last.
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first, because readElementText moves the reader past the
            // element.
            messages.back().unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString withoutTags(QString text)
{
    // "<b>Go</b> now" becomes "Go now".
    return text.remove(QRegularExpression("<[^>]*>"));
}

QStringList markersIn(const QString& translation, const QString& pattern)
{
    // With Unicode properties, \b and \w also cover Cyrillic and accented letters.
    const QRegularExpression marker(pattern, QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_TRUE(marker.isValid()) << pattern.toStdString();
    QStringList found;
    // Word joiners hold a Japanese phrase on one line; a reader never sees them.
    const QString shown = withoutTags(translation).remove(QChar(0x2060));
    for (auto match = marker.globalMatch(shown); match.hasNext();)
        found << match.next().captured(0);
    return found;
}

}  // namespace bvUITest
