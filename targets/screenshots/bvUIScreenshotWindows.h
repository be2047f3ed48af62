#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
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

// What a window's build() throws when the program lacks a part the window
// needs: that window has no picture, and the others still do.
class ScreenshotUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Every window the screenshots cover; a new window is one more entry.
std::vector<ScreenshotWindow> screenshotWindows();

}  // namespace bvUI
