/*
 * Exercises the torrent pop-up only through its setters and showNotification, then inspects its
 * children by object name. It checks the fixed form geometry and stacking, the title and
 * description chosen for each sign-in and VPN state, and the six-second single-shot close of the
 * optimised variant. It also checks how long translated texts resize the title font and the two
 * buttons, placement under the status icon, and which buttons emit executionButtonPressed.
 * Translations come from QTranslator subclasses that Installed registers application-wide for one
 * scope. Each test builds its own pop-up on the stack.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <utility>

#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/notify/bvUITorrentNotification.h"

namespace {

// The close timer is found as the single direct QTimer child. Returning null when there are none
// or several makes the caller's ASSERT fail rather than pick the wrong timer.
QTimer* closeTimerOf(bvUI::TorrentNotification& popup)
{
    const auto timers = popup.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.front() : nullptr;
}

// The result of findChild is dereferenced without a check, so a misspelt label name crashes the
// test instead of failing it.
QString text(bvUI::TorrentNotification& popup, const char* label)
{
    return popup.findChild<QLabel*>(label)->text();
}

// The form is checked as built, before any show: a 466x167 frameless, stay-on-top window and the
// exact rectangle of each named child.
TEST(TorrentNotification, FormGeometry)
{
    struct Row
    {
        const char* name;
        QRect geometry;
    };
    // Both background labels are 700 wide and so run past the 466-pixel window's right edge. Only
    // their position and size are compared here.
    const Row rows[] = {
        {"label_bg_gray", QRect(0, 119, 700, 49)},   {"button_upgrade", QRect(211, 128, 113, 29)},
        {"label_nl_arrows_image", QRect(30, 31, 36, 60)}, {"label_title", QRect(90, 25, 340, 21)},
        {"label_description", QRect(90, 55, 360, 65)}, {"button_dismiss", QRect(340, 128, 113, 29)},
        {"button_close", QRect(439, 20, 17, 17)},     {"top_arrow", QRect(0, 0, 466, 10)},
        {"label_bg_lightgray", QRect(0, 10, 700, 109)},
    };
    bvUI::TorrentNotification popup;
    EXPECT_EQ(QSize(466, 167), popup.size());
    EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    for (const Row& row : rows) {
        auto* widget = popup.findChild<QWidget*>(row.name);
        // ASSERT ends the test on a missing child, so the geometry line below never dereferences
        // null.
        ASSERT_TRUE(widget) << row.name;
        EXPECT_EQ(row.geometry, widget->geometry()) << row.name;
    }
    // Stacking: the arrow on top, the light body at the bottom.
    const auto children = popup.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Direct children are listed from the bottom of the stacking order to the top, so the front
    // entry is the lowest widget and the back entry the highest.
    EXPECT_EQ("label_bg_lightgray", children.front()->objectName());
    EXPECT_EQ("top_arrow", children.back()->objectName());
}

// The optimised variant is 118 high instead of 167 and arms a 6000 ms single-shot close. The test
// shows that a close still pending from that variant is stopped when the other variant is shown.
TEST(TorrentNotification, OptimisedVariantClosesItselfAndTheOtherVariantStays)
{
    bvUI::TorrentNotification popup;
    popup.setTorrentOptimized(true);
    popup.showNotification();

    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(118, popup.height());
    EXPECT_EQ("Torrent Optimized Enabled", text(popup, "label_title"));
    EXPECT_EQ("Torrent Optimized Enabled", popup.windowTitle());
    EXPECT_EQ("Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.",
              text(popup, "label_description"));
    QTimer* timer = closeTimerOf(popup);
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(6000, timer->interval());

    // Restarting a single-shot timer with 0 keeps it single-shot and fires it on the next
    // event-loop pass. qWaitFor spins the loop for up to 5000 ms until the pop-up hides.
    timer->start(0);  // let it fire now rather than in six seconds
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup.isVisible(); }, 5000));

    // Showing again re-arms the same timer object that closeTimerOf found, which is why the
    // pointer stays valid here.
    popup.showNotification();
    ASSERT_TRUE(timer->isActive());
    popup.setTorrentOptimized(false);
    popup.showNotification();
    EXPECT_FALSE(timer->isActive()) << "a close left by the optimised variant must not close this one";
    EXPECT_EQ(167, popup.height());
    EXPECT_TRUE(popup.isVisible());
    popup.close();
}

// Only the case of being logged in with the VPN connected gives the disconnected title and the
// unsupported-plan text. The other three combinations give the exposed texts. The window title
// follows the label title in every row.
TEST(TorrentNotification, TextsFollowSignInAndConnection)
{
    const QString exposed = "Protect yourself while torrenting";
    const QString unsupported = "Brevanto is disconnected";
    struct Row
    {
        bool loggedIn;
        bool vpnConnected;
        QString title;
        QString description;
    };
    const QString exposedText = "Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay "
                                "protected while torrenting.";
    const QString unsupportedText = "Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto "
                                    "Quenta VPN to stay protected while torrenting.";
    const Row rows[] = {
        {false, false, exposed, exposedText},
        {false, true, exposed, exposedText},
        {true, false, exposed, exposedText},
        {true, true, unsupported, unsupportedText},
    };
    // A fresh pop-up per row keeps flags set by an earlier row from leaking into the next one.
    for (const Row& row : rows) {
        bvUI::TorrentNotification popup;
        popup.setLoggedIn(row.loggedIn);
        popup.setConnected(row.vpnConnected);
        popup.showNotification();
        // std::to_string turns the bools into "0" or "1" for the failure message.
        const std::string where = "loggedIn " + std::to_string(row.loggedIn) + " vpnConnected " +
                                  std::to_string(row.vpnConnected);
        EXPECT_EQ(row.title, text(popup, "label_title")) << where;
        EXPECT_EQ(row.title, popup.windowTitle()) << where;
        EXPECT_EQ(row.description, text(popup, "label_description")) << where;
        popup.close();
    }
}

// A catalogue of the pop-up's own texts, with translations far longer than the
// form was laid out for.
class LongCatalogue : public QTranslator
{
public:
    // isEmpty returns false so that Qt consults this translator at all. An empty QString from
    // translate counts as no translation, so every other text falls back to its source.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "bvUI::TorrentNotification") != 0)
            return QString();
        if (qstrcmp(source, "DISMISS") == 0)
            return QStringLiteral("NO THANKS, REMIND ME ANOTHER TIME");
        return QString();
    }
};

// Installed for one scope.
struct Installed
{
    // The translator is registered for as long as this object lives. Because it is declared after
    // the catalogue, it is destroyed first, so the translator is removed before it is deleted.
    explicit Installed(QTranslator* translator) : translator(translator)
    {
        QCoreApplication::installTranslator(translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(translator); }
    QTranslator* translator;
};

// A catalogue that gives the optimised variant's title the text of the test.
class TitleCatalogue : public QTranslator
{
public:
    // Only the optimised variant's title is replaced; every other lookup returns empty and keeps
    // its source text.
    explicit TitleCatalogue(QString title) : m_title(std::move(title)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "bvUI::TorrentNotification") == 0 && qstrcmp(source, "Torrent Optimized Enabled") == 0)
            return m_title;
        return QString();
    }

private:
    QString m_title;
};

// A title keeps at least the description's 13 px: it shrinks from its 16 px to
// fit one line, and a longer one wraps, keeping clear of the close button and
// of the description.
TEST(TorrentNotification, TitleShrinksNoSmallerThanItsBodyAndWrapsInstead)
{
    struct Row
    {
        const char* title;
        int minPixels;
        int maxPixels;
        bool wraps;
    };
    // The untranslated title keeps exactly 16 px. The medium French title may shrink to anywhere
    // from 13 to 15 px on one line. The long title stops at 13 px and turns on word wrap.
    const Row rows[] = {
        {"Torrent Optimized Enabled", 16, 16, false},
        {"Protégez-vous pendant vos téléchargements", 13, 15, false},
        {"Optimised torrent protection has been switched on for this connection", 13, 13, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // The catalogue and its installation are declared before the pop-up, so the pop-up is
        // destroyed first at the end of each iteration.
        TitleCatalogue catalogue{QString::fromUtf8(row.title)};
        Installed installed(&catalogue);
        bvUI::TorrentNotification popup;
        popup.setTorrentOptimized(true);
        popup.showNotification();
        auto* title = popup.findChild<QLabel*>("label_title");
        auto* description = popup.findChild<QLabel*>("label_description");
        auto* close = popup.findChild<QWidget*>("button_close");
        ASSERT_EQ(QString::fromUtf8(row.title), title->text());
        // Polishing applies any style sheet now, so font() reports the pixel size actually used
        // rather than an unstyled default.
        title->ensurePolished();
        description->ensurePolished();
        EXPECT_GE(title->font().pixelSize(), row.minPixels);
        EXPECT_LE(title->font().pixelSize(), row.maxPixels);
        EXPECT_GE(title->font().pixelSize(), description->font().pixelSize());
        EXPECT_EQ(row.wraps, title->wordWrap());
        const QFontMetrics metrics(title->font());
        // The text is measured in a box as wide as the label and 1000 px tall, wrapping only when
        // the label wraps. The width and height checks then prove it is drawn in full.
        const QRect drawn = metrics.boundingRect(QRect(0, 0, title->width(), 1000),
                                                 title->wordWrap() ? Qt::TextWordWrap : 0, title->text());
        EXPECT_LE(drawn.width(), title->width());
        EXPECT_LE(drawn.height(), title->height());
        // Strict comparisons: the title's right edge must sit left of the close button, and its
        // bottom must sit above the description.
        EXPECT_LT(title->geometry().right(), close->geometry().left());
        EXPECT_LT(title->geometry().bottom(), description->geometry().top());
        EXPECT_GE(title->geometry().top(), popup.findChild<QWidget*>("top_arrow")->geometry().bottom());
        popup.close();
    }
}

// The dismiss button becomes its text advance plus 10 wide and grows leftwards, so its right edge
// stays at 340 + 113. The upgrade button shifts left by the same amount d and keeps its 113 width.
// For example, an advance of 200 gives a width of 210 and d = 97, which puts dismiss at x 243 and
// upgrade at x 114.
TEST(TorrentNotification, LongDismissWidensItsButtonToTheLeftAndPushesTheOther)
{
    LongCatalogue catalogue;
    Installed installed(&catalogue);
    bvUI::TorrentNotification popup;
    popup.showNotification();

    auto* dismiss = popup.findChild<QPushButton*>("button_dismiss");
    auto* upgrade = popup.findChild<QPushButton*>("button_upgrade");
    ASSERT_EQ("NO THANKS, REMIND ME ANOTHER TIME", dismiss->text());
    const int w = dismiss->fontMetrics().horizontalAdvance(dismiss->text());
    ASSERT_GT(w, 113);
    const int d = w + 10 - 113;
    EXPECT_EQ(QRect(340 - d, 128, w + 10, 29), dismiss->geometry());
    EXPECT_EQ(QRect(211 - d, 128, 113, 29), upgrade->geometry());

    // A second show must not widen or move the buttons again, even though the text is still longer
    // than 113.
    popup.showNotification();  // shown again: the buttons stay where they went
    EXPECT_EQ(QRect(340 - d, 128, w + 10, 29), dismiss->geometry());
    popup.close();
}

// Only "LEARN MORE", made longer than its button.
class LongUpgradeCatalogue : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "bvUI::TorrentNotification") == 0 && qstrcmp(source, "LEARN MORE") == 0)
            return QStringLiteral("FIND OUT MORE ABOUT THE PLANS");
        return QString();
    }
};

// Here only the upgrade button widens, with its right edge fixed at 324, and dismiss keeps its
// form rectangle. For example, an advance of 180 gives a width of 190 at x 134.
TEST(TorrentNotification, LongLearnMoreWidensItsButtonToTheLeftOnly)
{
    LongUpgradeCatalogue catalogue;
    Installed installed(&catalogue);
    bvUI::TorrentNotification popup;
    popup.showNotification();

    auto* dismiss = popup.findChild<QPushButton*>("button_dismiss");
    auto* upgrade = popup.findChild<QPushButton*>("button_upgrade");
    ASSERT_EQ("FIND OUT MORE ABOUT THE PLANS", upgrade->text());
    const int w = upgrade->fontMetrics().horizontalAdvance(upgrade->text());
    ASSERT_GT(w, 113);
    // The right edge stays at 211 + 113.
    EXPECT_EQ(QRect(211 + 113 - (w + 10), 128, w + 10, 29), upgrade->geometry());
    EXPECT_EQ(QRect(340, 128, 113, 29), dismiss->geometry());

    popup.showNotification();  // wide enough now: no further move
    EXPECT_EQ(QRect(211 + 113 - (w + 10), 128, w + 10, 29), upgrade->geometry());
    popup.close();
}

// The icon spans x 500 to 521, so its centre is 511. Subtracting half the 466 width gives x 278,
// and the pop-up sits at y 26, below the icon's 22-pixel height.
TEST(TorrentNotification, CentredUnderTheStatusIcon)
{
    bvUI::NotificationManager manager;
    bvUI::SystemIconViewController icon("1", &manager);
    icon.setGeometryForTesting(QRect(500, 0, 22, 22), true);
    bvUI::TorrentNotification popup;
    popup.setSystemIconViewController(&icon);
    popup.showNotification();
    EXPECT_EQ(QPoint(278, 26), popup.pos());
    popup.close();
}

// Each emission records whether the pop-up was visible at that moment. Exactly one true entry
// shows a single signal sent before the hide.
TEST(TorrentNotification, UpgradeSignalsBeforeItHides)
{
    bvUI::TorrentNotification popup;
    popup.showNotification();
    std::vector<bool> visibleAtSignal;
    QObject::connect(&popup, &bvUI::TorrentNotification::executionButtonPressed,
                     [&] { visibleAtSignal.push_back(popup.isVisible()); });
    QTest::mouseClick(popup.findChild<QPushButton*>("button_upgrade"), Qt::LeftButton);
    EXPECT_EQ(std::vector<bool>{true}, visibleAtSignal);
    EXPECT_FALSE(popup.isVisible());
}

TEST(TorrentNotification, DismissAndCloseHideWithoutSignal)
{
    // Dismiss and close share one expectation: the pop-up hides and the press counter stays at 0.
    for (const char* name : {"button_dismiss", "button_close"}) {
        bvUI::TorrentNotification popup;
        int pressed = 0;
        QObject::connect(&popup, &bvUI::TorrentNotification::executionButtonPressed, [&] { ++pressed; });
        popup.showNotification();
        QTest::mouseClick(popup.findChild<QPushButton*>(name), Qt::LeftButton);
        EXPECT_FALSE(popup.isVisible()) << name;
        EXPECT_EQ(0, pressed) << name;
    }
}

}  // namespace
