// A region name from the service inside a translated sentence: shown as its
// characters, whole where it has no space, and in its own direction.
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <gtest/gtest.h>

#include "ui/widgets/bvUIServiceName.h"

namespace {

const QString kMarkupName = QStringLiteral("<i>X</i> & Co");

// The two sentences that name the region connected to or switched to.
QString sentenceNaming(const QString& language, bool connected, const QString& shownName)
{
    QTranslator translator;
    if (language != "english") {
        EXPECT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(language))) << language.toStdString();
    }
    QCoreApplication::installTranslator(&translator);
    const QString sentence =
        connected ? QCoreApplication::translate("bvUI::VPNConnectionController::Impl",
                                                "You've connected to <b>%1</b> our secure VPN server.")
                        .arg(shownName)
                  : QCoreApplication::translate("bvUI::InAppNotifyController", "Please wait while we switch you to %1.")
                        .arg("<b>" + shownName + "</b>");
    QCoreApplication::removeTranslator(&translator);
    return sentence;
}

std::unique_ptr<QTextDocument> laidOut(const QString& richText, Qt::LayoutDirection direction, int width)
{
    auto document = std::make_unique<QTextDocument>();
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WordWrap);  // as a wrapped label lays out
    document->setDefaultTextOption(option);
    document->setHtml(richText);
    document->setTextWidth(width);
    document->size();
    return document;
}

// The lines that end inside a tag of the name, as "<line>|<next line>".
QStringList linesEndingInsideATag(const QTextDocument& document)
{
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = QString(block.text()).remove(QChar(0x2060));
        const QTextLayout* layout = block.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString before = block.text().left(line.textStart() + line.textLength()).remove(QChar(0x2060));
            if (before.lastIndexOf('<') > before.lastIndexOf('>'))
                broken << before + "|" + text.mid(before.size());
        }
    }
    return broken;
}

TEST(ServiceName, ShowsTheNamesCharactersAsTheyAre)
{
    auto document = laidOut(sentenceNaming("english", true, bvUI::serviceNameForRichText(kMarkupName)),
                            Qt::LeftToRight, 1000);
    const QString shown =
        document->toPlainText().remove(QRegularExpression("[\\x{2060}\\x{2068}\\x{2069}]"));
    EXPECT_EQ("You've connected to <i>X</i> & Co our secure VPN server.", shown.toStdString());
}

// A wrapped sentence breaks at the name's spaces only, never after the slash of
// "</i>", at any width, in the languages whose words once broke it there.
TEST(ServiceName, KeepsATagOfTheNameOnOneLine)
{
    for (const char* language : {"english", "portuguese", "russian", "arabic"}) {
        for (const bool connected : {true, false}) {
            const QString sentence = sentenceNaming(language, connected, bvUI::serviceNameForRichText(kMarkupName));
            const Qt::LayoutDirection direction =
                std::string(language) == "arabic" ? Qt::RightToLeft : Qt::LeftToRight;
            for (int width = 40; width <= 400; ++width) {
                const QStringList broken = linesEndingInsideATag(*laidOut(sentence, direction, width));
                ASSERT_TRUE(broken.isEmpty()) << language << (connected ? ", connected" : ", switching") << " at "
                                              << width << " px: " << broken.join(", ").toStdString();
            }
        }
    }
}

// Where each visible character of `part` starts, from the left, in the laid out
// text.
QVector<qreal> shownPlaces(const QTextDocument& document, const QString& part)
{
    QVector<qreal> places;
    const QTextCursor found = document.find(part);
    if (found.isNull())
        return places;
    const QTextBlock block = found.block();
    for (int at = found.selectionStart(); at < found.selectionEnd(); ++at) {
        const int inBlock = at - block.position();
        if (block.text()[inBlock] == QChar(0x2060))
            continue;  // no width of its own
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        // The character's leading edge: its left side when it reads left to right.
        places << line.cursorToX(inBlock, QTextLine::Leading);
    }
    return places;
}

// In an Arabic sentence the Latin name still reads left to right, its leading
// "<" beside the "i" it opens rather than at the far end of the name.
TEST(ServiceName, ReadsInItsOwnDirectionInsideAnArabicSentence)
{
    for (const bool connected : {true, false}) {
        const QString sentence = sentenceNaming("arabic", connected, bvUI::serviceNameForRichText(kMarkupName));
        auto document = laidOut(sentence, Qt::RightToLeft, 1000);
        const QString name = QString(bvUI::serviceNameForRichText(kMarkupName))
                                 .remove(QChar(0x2068))
                                 .remove(QChar(0x2069));
        QTextDocument unescaped;
        unescaped.setHtml(name);
        const QVector<qreal> places = shownPlaces(*document, unescaped.toPlainText());
        ASSERT_FALSE(places.isEmpty()) << sentence.toStdString();
        for (int i = 1; i < places.size(); ++i)
            EXPECT_LT(places[i - 1], places[i]) << (connected ? "connected" : "switching") << ": character " << i
                                                << " of the name stands left of the one before it";
    }
}

}  // namespace
