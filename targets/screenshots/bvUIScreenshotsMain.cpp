// Renders every window and page of the client into PNG files:
//   bvscreenshots <folder>             English, and the pages that have one in Arabic
//   bvscreenshots <folder> <language>  everything in one language ("english" or a catalogue)
//   bvscreenshots <folder> <language> boxes  the message boxes alone, in one language
// Run offscreen (QT_QPA_PLATFORM=offscreen) by scripts/screenshots.sh, and the
// boxes also on an X display, where their buttons carry icons. A picture it
// cannot make (a copied program finds no web engine module) is named on
// standard error, the others are made all the same, and the status is 1.
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>

#include "components/core/thread/bvCORProgramEnd.h"
#include "targets/screenshots/bvUIScreenshotBoxes.h"
#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "targets/screenshots/bvUIScreenshotRenderer.h"
#include "ui/app/bvUIResources.h"

namespace {

bool renderEnglishAndArabicPages(bvUI::ScreenshotRenderer& renderer)
{
    bool saved = true;
    for (const bvUI::ScreenshotWindow& window : bvUI::screenshotWindows()) {
        saved = renderer.renderPages(window) && saved;
        if (!window.rightToLeftPages.isEmpty())
            saved = renderer.renderRightToLeftPages(window, "arabic") && saved;
    }
    return saved;
}

bool renderInLanguage(bvUI::ScreenshotRenderer& renderer, const QString& language,
                      const std::vector<bvUI::ScreenshotWindow>& windows)
{
    const bvUI::ScreenshotLanguage shown(language);
    if (!shown.loaded()) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return false;
    }
    bool saved = true;
    for (const bvUI::ScreenshotWindow& window : windows)
        saved = renderer.renderPages(window) && saved;
    return saved;
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool boxes = argc == 4 && std::string(argv[3]) == "boxes";
    if (argc != 2 && argc != 3 && !boxes) {
        std::fprintf(stderr, "usage: %s <folder> [language [boxes]]\n", argv[0]);
        return 2;
    }
    bvUI::initResources();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bvUI::ScreenshotRenderer renderer(folder);
    const bool saved =
        argc >= 3 ? renderInLanguage(renderer, QString::fromLocal8Bit(argv[2]),
                                     boxes ? bvUI::boxScreenshotWindows() : bvUI::screenshotWindows())
                  : renderEnglishAndArabicPages(renderer);
    return saved ? 0 : 1;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
