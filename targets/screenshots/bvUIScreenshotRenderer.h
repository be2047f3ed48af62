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

    // False when a file could not be written or a named page does not exist.
    bool renderPages(const ScreenshotWindow& window);
    bool renderRightToLeftPages(const ScreenshotWindow& window, const QString& language);

private:
    bool save(QWidget* window, QWidget* page, const QString& fileName);

    QDir m_folder;
};

}  // namespace bvUI
