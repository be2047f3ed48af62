// Each catalogue writes a percentage one way: the same space (or none) between
// the number and its sign, the same sign, and right to left held by marks.
#include <map>
#include <string>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// How the percentages of a text are written, each as "25" followed by the
// space between the number and its sign ("", " " or "<nbsp>") and the sign,
// "<lrm>" before and after where left-to-right marks hold it.
QStringList percentForms(const QString& shown)
{
    // A placeholder stands for a number.
    QString text = shown;
    text.replace(QRegularExpression("%L?[1-9]"), "25");
    static const QRegularExpression percentage(
        "(\\x{200e}?)(\\d+)([ \\x{00a0}\\x{202f}]?)([%\\x{066a}])(\\x{200e}?)");
    QStringList forms;
    for (auto match = percentage.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString space = found.captured(3) == " " ? " " : found.captured(3).isEmpty() ? "" : "<nbsp>";
        const QString form = "25" + space + found.captured(4);
        forms << (found.capturedLength(1) && found.capturedLength(5) ? "<lrm>" + form + "<lrm>" : form);
    }
    return forms;
}

QString shownText(const QString& translation)
{
    if (!Qt::mightBeRichText(translation))
        return translation;
    QTextDocument document;
    document.setHtml(translation);
    // The raw text keeps a no-break space.
    return document.toRawText();
}

TEST(PercentWriting, ReadsHowAPercentageIsWritten)
{
    struct Row
    {
        const char* name;
        QString text;
        QString forms;
    };
    const Row rows[] = {
        {"a placeholder's percentage", "Your usage: %1 of %2 (%3%)", "25%"},
        {"a spaced one", "Vous avez utilisé %1 % de vos données", "25 %"},
        {"one held by a no-break space", QString::fromUtf8("zu %1\u00a0% verbraucht"), "25<nbsp>%"},
        {"a number's", QString::fromUtf8("لقد استخدمت 80% من بياناتك"), "25%"},
        {"held left to right", QString::fromUtf8("استخدامك: %1 من %2 (\u200e%3%\u200e)"), "<lrm>25%<lrm>"},
        {"a mark before it only", QString::fromUtf8("استخدامك: (\u200e%3%)"), "25%"},
        {"the Arabic sign", QString::fromUtf8("استخدامك: %3\u066a"), QString::fromUtf8("25\u066a")},
        {"two percentages", "%1% and 5 %", "25%, 25 %"},
        {"no percentage", "API error: (%1%2)", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.forms.toStdString(), percentForms(row.text).join(", ").toStdString()) << row.name;
}

class PercentWritingInLanguage : public testing::TestWithParam<const char*>
{
};

// Right to left a percentage's sign shows on one side of its number or the
// other depending on the text around it (a closing bracket after it turns it
// over): held by left-to-right marks, it shows as on the other pages.
TEST_P(PercentWritingInLanguage, OneWayToWriteAPercentage)
{
    const QString language = GetParam();
    QFile file(QString(BV_SOURCE_DIR) + "/resources/translations/" + language + ".ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QStringList> textsByForm;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
            continue;
        const QString shown = shownText(xml.readElementText());
        for (const QString& form : percentForms(shown))
            textsByForm[form] << shown;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    std::string forms;
    for (const auto& [form, texts] : textsByForm)
        forms += "\n  \"" + form.toStdString() + "\" in \"" + texts.join("\", \"").toStdString() + "\"";
    EXPECT_LE(textsByForm.size(), 1u) << language.toStdString() << " writes a percentage in several ways:" << forms;
    if (language == "arabic") {
        for (const auto& entry : textsByForm)
            EXPECT_TRUE(entry.first.startsWith("<lrm>")) << "a percentage not held left to right:" << forms;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PercentWritingInLanguage,
                         testing::Values("arabic", "french", "german", "indonesian", "japanese", "polish",
                                         "portuguese", "russian", "spanish"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
