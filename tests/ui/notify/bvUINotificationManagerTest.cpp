/*
 * Tests the notification manager's queue: one card is on screen at a time, and the others wait
 * their turn. The next card comes up when the current one's time runs out or it is closed.
 * displayTimeMs reports the display time of the card on screen, or -1 when none is up. clear() and
 * setSuppressed() change what is shown and what may wait. Further tests check a card's colour by
 * priority, its frame size, its close button, where its arrow points, where its texts go, and the
 * action form's button signal. The helpers reach a card's frame through the parent of its form and
 * find the close button among the frame's direct children.
 */
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <string>
#include <gtest/gtest.h>

#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/widgets/bvUILineSpacing.h"

namespace {

const int kLong = 10000000;  // what callers give an action card: "until dismissed"

bvUI::NotificationWidgetPtr plainCard(const char* title)
{
    // A plain card with fixed details text.
    return bvUI::NotificationWidget::create(QString::fromLatin1(title), QStringLiteral("text"), 0);
}

bvUI::NotificationWidgetPtr actionCard()
{
    return bvUI::NotificationWidget::createActionCard("Title", "Text", "Act", ":/honk.png");
}

QWidget* frameOf(const bvUI::NotificationWidgetPtr& card)
{
    // A card has either a plain form or an action form; the frame is that form's parent widget.
    QWidget* form = card->growlWidget ? static_cast<QWidget*>(card->growlWidget)
                                      : static_cast<QWidget*>(card->actionGrowlWidget);
    return form->parentWidget();
}

// The card's own close button: the one push button that is a direct child of its frame.
QPushButton* closeButtonOf(const bvUI::NotificationWidgetPtr& card)
{
    const auto buttons = frameOf(card)->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Null unless there is exactly one such button, so callers that ASSERT on it fail when the
    // layout changes.
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

TEST(NotificationManager, SecondCardWaitsUntilTheFirstTimesOut)
{
    bvUI::NotificationManager manager;
    auto first = plainCard("first");
    auto second = plainCard("second");
    manager.show(first, 50);
    manager.show(second, kLong);

    // The first card shows at once and the second waits, so the reported time is the first card's
    // 50 ms.
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(50, manager.displayTimeMs());

    // qWaitFor runs the event loop for up to 5 s, which lets the 50 ms timer fire and the queue
    // move on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->isVisible(); }, 5000));
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(kLong, manager.displayTimeMs());
}

TEST(NotificationManager, ClosingTheFirstEarlyBringsTheSecondAtOnce)
{
    bvUI::NotificationManager manager;
    auto first = plainCard("first");
    auto second = plainCard("second");
    manager.show(first, kLong);
    manager.show(second, 5000);

    // Closing the first card before its long time runs out brings up the waiting card at once,
    // with its own 5000 ms.
    QTest::mouseClick(closeButtonOf(first), Qt::LeftButton);

    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(5000, manager.displayTimeMs());
}

TEST(NotificationManager, ClearClosesTheCardOnScreenAndDropsTheWaitingOnes)
{
    bvUI::NotificationManager manager;
    auto up = plainCard("up");
    auto waiting1 = plainCard("waiting 1");
    auto waiting2 = plainCard("waiting 2");
    manager.show(up, kLong);
    manager.show(waiting1, 1);
    manager.show(waiting2, 1);

    manager.clear();
    QTest::qWait(50);  // long enough for any 1 ms card to have come up

    EXPECT_FALSE(up->isVisible());
    EXPECT_FALSE(waiting1->isVisible());
    EXPECT_FALSE(waiting2->isVisible());
    // With nothing on screen and nothing queued, the time reads -1.
    EXPECT_EQ(-1, manager.displayTimeMs());
}

TEST(NotificationManager, WhileSuppressedShowDropsAndClearKeeps)
{
    bvUI::NotificationManager manager;
    auto up = plainCard("up");
    manager.show(up, kLong);
    manager.setSuppressed(true);

    auto dropped = plainCard("dropped");
    // While suppressed, show() drops the card, and clear() leaves the card on screen alone.
    manager.show(dropped, 1);
    manager.clear();
    EXPECT_TRUE(up->isVisible());

    manager.setSuppressed(false);
    // Closing the card on screen would bring up any queued card, so "dropped" staying hidden shows
    // it was never queued.
    up->close();
    EXPECT_FALSE(dropped->isVisible()) << "a card offered while suppressed must not wait in the queue";

    auto later = plainCard("later");
    manager.show(later, kLong);
    EXPECT_TRUE(later->isVisible());
    manager.clear();
    EXPECT_FALSE(later->isVisible());
}

TEST(NotificationManager, ZeroDisplayTimeClosesOnTheNextPassOfTheEventLoop)
{
    bvUI::NotificationManager manager;
    auto brief = plainCard("brief");
    auto next = plainCard("next");
    // A time of 0 still shows the card; it closes on a later pass of the event loop, not inside
    // show().
    manager.show(brief, 0);
    manager.show(next, kLong);
    EXPECT_TRUE(brief->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isVisible(); }, 5000));
    EXPECT_FALSE(brief->isVisible());
}

