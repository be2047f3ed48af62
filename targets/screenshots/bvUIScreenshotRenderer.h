#pragma once

#include <QDir>
#include <QString>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// Writes <window>-<page>.png for every page of a window into one folder, and
// <window>-<page>-<language>.png for pages shown in another language.
class ScreenshotRenderer
{
public:
    explicit ScreenshotRenderer(const QDir& folder);

    // False when a file could not be written, a named page does not exist or
    // the window could not be built (each said on standard error; "not made:
    // <window>: <why>" for a window the program lacks a part of).
    bool renderPages(const ScreenshotWindow& window);
    bool renderRightToLeftPages(const ScreenshotWindow& window, const QString& language);

private:
    bool save(QWidget* window, QWidget* page, const QString& fileName);

    QDir m_folder;
};

}  // namespace bvUI
