/*
 * Tests the welcome dialog's frameless, translucent form and its button texts. The arrows walk
 * five slides, each with its own image and dot pattern, without wrapping, and an index outside the
 * list changes nothing. Slide words follow the installed translation and differ per slide. Escape,
 * the close button and every close shortcut end execAnimated with 0 at once, while the login and
 * create-account buttons only signal the owner. A press on the left column or top row must not
 * drag the window.
 */
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/signin/bvUIWelcomeDialog.h"

namespace {

// Object names of the five dot labels in slide order, spelled as the form spells them.
const char* const kDotNames[] = {"m_slideStaus1", "m_slideStaus2", "m_slideStaus3", "m_slideStaus4", "m_slideStaus5"};

// Two pixmaps loaded separately are different objects, so they are compared as images; a label
// with no pixmap never matches.
bool shows(const QLabel* label, const char* resource)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

// "dotoff" marks the slide on show, "doton" every other.
void expectDotsFor(const bvUI::WelcomeDialog& dialog, int slide)
{
    // One dot per slide; for slide 2, dot 3 must show the off image and dots 1, 2, 4 and 5 the on
    // image.
    for (int k = 0; k < 5; ++k) {
        const char* expected =
            k == slide ? ":/desktop-slide-status-dotoff.png" : ":/desktop-slide-status-doton.png";
        EXPECT_TRUE(shows(dialog.findChild<QLabel*>(kDotNames[k]), expected))
            << "slide " << slide << ", dot " << k + 1 << " should show " << expected;
    }
}

struct Arrows
{
    bool previous;
    bool next;
};

// isHidden rather than isVisible: these dialogs are not shown, and isVisible would report false
// for every child.
Arrows arrows(const bvUI::WelcomeDialog& dialog)
{
    return {!dialog.findChild<QPushButton*>("m_previousButton")->isHidden(),
            !dialog.findChild<QPushButton*>("m_nextButton")->isHidden()};
}

TEST(WelcomeDialog, FormIsAFramelessWindowWithItsTexts)
{
    bvUI::WelcomeDialog dialog;
    EXPECT_EQ(QSize(492, 652), dialog.size());
    EXPECT_EQ(Qt::FramelessWindowHint, dialog.windowFlags() & ~Qt::WindowType_Mask);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ("Brevanto - Welcome", dialog.windowTitle());
    EXPECT_EQ("Login", dialog.findChild<QPushButton*>("m_loginButton")->text());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("m_loginButton")->isDefault());
    EXPECT_EQ("Create Account", dialog.findChild<QPushButton*>("m_registerButton")->text());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("m_closeWinButton")->isHidden());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("m_closeMacButton")->isHidden());
}

TEST(WelcomeDialog, ArrowsWalkTheFiveSlidesWithoutWrapping)
{
    bvUI::WelcomeDialog dialog;
    auto* image = dialog.findChild<QLabel*>("m_imageLabel");
    EXPECT_EQ(0, dialog.currentSlide());
    EXPECT_FALSE(arrows(dialog).previous);
    EXPECT_TRUE(arrows(dialog).next);
    EXPECT_TRUE(shows(image, ":/desktop-welcome-image1.png"));
    expectDotsFor(dialog, 0);

    // Four clicks move from slide 0 to the last slide, 4; the next arrow is then hidden, so there
    // is nothing to wrap with.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(dialog.findChild<QPushButton*>("m_nextButton"), Qt::LeftButton);
    EXPECT_EQ(4, dialog.currentSlide());
    EXPECT_TRUE(arrows(dialog).previous);
    EXPECT_FALSE(arrows(dialog).next);
    EXPECT_TRUE(shows(image, ":/desktop-welcome-image5.png"));
    expectDotsFor(dialog, 4);

    // One step back from the last slide lands on 3 with both arrows present.
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_previousButton"), Qt::LeftButton);
    EXPECT_EQ(3, dialog.currentSlide());
    EXPECT_TRUE(arrows(dialog).previous && arrows(dialog).next);
    expectDotsFor(dialog, 3);
}

