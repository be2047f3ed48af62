// A card's title and text take the lines they need, the text below the title,
// and the card grows with them; past their bounds they are cut, whole in the
// card's tooltip.
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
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
            if (row.titleLines == 1 && row.textLines <= (action ? 3 : 2))
                EXPECT_EQ(designed.frameHeight, shown.frameHeight) << name;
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
    const int title = bvUI::kMaxCardTitleLines;
    const int text = bvUI::kMaxCardTextLines;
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
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << name << ": " << shown.toStdString();
            EXPECT_TRUE(given.startsWith(shown.chopped(1).trimmed())) << name << ": " << shown.toStdString();
            const QString wholeTitle = isTitle ? given : other;
            const QString wholeText = isTitle ? other : given;
            EXPECT_EQ(wholeTitle + "\n" + wholeText, form->toolTip()) << name;
        } else {
            EXPECT_EQ(given, shown) << name;
            EXPECT_TRUE(form->toolTip().isEmpty()) << name;
        }
    }
}

}  // namespace
