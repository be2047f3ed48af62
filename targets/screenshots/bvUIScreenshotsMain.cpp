// Renders every window and page of the client into PNG files:
//   bvscreenshots <folder>
// Run offscreen (QT_QPA_PLATFORM=offscreen) by scripts/screenshots.sh.
#include <cstdio>

#include <QApplication>
#include <QDir>

#include "targets/screenshots/bvUIScreenshotRenderer.h"
#include "ui/bvUIResources.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    bvUI::initResources();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bvUI::ScreenshotRenderer renderer(folder);
    bool saved = true;
    for (const bvUI::ScreenshotWindow& window : bvUI::screenshotWindows()) {
        saved = renderer.renderPages(window) && saved;
        if (!window.rightToLeftPages.isEmpty())
            saved = renderer.renderRightToLeftPages(window, "arabic") && saved;
    }
    return saved ? 0 : 1;
}
