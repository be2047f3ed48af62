// A card's title and text take the lines they need, the text below the title,
// and the card grows with them; past their bounds they are cut, whole in the
// card's tooltip.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/notify/bvUICardTextFit.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/widgets/bvUILineSpacing.h"

namespace {

using bvUI::NotificationWidget;
using bvUI::NotificationWidgetPtr;

// A text of `count` lines, each a short word on its own line.
QString lines(int count, const char* word)
{
    QStringList all;
    for (int line = 1; line <= count; ++line)
        all << QString("%1 %2").arg(word).arg(line);
    return all.join('\n');
}

NotificationWidgetPtr makeCard(bool action, const QString& title, const QString& text)
{
    if (action)
        return NotificationWidget::createActionCard(title, text, "UPGRADE", ":/honk.png");
    return NotificationWidget::create(title, text, 0);
}

QWidget* formOf(const NotificationWidgetPtr& card)
{
    return card->growlWidget ? static_cast<QWidget*>(card->growlWidget)
                             : static_cast<QWidget*>(card->actionGrowlWidget);
}

// Where a label's text lies in the form: the label's room, as tall as its
// text, placed as the label aligns it.
QRect textIn(QWidget* form, QLabel* label)
{
    const int height = label->heightForWidth(label->width());
    int top = 0;
    if (label->alignment() & Qt::AlignVCenter)
        top = (label->height() - height) / 2;
    return QRect(label->mapTo(form, QPoint(0, top)), QSize(label->width(), height));
}

// A text as a reader sees it: the invisible marks that set its direction left out.
QString withoutDirectionMarks(QString text)
{
    return text.remove(QChar(0x200E)).remove(QChar(0x200F));
}

struct Shown
{
    QRect title;
    QRect text;
    int frameHeight;
};

Shown shownOf(const NotificationWidgetPtr& card)
{
    QWidget* form = formOf(card);
    // Shown, the card takes the height its form asks for.
    card->show();
    return {textIn(form, form->findChild<QLabel*>("m_headerLabel")),
            textIn(form, form->findChild<QLabel*>("m_detailsLabel")), form->parentWidget()->height()};
}

// However many lines each takes, the text starts below the title's last line,
// as far below as a title of one line has it, and the card grows to hold both
// (the action card's button below them): nothing is cut, nothing drawn over.
TEST(CardGrowth, TitleAndTextTakeTheLinesTheyNeed)
{
    struct Row
    {
        bool action;
        int titleLines;
        int textLines;
    };
    const Row rows[] = {
        {false, 1, 2}, {false, 2, 1}, {false, 3, 2}, {false, 1, 3}, {false, 3, 10},
        {true, 1, 3},  {true, 2, 3},  {true, 3, 1},  {true, 3, 10},
    };
    for (const bool action : {false, true}) {
        const Shown designed = shownOf(makeCard(action, lines(1, "Title"), lines(action ? 3 : 2, "text")));
        const int designedGap = designed.text.top() - designed.title.bottom();
        EXPECT_EQ(action ? 282 : 93, designed.frameHeight) << "the designed card, action " << action;
        for (const Row& row : rows) {
            if (row.action != action)
                continue;
            const std::string name = std::string(action ? "action" : "plain") + " card, title of " +
                                     std::to_string(row.titleLines) + " lines, text of " +
                                     std::to_string(row.textLines);
            const NotificationWidgetPtr card =
                makeCard(action, lines(row.titleLines, "Title"), lines(row.textLines, "text"));
            const Shown shown = shownOf(card);
            QWidget* form = formOf(card);
            if (action) {
                // Centred in their rooms: the text keeps at least the designed distance.
                EXPECT_GE(shown.text.top() - shown.title.bottom(), std::min(designedGap, 6)) << name;
                auto* button = form->findChild<QPushButton*>("m_actionButton");
                EXPECT_LT(shown.text.bottom(), button->geometry().top()) << name;
                EXPECT_EQ(form->height() - 1, button->geometry().bottom()) << name;
            } else {
                EXPECT_EQ(designedGap, shown.text.top() - shown.title.bottom()) << name;
                EXPECT_EQ(designed.text.top() + shown.title.height() - designed.title.height(), shown.text.top())
                    << name;
                auto* picture = form->findChild<QWidget*>("m_container");
                EXPECT_LE(shown.text.bottom(), picture->geometry().bottom() - 10) << name;
            }
            // Texts the designed card holds leave it as designed.
            if (row.titleLines == 1 && row.textLines <= (action ? 3 : 2)) {
                EXPECT_EQ(designed.frameHeight, shown.frameHeight) << name;
            }
            EXPECT_TRUE(form->toolTip().isEmpty()) << name;
        }
    }
}

// The grown plain card's picture keeps its rounded ends and its strip runs the
// whole height; the symbol stays in the strip's middle.
TEST(CardGrowth, ThePictureStretchesBetweenItsEnds)
{
    const NotificationWidgetPtr card = makeCard(false, lines(3, "Title"), lines(6, "text"));
    auto* picture = formOf(card)->findChild<QWidget*>("m_container");
    ASSERT_GT(picture->height(), 80);
    const QImage drawn = picture->grab().toImage();
    const QImage designed(":/notification-blue.png");
    const int h = picture->height();
    struct Row
    {
        const char* where;
        QPoint inCard;
        QPoint inPicture;
    };
    const Row rows[] = {
        {"top left corner", {0, 0}, {0, 0}},
        {"bottom left corner", {0, h - 1}, {0, 79}},
        {"bottom right corner", {349, h - 1}, {349, 79}},
        {"strip near the bottom", {30, h - 5}, {30, 75}},
        {"strip in the middle row", {30, h / 2}, {30, 40}},
        {"white beside the texts near the bottom", {200, h - 5}, {200, 75}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(designed.pixelColor(row.inPicture), drawn.pixelColor(row.inCard)) << row.where;
}

// Past its bound a title or a text is cut after what fits and ends in "…"; the
// card's tooltip holds both whole. At the bound nothing is cut.
TEST(CardGrowth, PastTheBoundATextIsCutAndWholeInTheTooltip)
{
    struct Row
    {
        bool action;
        const char* label;
        int lines;
        bool cut;
    };
    // The bounds every screen shows whole under the menu bar, written out here:
    // a bound moved in the code must fail this test, not move it along.
    const int title = 3;
    const int text = 10;
    const Row rows[] = {
        {false, "m_headerLabel", title, false}, {false, "m_headerLabel", title + 1, true},
        {false, "m_detailsLabel", text, false}, {false, "m_detailsLabel", text + 1, true},
        {true, "m_headerLabel", title, false},  {true, "m_headerLabel", title + 1, true},
        {true, "m_detailsLabel", text, false},  {true, "m_detailsLabel", text + 1, true},
    };
    for (const Row& row : rows) {
        const bool isTitle = std::string(row.label) == "m_headerLabel";
        const QString given = lines(row.lines, isTitle ? "Title" : "text");
        const QString other = isTitle ? QString("text") : QString("Title");
        const NotificationWidgetPtr card = makeCard(row.action, isTitle ? given : other, isTitle ? other : given);
        QWidget* form = formOf(card);
        auto* label = form->findChild<QLabel*>(row.label);
        const QString shown = bvUI::givenText(label);
        const std::string name = std::string(row.action ? "action " : "plain ") + row.label + ", " +
                                 std::to_string(row.lines) + " lines";
        if (row.cut) {
            const QString seen = withoutDirectionMarks(shown);
            EXPECT_TRUE(seen.endsWith(QChar(0x2026))) << name << ": " << shown.toStdString();
            EXPECT_TRUE(given.startsWith(seen.chopped(1).trimmed())) << name << ": " << shown.toStdString();
            const QString wholeTitle = isTitle ? given : other;
            const QString wholeText = isTitle ? other : given;
            EXPECT_EQ(wholeTitle + "\n" + wholeText, form->toolTip()) << name;
        } else {
            EXPECT_EQ(given, shown) << name;
            EXPECT_TRUE(form->toolTip().isEmpty()) << name;
        }
    }
}

// Sets the application's layout direction, as the client does for Arabic, for
// the cards made while it lives.
class LayoutDirection
{
public:
    explicit LayoutDirection(Qt::LayoutDirection direction) { QApplication::setLayoutDirection(direction); }
    ~LayoutDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    LayoutDirection(const LayoutDirection&) = delete;
    LayoutDirection& operator=(const LayoutDirection&) = delete;
};

// Where the ellipsis of a cut label stands beside the last letter before it,
// as the label lays its text out: +1 right of it, -1 left of it, 0 when the
// label shows no ellipsis.
int ellipsisSide(const QLabel* label)
{
    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(label->layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (label->textFormat() == Qt::PlainText)
        document.setPlainText(label->text());
    else
        document.setHtml(label->text());
    document.setTextWidth(label->width());
    document.size();
    const QTextBlock block = document.lastBlock();
    const QString text = block.text();
    const int ellipsis = text.lastIndexOf(QChar(0x2026));
    int letter = ellipsis - 1;
    while (letter >= 0 && !text.at(letter).isLetterOrNumber())
        --letter;
    if (ellipsis < 0 || letter < 0)
        return 0;
    const QTextLine line = block.layout()->lineForTextPosition(ellipsis);
    const auto middle = [&line](int at) {
        return (line.cursorToX(at, QTextLine::Leading) + line.cursorToX(at, QTextLine::Trailing)) / 2;
    };
    return middle(ellipsis) > middle(letter) ? 1 : -1;
}

// A cut text ends in "…" at the end of its own reading: right of the last
// word of an English text, left of that of an Arabic one, whichever way the
// card itself runs (an English name in an Arabic card, an Arabic one in an
// English card).
TEST(CardGrowth, ACutTextEndsWhereItsOwnReadingEnds)
{
    struct Row
    {
        Qt::LayoutDirection card;
        const char* words;
        int ellipsisSide;
    };
    const Row rows[] = {
        {Qt::LeftToRight, "Unsecured network", 1},
        {Qt::RightToLeft, "Unsecured network", 1},
        {Qt::LeftToRight, "شبكة غير آمنة", -1},
        {Qt::RightToLeft, "شبكة غير آمنة", -1},
    };
    for (const Row& row : rows) {
        const LayoutDirection direction(row.card);
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << QString::fromUtf8(row.words);
        const QString longText = words.join(' ');
        for (const bool isTitle : {true, false}) {
            const NotificationWidgetPtr card =
                makeCard(false, isTitle ? longText : QString("text"), isTitle ? QString("Title") : longText);
            auto* label = formOf(card)->findChild<QLabel*>(isTitle ? "m_headerLabel" : "m_detailsLabel");
            EXPECT_EQ(row.ellipsisSide, ellipsisSide(label))
                << (row.card == Qt::RightToLeft ? "right-to-left" : "left-to-right") << " card, "
                << (isTitle ? "title " : "text ") << row.words << ": " << label->text().toStdString();
        }
    }
}

}  // namespace