// Shown as callers show it: clear, show until dismissed, suppress. However the card
// goes, later cards must come up again.
TEST(NotificationManager, AnActionCardThatClosesLiftsItsSuppression)
{
    struct Row
    {
        const char* how;
        int timeoutMs;
        bool pressClose;
    };
    const Row rows[] = {
        {"its close button", kLong, true},
        {"its time ran out", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        bvUI::NotificationManager manager;
        auto action = actionCard();
        // The order callers use: clear, show until dismissed, then suppress.
        manager.clear();
        manager.show(action, row.timeoutMs);
        manager.setSuppressed(true);
        EXPECT_TRUE(action->isVisible());

        if (row.pressClose)
            QTest::mouseClick(closeButtonOf(action), Qt::LeftButton);
        // In the pressed row the click closes the card; in the other row its zero time closes it
        // through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !action->isVisible(); }, 5000));
        // However the action card goes, its closing lifts the suppression.
        EXPECT_FALSE(manager.isSuppressed());

        auto next = plainCard("next");
        manager.show(next, kLong);
        EXPECT_TRUE(next->isVisible());
        manager.clear();
    }
}

TEST(NotificationManager, EmptyCardIsIgnored)
{
    bvUI::NotificationManager manager;
    // A null card is ignored, so nothing is on screen and the time stays -1.
    manager.show(bvUI::NotificationWidgetPtr(), 100);
    EXPECT_EQ(-1, manager.displayTimeMs());

    auto card = plainCard("card");
    manager.show(card, kLong);
    EXPECT_TRUE(card->isVisible());
    manager.clear();
}

TEST(NotificationManager, FrameOfAReleasedCardIsDeletedLaterAfterItsTimeRunsOut)
{
    bvUI::NotificationManager manager;
    QPointer<QWidget> frame;
    {
        auto card = plainCard("card");
        frame = frameOf(card);
        manager.show(card, 0);
    }
    ASSERT_TRUE(frame);
    // QPointer nulls itself once the frame is destroyed after its time runs out; qWaitFor keeps
    // the event loop running so that deferred deletion can happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }, 5000));
}

TEST(NotificationWidget, PriorityTwoIsRedEveryOtherBlue)
{
    struct Row
    {
        int priority;
        const char* picture;
    };
    const Row rows[] = {
        {0, ":/notification-blue.png"},
        {1, ":/notification-blue.png"},
        {2, ":/notification-red.png"},
        {3, ":/notification-blue.png"},
    };
    for (const Row& row : rows) {
        auto card = bvUI::NotificationWidget::create(std::string("Title"), row.priority);
        auto* container = card->growlWidget->findChild<QWidget*>("m_container");
        ASSERT_TRUE(container);
        // On the picture's coloured strip, clear of its symbol.
        const QPoint strip(30, 5);
        // The same pixel of the resource picture and of the rendered container must match, so the
        // card must be drawn with that picture.
        EXPECT_EQ(QImage(row.picture).pixelColor(strip), container->grab().toImage().pixelColor(strip))
            << "priority " << row.priority;
    }
}

TEST(NotificationWidget, FramesAndCloseButtonsOfBothKinds)
{
    struct Row
    {
        const char* kind;
        bvUI::NotificationWidgetPtr card;
        int width;
        QRect closeButton;
    };
    // Each card kind has a fixed frame width and a 21 by 21 close button at a fixed place.
    const Row rows[] = {
        {"plain", plainCard("plain"), 370, QRect(329, 25, 21, 21)},
        {"action", actionCard(), 310, QRect(279, 20, 21, 21)},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        QWidget* frame = frameOf(row.card);
        EXPECT_EQ(row.width, frame->width());
        EXPECT_EQ(row.width, frame->minimumWidth());
        EXPECT_EQ(row.width, frame->maximumWidth());
        EXPECT_EQ(60, frame->minimumHeight());
        QPushButton* close = closeButtonOf(row.card);
        ASSERT_TRUE(close);
        EXPECT_EQ(row.closeButton, close->geometry());
        EXPECT_EQ(Qt::NoFocus, close->focusPolicy());
        EXPECT_TRUE(close->text().isEmpty());
        // Default place: 20 px inside the right edge, 20 px below the top.
        EXPECT_EQ(area.x() + area.width() - 20, frame->x() + frame->width());
        EXPECT_EQ(area.y() + 20, frame->y());
        // The card's own rect starts at its origin and is as wide as its frame.
        EXPECT_EQ(QRect(0, 0, row.width, frame->height()), row.card->rect());
    }
}

// A card centred under the status icon points its arrow at the icon, also
// where it had to move to keep its picture on the screen; near a corner the
// arrow stops at the picture's end.
TEST(NotificationWidget, ArrowPointsAtTheIconWhereverTheCardStands)
{
    struct Row
    {
        const char* kind;
        Qt::LayoutDirection direction;
        int iconFromLeft;   // the icon's middle; negative: from the right edge
        int tipFromLeft;    // where the arrow points; negative: from the right edge
        const char* picture;
    };
    // An icon 5 px from either edge still gets the arrow only 12 px in, because the arrow stops at
    // the picture's end; at 12 px and at 400 px the tip meets the icon exactly.
    const Row rows[] = {
        {"plain", Qt::LeftToRight, 400, 400, "m_container"},
        {"plain", Qt::LeftToRight, -12, -12, "m_container"},
        {"plain", Qt::LeftToRight, -5, -12, "m_container"},
        {"plain", Qt::LeftToRight, 5, 12, "m_container"},
        {"plain", Qt::RightToLeft, 400, 400, "m_container"},
        {"plain", Qt::RightToLeft, -12, -12, "m_container"},
        {"action", Qt::LeftToRight, 400, 400, "m_background"},
        {"action", Qt::LeftToRight, -12, -12, "m_background"},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A negative value counts back from the exclusive right edge, so -12 maps to area.right() + 1
    // - 12.
    const auto onScreen = [&](int fromLeft) { return fromLeft >= 0 ? area.left() + fromLeft : area.right() + 1 + fromLeft; };
    for (const Row& row : rows) {
        // The layout direction is set only while the card is built, so the card takes it; it is
        // reset at once so it cannot affect later rows or tests.
        QGuiApplication::setLayoutDirection(row.direction);
        const bvUI::NotificationWidgetPtr card = std::string(row.kind) == "plain" ? plainCard("Connected") : actionCard();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const int icon = onScreen(row.iconFromLeft);
        // The card is centred under the icon, 22 px below the top, and may shift sideways to keep
        // its picture on the screen.
        card->move(icon - card->rect().width() / 2, area.top() + 22);
        QWidget* frame = frameOf(card);
        auto* arrow = frame->findChild<QLabel*>("m_topArrow");
        ASSERT_TRUE(arrow);
        const std::string where = std::string(row.kind) + (row.direction == Qt::RightToLeft ? " right to left" : "") +
                                  ", icon at " + std::to_string(icon);
        // The arrow picture is centred in its label.
        EXPECT_EQ(onScreen(row.tipFromLeft), arrow->mapToGlobal(QPoint(arrow->width() / 2, 0)).x()) << where;
        const auto* picture = frame->findChild<QWidget*>(row.picture);
        const QRect shown(picture->mapToGlobal(QPoint(0, 0)), picture->size());
        // One pixel of slack is allowed at the left edge.
        EXPECT_LE(area.left(), shown.left() + 1) << where;
        EXPECT_GE(area.right(), shown.right()) << where;
        // The vertical place asked for is kept whatever the sideways shift.
        EXPECT_EQ(area.top() + 22, frame->y()) << where;
    }
}

TEST(NotificationWidget, CardTextsReachTheForms)
{
    // The std::string overloads read their bytes as UTF-8, as the expected labels show.
    auto plain = bvUI::NotificationWidget::create(std::string("Gr\xc3\xbc\xc3\x9f"), std::string("dé"), 0);
    EXPECT_EQ(QString::fromUtf8("Grüß"), plain->growlWidget->findChild<QLabel*>("m_headerLabel")->text());
    EXPECT_EQ(QString::fromUtf8("dé"), bvUI::givenText(plain->growlWidget->findChild<QLabel*>("m_detailsLabel")));

    auto action = bvUI::NotificationWidget::createActionCard("Head", "Body", "Go", ":/honk.png");
    EXPECT_EQ("Head", action->actionGrowlWidget->findChild<QLabel*>("m_headerLabel")->text());
    EXPECT_EQ("Body", bvUI::givenText(action->actionGrowlWidget->findChild<QLabel*>("m_detailsLabel")));
    EXPECT_EQ("Go", action->actionGrowlWidget->findChild<QPushButton*>("m_actionButton")->text());
    // An action card has no plain form.
    EXPECT_EQ(nullptr, action->growlWidget);
}

TEST(ActionGrowlWidget, EachPressOfTheButtonEmitsOnce)
{
    bvUI::ActionGrowlWidget form;
    QSignalSpy spy(&form, &bvUI::ActionGrowlWidget::actionBtnClicked);
    auto* button = form.findChild<QPushButton*>("m_actionButton");
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Each click emits actionBtnClicked exactly once, so the count grows by one per press.
    EXPECT_EQ(1, spy.count());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(2, spy.count());
}

}  // namespace
