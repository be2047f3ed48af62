// Every text of every window, page, dialog, card and menu fits the widget that
// shows it, in each of the client's languages; and the measure behind that check
// finds the texts that do not.
#include <map>
#include <tuple>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "targets/screenshots/bvUIScreenshotRenderer.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/mainwindow/bvUITextFit.h"

namespace {

using bvUITest::textOverflow;

// ---- The measure ----

struct MeasureRow
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> build;
    bool widthShort;
    bool heightShort;
};

std::unique_ptr<QWidget> label(const QString& text, QSize size, const QString& sheet = QString(), bool wrap = false)
{
    auto widget = std::make_unique<QLabel>(text);
    widget->setStyleSheet(sheet);
    widget->setWordWrap(wrap);
    widget->setFixedSize(size);
    return widget;
}

std::unique_ptr<QWidget> button(const QString& text, QSize size, const QString& sheet)
{
    auto widget = std::make_unique<QPushButton>(text);
    widget->setStyleSheet(sheet);
    widget->setFixedSize(size);
    return widget;
}

const char* const kFont = "font: 14px \"Open Sans\";";

TEST(TextFitMeasure, FindsTextsThatRunPastTheirWidget)
{
    const QString sentence = "Protect every connection you make on any network";
    const MeasureRow rows[] = {
        {"a short label fits", [] { return label("Sign in", QSize(120, 30), kFont); }, false, false},
        {"a long label is too narrow", [&] { return label(sentence, QSize(120, 30), kFont); }, true, false},
        {"the style sheet's font counts", [] { return label("Sign in", QSize(60, 10), "font: 28px \"Open Sans\";"); },
         true, true},
        {"a margin takes room", [] { return label("Sign in", QSize(60, 30), QString(kFont) + "padding: 0 20px;"); },
         true, false},
        {"wrapped lines need height", [&] { return label(sentence, QSize(120, 24), kFont, true); }, false, true},
        {"wrapped lines with room fit", [&] { return label(sentence, QSize(120, 120), kFont, true); }, false, false},
        {"a word wider than a wrapped label", [] {
             return label("Internetverbindungsschutz aktiv", QSize(90, 120), kFont, true);
         }, true, false},
        // Japanese has no spaces: lines break between characters, as Qt lays them out.
        {"a sentence without spaces wraps between its characters", [] {
             return label(QString::fromUtf8("公共の Wi-Fi でもプライバシーと安全を確保しましょう"), QSize(120, 120), kFont, true);
         }, false, false},
        {"a sentence without spaces in a label that does not wrap", [] {
             return label(QString::fromUtf8("公共のWi-Fiでもプライバシーと安全を確保しましょう"), QSize(120, 120), kFont);
         }, true, false},
        {"rich text measured as laid out", [&] { return label("<b>" + sentence + "</b>", QSize(120, 30), kFont); },
         true, false},
        {"a button's padding takes room", [] {
             return button("CREATE ACCOUNT", QSize(130, 40), QString(kFont) + "padding: 0 30px; border: none;");
         }, true, false},
        {"a button with room fits", [] { return button("SIGN IN", QSize(130, 40), QString(kFont) + "border: none;"); },
         false, false},
        {"a picture is no text", [] {
             auto picture = std::make_unique<QLabel>();
             picture->setPixmap(QPixmap(200, 200));
             picture->setFixedSize(10, 10);
             return std::unique_ptr<QWidget>(std::move(picture));
         }, false, false},
    };
    for (const MeasureRow& row : rows) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            std::unique_ptr<QWidget> widget = row.build();
            widget->setLayoutDirection(direction);
            const auto overflow = textOverflow(widget.get());
            const bool widthShort = overflow && overflow->missingWidth > 0;
            const bool heightShort = overflow && overflow->missingHeight > 0;
            EXPECT_EQ(row.widthShort, widthShort) << row.name << (direction == Qt::RightToLeft ? ", right to left" : "");
            EXPECT_EQ(row.heightShort, heightShort) << row.name << (direction == Qt::RightToLeft ? ", right to left" : "");
        }
    }
}

TEST(TextFitMeasure, CountsTheMissingPixelsInTheWidgetsFont)
{
    auto widget = label("Esqueceu-se da palavra-passe?", QSize(100, 40), kFont);
    widget->ensurePolished();
    const int textWidth = widget->fontMetrics().horizontalAdvance(static_cast<QLabel*>(widget.get())->text());
    const auto overflow = textOverflow(widget.get());
    ASSERT_TRUE(overflow);
    // The bounding rectangle may round a pixel further than the advance.
    EXPECT_NEAR(textWidth - 100, overflow->missingWidth, 1);
    EXPECT_EQ(0, overflow->missingHeight);
    EXPECT_EQ("Esqueceu-se da palavra-passe?", overflow->text);
}

// ---- Every language ----

const char* const kLanguages[] = {"english", "arabic", "french", "german", "indonesian",
                                  "japanese", "polish", "portuguese", "russian", "spanish"};

TEST(TextFit, CoversEveryCatalogueOfTheClient)
{
    QStringList listed;
    for (const char* language : kLanguages)
        listed.append(language);
    listed.sort();
    QStringList catalogues = bvUI::screenshotLanguages();
    catalogues.sort();
    EXPECT_EQ(listed, catalogues);
}

class TextFitInLanguage : public testing::TestWithParam<const char*>
{
};

// Every label and button the pictures show, measured while it is on screen.
TEST_P(TextFitInLanguage, EveryShownTextFitsItsWidget)
{
    const QString language = GetParam();
    const bvUI::ScreenshotLanguage shown(language);
    ASSERT_TRUE(shown.loaded()) << GetParam();

    QString window;
    // One report per widget and text, however many pages show it.
    std::map<std::tuple<QString, QString, QString>, bvUITest::TextOverflow> overflows;
    bvUI::setShownWidgetObserver([&](QWidget* top) {
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (widget != top && !widget->isVisibleTo(top))
                continue;
            if (const auto overflow = textOverflow(widget))
                overflows.emplace(std::make_tuple(window, bvUITest::widgetPath(widget), overflow->text), *overflow);
        }
    });
    bvTest::TempDir folder("bvtextfit");
    bvUI::ScreenshotRenderer renderer(QDir(QString::fromStdString(folder.path().string())));
    for (const bvUI::ScreenshotWindow& each : bvUI::screenshotWindows()) {
        // The bare form keeps the designer's placeholders; the client shows it only
        // inside its window class, which the other main-window entries build.
        // The map pictures grab the window before its banner has a text of its own.
        if (each.name == "mainmenu" || each.name.startsWith("mainwindow-map"))
            continue;
        window = each.name;
        EXPECT_TRUE(renderer.renderPages(each)) << window.toStdString();
    }
    bvUI::setShownWidgetObserver({});

    for (const auto& found : overflows) {
        const bvUITest::TextOverflow& overflow = found.second;
        ADD_FAILURE() << GetParam() << ": window " << std::get<0>(found.first).toStdString() << ", widget "
                      << std::get<1>(found.first).toStdString() << ", text \"" << overflow.text.toStdString()
                      << "\": " << overflow.missingWidth << " px too narrow, " << overflow.missingHeight
                      << " px too low";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