// The slides' words are text over the pictures, in the user's language, and
// change with the slide.
TEST(WelcomeDialog, EachSlideShowsItsOwnWordsInTheUsersLanguage)
{
    // Title and text are joined into one string, so a single comparison covers both and slides can
    // be told apart by the pair.
    const auto words = [](const bvUI::WelcomeDialog& dialog) {
        return dialog.findChild<QLabel*>("m_slideTitle")->text() + " | " +
               dialog.findChild<QLabel*>("m_slideText")->text();
    };
    {
        // Built in its own scope before the translator is installed, so this dialog shows the
        // untranslated words.
        bvUI::WelcomeDialog dialog;
        dialog.showSlide(2);
        EXPECT_EQ("Safe on public Wi-Fi | Your data is encrypted on open networks", words(dialog));
    }
    QTranslator german;
    // The translation is loaded from the resources; the assertion stops the test if it is missing.
    ASSERT_TRUE(german.load(":/german.qm"));
    QCoreApplication::installTranslator(&german);
    bvUI::WelcomeDialog dialog;
    // Captured at construction and compared after showSlide(0) below, which proves a new dialog
    // starts with the first slide's words.
    const QString first = words(dialog);
    QSet<QString> seen;
    for (int slide = 0; slide < 5; ++slide) {
        dialog.showSlide(slide);
        const QString shown = words(dialog);
        EXPECT_FALSE(dialog.findChild<QLabel*>("m_slideTitle")->text().isEmpty()) << slide;
        EXPECT_FALSE(dialog.findChild<QLabel*>("m_slideText")->text().isEmpty()) << slide;
        // Each slide's pair must differ from every pair shown before it.
        EXPECT_FALSE(seen.contains(shown)) << slide << ": " << shown.toStdString();
        seen.insert(shown);
    }
    dialog.showSlide(2);
    EXPECT_EQ("Sicher im öffentlichen WLAN | Ihre Daten werden in offenen Netzwerken verschlüsselt",
              words(dialog).toStdString());
    dialog.showSlide(0);
    EXPECT_EQ(first, words(dialog));
    // Removed so tests that run later see untranslated text.
    QCoreApplication::removeTranslator(&german);
}

TEST(WelcomeDialog, SlideOutsideTheListChangesNothing)
{
    // One past the last slide and a negative index must both be ignored.
    for (int index : {5, -1}) {
        bvUI::WelcomeDialog dialog;
        // Moving to slide 2 first means an unchanged state cannot be mistaken for the default
        // slide 0.
        dialog.showSlide(2);
        dialog.showSlide(index);
        EXPECT_EQ(2, dialog.currentSlide()) << index;
        EXPECT_TRUE(shows(dialog.findChild<QLabel*>("m_imageLabel"), ":/desktop-welcome-image3.png")) << index;
        expectDotsFor(dialog, 2);
    }
}

TEST(WelcomeDialog, EscapeAndCloseEndTheRunWithZeroAtOnce)
{
    struct Row
    {
        std::string how;
        std::function<void(bvUI::WelcomeDialog&)> close;
    };
    std::vector<Row> rows = {
        {"Escape", [](bvUI::WelcomeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close button",
         [](bvUI::WelcomeDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("m_closeMacButton"), Qt::LeftButton); }},
    };
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        rows.push_back({"close shortcut " + keys.toString().toStdString(),
                        [keys](bvUI::WelcomeDialog& d) { QTest::keySequence(&d, keys); }});
    for (const Row& row : rows) {
        bvUI::WelcomeDialog dialog;
        bool closedAtOnce = false;
        // execAnimated blocks, so each action is queued to run inside the dialog's own event loop
        // once that loop starts.
        QTimer::singleShot(0, &dialog, [&] {
            QApplication::setActiveWindow(&dialog);
            row.close(dialog);
            // Checked right after the action, so a close that only happens later counts as a
            // failure.
            closedAtOnce = !dialog.isVisible();
        });
        // If nothing closes the dialog, this ends the run after five seconds with -1, which fails
        // the check below instead of hanging.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        // Every close path must end the run with 0.
        EXPECT_EQ(0, dialog.execAnimated()) << row.how;
        EXPECT_TRUE(closedAtOnce) << row.how;
    }
}

TEST(WelcomeDialog, ButtonsSignalTheOwnerAndLeaveTheDialogOpen)
{
    bvUI::WelcomeDialog dialog;
    int logins = 0, signUps = 0;
    dialog.sigLoginClicked().connect([&] { ++logins; });
    dialog.sigCreateAccClicked().connect([&] { ++signUps; });
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_loginButton"), Qt::LeftButton);
    EXPECT_EQ(1, logins);
    EXPECT_EQ(0, signUps);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_registerButton"), Qt::LeftButton);
    EXPECT_EQ(1, signUps);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(WelcomeDialog, PressOnTheLeftColumnDoesNotDragButElsewhereDoes)
{
    struct Row
    {
        const char* where;
        QPoint press;
        bool moves;
    };
    // x = 0 lies in the left column and y = 0 in the top row, where a press must not drag; a press
    // at (100, 100) must.
    const Row rows[] = {
        {"left column", QPoint(0, 100), false},
        {"top row", QPoint(100, 0), false},
        {"inside", QPoint(100, 100), true},
    };
    for (const Row& row : rows) {
        bvUI::WelcomeDialog dialog;
        dialog.move(200, 150);
        dialog.show();
        // Waits until the window is exposed so its position is real and mouse events reach a
        // mapped window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, row.press);
        // The move is built by hand so that it reports the left button as held, as it is during a
        // drag.
        QMouseEvent move(QEvent::MouseMove, row.press + QPoint(30, 20), dialog.mapToGlobal(row.press + QPoint(30, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, row.press + QPoint(30, 20));
        // The window must have moved exactly when the row expects a drag.
        EXPECT_EQ(row.moves, dialog.pos() != start) << row.where;
    }
}

}  // namespace
