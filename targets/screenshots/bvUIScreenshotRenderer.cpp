/*
 * Writes pictures of listed windows into one folder. showWindow builds and shows a window. save
 * brings the wanted page forward through every enclosing stacked widget, then grabs the whole
 * window, not the page alone. renderPages saves every page of every stack, or the window once when
 * it has none. renderRightToLeftPages saves only the named pages, while a ScreenshotLanguage for
 * the given language is alive.
 */
#include "targets/screenshots/bvUIScreenshotRenderer.h"

#include <cstdio>

#include <QApplication>
#include <QPixmap>
#include <QStackedWidget>

#include "targets/screenshots/bvUIScreenshotLanguage.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"

namespace bvUI {

namespace {

// A page shows when every stacked widget between it and the window shows the
// branch that holds it.
void bringForward(QWidget* page)
{
    // Walks up to the top widget; each stacked parent on the way switches to the branch that holds
    // the page.
    for (QWidget* widget = page; widget->parentWidget(); widget = widget->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            stack->setCurrentWidget(widget);
    }
}

// The window shown, or none (said on standard error) when the program cannot
// build it.
std::unique_ptr<QWidget> showWindow(const ScreenshotWindow& window)
{
    std::unique_ptr<QWidget> widget;
    try {
        // Only ScreenshotUnavailable is caught, so that one window is skipped; any other exception
        // passes to the caller.
        widget = window.build();
    } catch (const ScreenshotUnavailable& missing) {
        std::fprintf(stderr, "not made: %s: %s\n", qPrintable(window.name), missing.what());
        return nullptr;
    }
    widget->show();
    QApplication::processEvents();
    return widget;
}

}  // namespace

ScreenshotRenderer::ScreenshotRenderer(const QDir& folder) : m_folder(folder) {}

bool ScreenshotRenderer::renderPages(const ScreenshotWindow& window)
{
    std::unique_ptr<QWidget> widget = showWindow(window);
    if (!widget)
        return false;
    const auto stacks = widget->findChildren<QStackedWidget*>();
    if (stacks.isEmpty())
        return save(widget.get(), widget.get(), window.name + ".png");
    bool saved = true;
    for (QStackedWidget* stack : stacks) {
        for (int index = 0; index < stack->count(); ++index) {
            QWidget* page = stack->widget(index);
            // save runs before the && so every page is written even after a failure. findChildren
            // also returns nested stacks, so their pages are saved too.
            saved = save(widget.get(), page, window.name + "-" + page->objectName() + ".png") && saved;
        }
    }
    return saved;
}

bool ScreenshotRenderer::renderRightToLeftPages(const ScreenshotWindow& window, const QString& language)
{
    // The language stays in effect until return, across the build and every save; a missing
    // catalogue stops before anything is built.
    const ScreenshotLanguage shown(language);
    if (!shown.loaded()) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return false;
    }
    bool saved = true;
    std::unique_ptr<QWidget> widget = showWindow(window);
    if (!widget)
        return false;
    for (const QString& name : window.rightToLeftPages) {
        auto* page = widget->findChild<QWidget*>(name);
        if (!page) {
            std::fprintf(stderr, "%s has no page %s\n", qPrintable(window.name), qPrintable(name));
            saved = false;
            continue;
        }
        // E.g. page "welcomePage" of "mainmenu" with language "ar" is saved as
        // "mainmenu-welcomePage-ar.png".
        saved = save(widget.get(), page, window.name + "-" + name + "-" + language + ".png") && saved;
    }
    return saved;
}

bool ScreenshotRenderer::save(QWidget* window, QWidget* page, const QString& fileName)
{
    bringForward(page);
    // Lets the newly current page lay out before the grab.
    QApplication::processEvents();
    const QString path = m_folder.filePath(fileName);
    if (!grabShown(window).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace bvUI
