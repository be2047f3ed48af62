#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

namespace bvUI {

// One window of the client as the screenshots show it: every page of every
// stacked widget inside it is rendered, and the pages named in
// rightToLeftPages once more in Arabic with a right-to-left layout.
struct ScreenshotWindow
{
    QString name;
    std::function<std::unique_ptr<QWidget>()> build;
    QStringList rightToLeftPages;
};

// Every window the screenshots cover; a new window is one more entry.
std::vector<ScreenshotWindow> screenshotWindows();

}  // namespace bvUI
