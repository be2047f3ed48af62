// The nine catalogues: complete, faithful to the texts' markers, compiled into the
// resources, and in step with the sources.
#include <map>
#include <set>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <QXmlStreamReader>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"

namespace {

const char* const kLanguages[] = {"arabic",  "french",     "german",  "indonesian", "japanese",
                                  "polish",  "portuguese", "russian", "spanish"};

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

std::vector<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back(Message{context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString cataloguePath(const char* language)
{
    return QStringLiteral(BV_SOURCE_DIR "/resources/translations/%1.ts").arg(language);
}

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
