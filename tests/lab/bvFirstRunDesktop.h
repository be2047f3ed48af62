#pragma once

#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>
#include <boost/filesystem/path.hpp>

// A virtual display seen and driven from outside, as a person does: X11 input
// and window lookup through xdotool, pictures of the whole screen through
// ImageMagick's import, text read off a picture through tesseract.
namespace bvFirstRun {

// Why the display cannot be driven here (a tool missing), or "".
std::string whyUnavailable();

class Desktop
{
public:
    explicit Desktop(const std::string& display);

    // The mapped windows of process `pid` whose name is exactly `name`.
    std::vector<std::string> windowsNamed(pid_t pid, const std::string& name) const;
    // The mapped windows of process `pid`.
    std::vector<std::string> windowsOf(pid_t pid) const;
    // A window's rectangle on the screen; none when it is gone.
    std::optional<QRect> geometry(const std::string& window) const;
    // A property of a window as xprop prints it ("" when none).
    std::string property(const std::string& window, const std::string& name) const;
    QRect screen() const;
    // The status icon of process `pid` in the tray (its small window there),
    // once one is mapped within `timeoutMs`.
    std::optional<QRect> trayIconOf(pid_t pid, int timeoutMs) const;
    // The mapped window of process `pid` named `name` with the size `size`, once
    // one is within `timeoutMs`; "" when none is.
    std::string windowSized(pid_t pid, const std::string& name, const QSize& size, int timeoutMs) const;
    // Right-clicks `at`; the menu process `pid` opened there (a new window of
    // it taller than an icon) once one is mapped within `timeoutMs`.
    std::optional<QRect> openMenuAt(pid_t pid, const QPoint& at, int timeoutMs) const;

    void click(const QPoint& at, int button = 1) const;
    // Types text into whatever has the keyboard focus.
    void type(const std::string& text) const;
    // Presses keys named as xdotool names them ("Return", "ctrl+a", "Down").
    void key(const std::string& keys) const;

    // A picture of the whole screen; a null image when none could be taken.
    QImage capture(const boost::filesystem::path& file) const;

private:
    std::string xdotool(const std::vector<std::string>& arguments) const;

    std::string m_display;
};

// Whether `color` is `expected` give or take a little per channel (anti-aliasing,
// rounding in the style's drawing).
bool looksLike(const QColor& color, const QColor& expected);

// The status icon's pictures, as a person tells them apart: by their colour.
enum class IconPicture { Unknown, Connected, Connecting, Disconnected };
const char* describe(IconPicture picture);
inline void PrintTo(IconPicture picture, std::ostream* out) { *out << describe(picture); }

// Which of the program's own icon pictures (the .ico files in `iconFolder`)
// shows in `area` of `screen`: the one whose main colour covers the most of
// it; Unknown when none covers a tenth of it (no icon there).
IconPicture iconPictureIn(const QImage& screen, const QRect& area, const boost::filesystem::path& iconFolder);

// The text in `area` of `picture`, as OCR reads it; words joined by single spaces.
std::string readText(const QImage& picture, const QRect& area, const boost::filesystem::path& scratch);

// How many single-character edits turn `a` into `b`.
size_t editDistance(const std::string& a, const std::string& b);

}  // namespace bvFirstRun
