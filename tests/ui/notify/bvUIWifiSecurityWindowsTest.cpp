/*
 * Checks two Qt form windows, an onboarding window and a Wi-Fi warning window, against fixed
 * layouts, texts, window flags and style sheets, then drives their keys and buttons. A shared
 * helper finds each named child and compares its geometry and its "text" property. The click and
 * key tests must show and activate a window before sending input, because simulated keys go to the
 * active window. The warning window's signals are recorded in emission order, so the same tests
 * also pin which signals fire and in what sequence.
 */
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/notify/bvUIWifiSecurityOnboarding.h"
#include "ui/notify/bvUIWifiSecurityWarning.h"

namespace {

// One expected child widget: its object name, its geometry in parent coordinates, and the text it
// must show.
struct WidgetRow
{
    const char* name;
    QRect geometry;
    const char* text;  // nullptr: no text to check
};

// Looks each row up anywhere under the window, so nested children are found too; a missing child
// ends this helper call through ASSERT, skipping later rows, while the calling test goes on.
void expectWidgets(const QWidget& window, const std::vector<WidgetRow>& rows)
{
    for (const WidgetRow& row : rows) {
        auto* widget = window.findChild<QWidget*>(row.name);
        ASSERT_NE(nullptr, widget) << row.name;
        EXPECT_EQ(row.geometry, widget->geometry()) << row.name;
        // Rows with nullptr, such as the lines, skip the text check, whereas an empty string
        // demands an empty text, as for the logo label.
        if (!row.text)
            continue;
        // Going through the property system lets one helper read QLabel, QPushButton and QCheckBox
        // texts alike.
        const QVariant text = widget->property("text");
        EXPECT_EQ(QString::fromUtf8(row.text), text.toString()) << row.name;
    }
}

TEST(WifiSecurityOnboarding, FormGeometryTextsAndWindowKind)
{
    bvUI::WifiSecurityOnboarding window;
    // Equal minimum and maximum sizes pin the window at 800 by 600, so it cannot be resized.
    EXPECT_EQ(QSize(800, 600), window.size());
    EXPECT_EQ(QSize(800, 600), window.minimumSize());
    EXPECT_EQ(QSize(800, 600), window.maximumSize());
    EXPECT_EQ(Qt::ApplicationModal, window.windowModality());
    EXPECT_EQ("Brevanto Wi-Fi Security", window.windowTitle());
    // Only these three hint bits are compared: the window must be customized, show a close button
    // and lack minimize and maximize buttons.
    EXPECT_EQ(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint,
              window.windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(QColor(255, 255, 255), window.palette().color(QPalette::Window));
    expectWidgets(window, {
        {"label", {90, 40, 620, 51}, "Stay private and safe on public Wi-Fi Hotspots."},
        {"BrevantoLogo", {240, 170, 320, 101}, ""},
        {"label_2", {335, 120, 130, 31}, "Powered by"},
        {"line", {75, 310, 650, 20}, nullptr},
        {"line_2", {75, 480, 650, 20}, nullptr},
        {"label_3", {180, 330, 440, 101},
         "Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and "
         "out of your device when you connect to unsecured networks."},
        {"label_4", {280, 430, 250, 31}, "Get it Free. One-Time Setup"},
        {"wifiOnboarding_button", {260, 520, 280, 50}, "Continue"},
    });
    // ReturnByValue yields a copy of the label's pixmap; a null one would mean the image never
    // loaded.
    auto* logo = window.findChild<QLabel*>("BrevantoLogo");
    const QPixmap logoPicture = logo->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(logoPicture.isNull());
    EXPECT_EQ(QSize(320, 101), logoPicture.size());
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_TRUE(window.findChild<QLabel*>("label_3")->wordWrap());
    // Only the button's accent colour is looked for here; the full sheets are compared in their
    // own test.
    EXPECT_TRUE(window.findChild<QPushButton*>("wifiOnboarding_button")->styleSheet().contains("#00B1E9"));
}

TEST(WifiSecurityWarning, FormGeometryTextsAndPlace)
{
    WifiSecurityWarning window;
    EXPECT_EQ(QSize(350, 250), window.size());
    // Masking off the window-type bits leaves the hints, and frameless must be the only hint set.
    EXPECT_EQ(Qt::FramelessWindowHint, window.windowFlags() & ~Qt::WindowType_Mask);
    EXPECT_EQ("Warning - Wi-Fi not secure", window.windowTitle());
    const QRect desktop = QApplication::desktop()->geometry();
    // The window is centred with integer division, e.g. on a 1920 by 1080 desktop at (785, 415).
    EXPECT_EQ(QPoint((desktop.width() - 350) / 2, (desktop.height() - 250) / 2), window.pos());
    expectWidgets(window, {
        {"backgroundWhite", {0, 0, 351, 161}, ""},
        {"rememberCheckbox", {5, 209, 330, 31}, "Remember my selection"},
        {"encryptButton", {110, 170, 110, 35}, "Encrypt"},
        {"dismissButton", {230, 170, 115, 35}, "Dismiss"},
        {"label", {20, 30, 41, 101}, ""},
        {"label_2", {70, 10, 271, 141},
         "Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and "
         "personal information may be visible to others. \n\nEnable Wi-Fi Security to automatically encrypt your "
         "data on unsecured networks."},
    });
    // The remember box starts unticked, so by default no choice is remembered.
    EXPECT_FALSE(window.findChild<QCheckBox*>("rememberCheckbox")->isChecked());
    EXPECT_FALSE(window.findChild<QLabel*>("label")->pixmap(Qt::ReturnByValue).isNull());
}

TEST(WifiSecurityWindows, WidgetsCarryTheirStyleSheets)
{
    struct Row
    {
        const char* name;
        const char* styleSheet;
    };
    // Shared by two onboarding labels whose sheets must match it exactly.
    const char* const grey16 = "QLabel{\n\tfont-size: 16px;\n\tcolor: #777777;\n}";
    const Row onboardingRows[] = {
        {"label", "QLabel{\n\tfont-size: 26px;\n\tcolor: rgb(54, 54, 54);\n}"},
        {"label_2", grey16},
        {"label_3", grey16},
        {"label_4", "QLabel{\n\tfont-size: 16px;\n\tcolor:rgb(54, 54, 54);\n}\n"},
        {"wifiOnboarding_button",
         "QPushButton#wifiOnboarding_button{\n\tbackground-color: #00B1E9;\n\tcolor: rgb(255, 255, 255);\n\t"
         "border-radius: 6px;\n\tfont-size: 16px;\n}\nQPushButton#wifiOnboarding_button:pressed{\n\t"
         "background-color: \t#00B1E9;\n\tcolor: rgb(255, 255, 255);\n\tborder-radius: 6px;\n\tfont-size: 16px;\n}"},
    };
    const Row warningRows[] = {
        {"backgroundWhite", "QLabel {\n\tbackground-color: rgb(255, 255, 255);\n}"},
        {"rememberCheckbox", "QCheckBox {\n\tfont-size: 12px;\n}"},
        {"encryptButton", "QPushButton {\n\tfont-size: 12px;\n}"},
        {"dismissButton", "QPushButton {\n\tfont-size: 12px;\n}"},
        {"label", ""},
        {"label_2", "QLabel {\n\tfont-size: 12px;\n}"},
    };
    bvUI::WifiSecurityOnboarding onboarding;
    // Sheets are compared character for character, tabs and newlines included.
    for (const Row& row : onboardingRows)
        EXPECT_EQ(row.styleSheet, onboarding.findChild<QWidget*>(row.name)->styleSheet()) << "onboarding " << row.name;
    WifiSecurityWarning warning;
    for (const Row& row : warningRows)
        EXPECT_EQ(row.styleSheet, warning.findChild<QWidget*>(row.name)->styleSheet()) << "warning " << row.name;
}

TEST(WifiSecurityWarning, ButtonsReportTheChoiceAndHide)
{
    struct Row
    {
        const char* button;  // "Escape": that key instead of a click
        bool ticked;
        std::vector<std::string> emitted;
    };
    // Encrypt always emits the triggered signal, and when the box is ticked it emits encrypt
    // first; dismissing by button or by Escape emits dismissed only when ticked. In every row the
    // window ends hidden.
    const Row rows[] = {
        {"encryptButton", false, {"triggered"}},
        {"encryptButton", true, {"encrypt", "triggered"}},
        {"dismissButton", false, {}},
        {"dismissButton", true, {"dismissed"}},
        {"Escape", false, {}},
        {"Escape", true, {"dismissed"}},
    };
    for (const Row& row : rows) {
        // A fresh window for each row keeps signals and the checkbox state from carrying over.
        WifiSecurityWarning window;
        std::vector<std::string> seen;
        QObject::connect(&window, &WifiSecurityWarning::wifiWarningEncrypt, [&] { seen.push_back("encrypt"); });
        QObject::connect(&window, &WifiSecurityWarning::wifiWarningTriggered, [&] { seen.push_back("triggered"); });
        QObject::connect(&window, &WifiSecurityWarning::wifiWarningDismissed, [&] { seen.push_back("dismissed"); });
        window.show();
        window.activateWindow();
        // Waits up to ten seconds for activation, since the Escape key click is delivered to the
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
        window.findChild<QCheckBox*>("rememberCheckbox")->setChecked(row.ticked);
        if (std::string(row.button) == "Escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.findChild<QPushButton*>(row.button), Qt::LeftButton);
        // Names the row in failure messages, e.g. "Escape ticked".
        const std::string where = std::string(row.button) + (row.ticked ? " ticked" : " unticked");
        EXPECT_EQ(row.emitted, seen) << where;
        EXPECT_FALSE(window.isVisible()) << where;
    }
}

TEST(WifiSecurityOnboarding, EscapeClosesTheWindow)
{
    bvUI::WifiSecurityOnboarding window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
    // Escape must hide the onboarding window as well.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
