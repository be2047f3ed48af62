// A control disabled for a while gets the keyboard focus back, unless the user
// moved it on meanwhile.
#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/widgets/bvUIFocusKeeper.h"

namespace {

TEST(FocusKeeper, TheControlGetsTheFocusBackUnlessTheUserMovedIt)
{
    // A row gives the widget focused before the control is disabled, what the user does while it
    // is disabled, and the object name expected to hold focus once it is enabled again.
    struct Row
    {
        const char* what;
        const char* focusedFirst;
        std::function<void()> meanwhile;
        const char* focusedAfter;
    };
    const Row rows[] = {
        {"nothing happens meanwhile", "control", [] {}, "control"},
        {"the user tabs on meanwhile", "control",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, "last"},
        {"the user clicks meanwhile", "control",
         [] { QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton); }, "next"},
        {"what took the focus hides meanwhile", "control", [] { QApplication::focusWidget()->hide(); },
         "control"},
        {"the control never had the focus", "last", [] {}, "last"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* control = new QPushButton("control");
        auto* next = new QPushButton("next");
        auto* last = new QPushButton("last");
        for (QPushButton* button : {control, next, last}) {
            // Object names equal the button texts, so findChild and the names in the rows match.
            button->setObjectName(button->text());
            layout->addWidget(button);
        }
        new bvUI::FocusKeeper(control);
        window.show();
        window.activateWindow();
        // Without an active window, setFocus and the simulated keys would not change
        // QApplication::focusWidget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
        window.findChild<QWidget*>(row.focusedFirst)->setFocus(Qt::OtherFocusReason);

        // Disabling the focused control moves focus to "next"; in the Tab row, Tab then moves it
        // to "last", which the keeper must leave alone.
        control->setEnabled(false);
        row.meanwhile();
        control->setEnabled(true);
        // Asserted first so a lost focus fails here instead of dereferencing null.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(row.focusedAfter, QApplication::focusWidget()->objectName());
    }
}

}  // namespace
