/*
 * Checks the tutorial dialog. Every way of leaving it must emit accepted exactly once, never
 * rejected, and leave it hidden: either close button, the Continue button, or each close shortcut
 * the platform binds. A second test pins its size, title, frameless flag, label texts and which of
 * the two close buttons shows.
 */
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/signin/bvUITutorialDialog.h"

namespace {

TEST(TutorialDialog, EveryWayOutAccepts)
{
    // Each case pairs a description, printed with any failure, with the action that closes the
    // dialog.
    struct Row
    {
        std::string how;
        std::function<void(bvUI::TutorialDialog&)> close;
    };
    std::vector<Row> rows = {
        {"left close button",
         [](bvUI::TutorialDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("m_closeMacButton"), Qt::LeftButton); }},
        {"right close button", [](bvUI::TutorialDialog& d) { d.findChild<QPushButton*>("m_closeWinButton")->click(); }},
        {"Continue",
         [](bvUI::TutorialDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("m_openBrevantoButton"), Qt::LeftButton);
         }},
    };
    // Every key sequence the platform binds to "close" (Ctrl+W, Ctrl+F4).
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // With no close binding the loop below would add no rows, and shortcuts would go untested
    // without any failure.
    ASSERT_FALSE(closeKeys.isEmpty());
    for (const QKeySequence& keys : closeKeys)
        rows.push_back({"close shortcut " + keys.toString().toStdString(), [keys](bvUI::TutorialDialog& d) { QTest::keySequence(&d, keys); }});
    for (const Row& row : rows) {
        // A fresh dialog per row, so each action starts from a shown, open dialog rather than one
        // an earlier row closed.
        bvUI::TutorialDialog dialog;
        dialog.show();
        // Shortcuts with the default window context only fire in the active window, so the dialog
        // is made active before the action runs.
        QApplication::setActiveWindow(&dialog);
        // The spies are made after show(), so they count only what the close action causes.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        row.close(dialog);
        EXPECT_EQ(1, accepted.count()) << row.how;
        EXPECT_EQ(0, rejected.count()) << row.how;
        EXPECT_FALSE(dialog.isVisible()) << row.how;
    }
}

TEST(TutorialDialog, ShowsItsTextsAndHidesTheRightCloseButton)
{
    bvUI::TutorialDialog dialog;
    EXPECT_EQ(QSize(561, 353), dialog.size());
    EXPECT_EQ("Brevanto - Tutorial", dialog.windowTitle());
    // Masking off the window-type bits leaves only the hints, so this also proves that no hint
    // other than frameless is set.
    EXPECT_EQ(Qt::FramelessWindowHint, dialog.windowFlags() & ~Qt::WindowType_Mask);
    struct Row
    {
        const char* label;
        const char* text;
    };
    const Row rows[] = {
        {"m_textTitleLabel", "Welcome to Brevanto!"},
        {"m_textInsideLabel",
         "<span style=\"font-weight:600;\">You should now see a shield icon up in your menu bar.</span> The shield "
         "icon is your Brevanto protection indicator."},
        {"m_textBrevantoConnectingLabel", "Brevanto is connecting"},
        {"m_textBrevantoDisconnectLabel", "Brevanto is disconnected. Click on the shield to connect."},
        {"m_textBrevantoConnectedLabel", "Brevanto is connected"},
    };
    // Texts are compared raw, so the inline HTML in the inside label is part of what is expected.
    for (const Row& row : rows)
        EXPECT_EQ(row.text, dialog.findChild<QLabel*>(row.label)->text()) << row.label;
    EXPECT_EQ("Continue", dialog.findChild<QPushButton*>("m_openBrevantoButton")->text());
    // Child visibility is only meaningful once the dialog is shown; before that every child
    // reports not visible.
    dialog.show();
    EXPECT_FALSE(dialog.findChild<QPushButton*>("m_closeWinButton")->isVisible());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("m_closeMacButton")->isVisible());
}

}  // namespace
