// A message box's buttons on a real X display, where they carry icons: the word
// sits beside its icon, the two together in the middle of the button, clear of
// its frame, also right to left. Run on a throw-away X display
// (support/bvUIRunOnScreen.sh): offscreen, buttons carry no icons.
#include <algorithm>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/app/bvUIClientStart.h"

namespace {

// Where a button's drawing differs from the same button with neither word nor
// icon: the columns of its first and last such pixel.
struct Ink
{
    int left = -1;   // free columns between the frame's outer edge and the ink, left
    int right = -1;  // and right
};

Ink inkOf(QPushButton* button)
{
    const QImage drawn = button->grab().toImage();
    const QString text = button->text();
    const QIcon icon = button->icon();
    button->setText(QString());
    button->setIcon(QIcon());
    const QImage bare = button->grab().toImage();
    button->setText(text);
    button->setIcon(icon);
    int first = drawn.width(), last = -1;
    for (int y = 0; y < std::min(drawn.height(), bare.height()); ++y) {
        for (int x = 0; x < std::min(drawn.width(), bare.width()); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = bare.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < 0) return {};
    return {first, drawn.width() - 1 - last};
}

TEST(ButtonLabels, SitBesideTheirIconsInTheMiddleOfTheButtonInEitherDirection)
{
    ASSERT_EQ("xcb", QGuiApplication::platformName().toStdString()) << "run on an X display";
    for (const char* language : {"english", "arabic"}) {
        SCOPED_TRACE(language);
        bvUI::LanguageCatalogues catalogues;
        bvUI::installLanguage(catalogues, language);
        QMessageBox box(QMessageBox::Question, "Brevanto", "text", QMessageBox::Yes | QMessageBox::Cancel);
        box.show();
        QApplication::processEvents();
        for (const QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::Cancel}) {
            auto* button = qobject_cast<QPushButton*>(box.button(which));
            ASSERT_TRUE(button);
            const std::string name = button->text().toStdString();
            // Without an icon there is nothing to sit beside.
            ASSERT_FALSE(button->icon().isNull()) << name << ": this display's buttons carry no icons";
            const Ink ink = inkOf(button);
            ASSERT_GE(ink.left, 0) << name << ": nothing drawn";
            // Clear of the frame (about 2 px) by a few pixels on each side ...
            EXPECT_GE(ink.left, 5) << name;
            EXPECT_GE(ink.right, 5) << name;
            // ... and in the middle: word and icon together, not apart at the two ends.
            EXPECT_LE(std::abs(ink.left - ink.right), 4) << name << ": " << ink.left << " px left, " << ink.right
                                                        << " px right";
        }
        box.hide();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

}  // namespace
