// The welcome page's three blocks, a heading over its text, read alike in every
// language: each text starts as far under its heading as the others do, however
// many lines the language takes.
#include <memory>

#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "targets/screenshots/bvUIScreenshotWindows.h"
#include "tests/ui/mainwindow/bvUITextFit.h"

namespace {

std::unique_ptr<QWidget> buildMainWindow()
{
    for (const bvUI::ScreenshotWindow& each : bvUI::screenshotWindows()) {
        if (each.name == "mainwindow")
            return each.build();
    }
    return nullptr;
}

// From the bottom of the heading's last line to the top of the text's first.
qreal gapUnder(QWidget* window, const char* heading, const char* text)
{
    auto* top = window->findChild<QLabel*>(heading);
    auto* below = window->findChild<QLabel*>(text);
    if (!top || !below)
        return -1000;
    const QVector<QRectF> headingLines = bvUITest::textLines(top);
    const QVector<QRectF> textLines = bvUITest::textLines(below);
    if (headingLines.isEmpty() || textLines.isEmpty())
        return -1000;
    const qreal headingBottom = headingLines.last().translated(top->mapTo(window, QPoint(0, 0))).bottom();
    const qreal textTop = textLines.first().translated(below->mapTo(window, QPoint(0, 0))).top();
    return textTop - headingBottom;
}

TEST(WelcomeBlocks, EachTextStartsAsFarUnderItsHeadingAsTheOthers)
{
    struct Row
    {
        const char* language;
    };
    const Row rows[] = {{"english"}, {"japanese"}, {"russian"}, {"arabic"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const bvUI::ScreenshotLanguage shown(row.language);
        ASSERT_TRUE(shown.loaded());
        const std::unique_ptr<QWidget> window = buildMainWindow();
        ASSERT_TRUE(window);
        auto* pages = window->findChild<QStackedWidget*>("stackedWidget");
        ASSERT_TRUE(pages);
        pages->setCurrentWidget(window->findChild<QWidget*>("welcomePage"));
        window->show();
        const qreal encryption = gapUnder(window.get(), "encryption_title", "encryption_description");
        const qreal region = gapUnder(window.get(), "region_title", "region_description");
        const qreal data = gapUnder(window.get(), "data_title", "data_description");
        EXPECT_GE(encryption, 0) << "the text meets its heading";
        EXPECT_NEAR(encryption, region, 1) << "encryption " << encryption << ", region " << region;
        EXPECT_NEAR(encryption, data, 1) << "encryption " << encryption << ", data " << data;
    }
}

}  // namespace
