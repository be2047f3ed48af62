/*
 * Drives an X display through command-line tools to find, measure, click and photograph a
 * process's windows, and reads what a screenshot shows. Each Desktop call runs xdotool, xprop or
 * import with DISPLAY set to the display given at construction, under a fixed time limit, and
 * parses the output as lines or KEY=value pairs. The lookups that wait (tray icon, sized window,
 * menu) poll window geometry through waitUntil until a match appears or time runs out. Screenshots
 * go to iconPictureIn, which matches tray pixels against each icon file's dominant colour, and to
 * readText, which reads a region with tesseract. editDistance lets callers compare that text with
 * some tolerance.
 */
#include "tests/lab/bvFirstRunDesktop.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvFirstRun {

namespace fs = boost::filesystem;

namespace {

// Absolute paths of the tools, so whyUnavailable can check that each one is executable.
const char* const kXdotool = "/usr/bin/xdotool";
const char* const kImport = "/usr/bin/import";
const char* const kXprop = "/usr/bin/xprop";
const char* const kTesseract = "/usr/bin/tesseract";
// The time limit in milliseconds for one tool run; capture and readText allow three times as much.
const int kToolMs = 10000;
// Small text reads far better enlarged.
const int kTextScale = 4;
// The largest difference per channel, on the 0–255 scale, that looksLike accepts: (100,200,50)
// looks like (108,195,60) because no channel differs by more than 10.
const int kColorTolerance = 10;

// Only non-empty lines are kept, so a trailing newline or a blank line adds no entry.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Reads the integer after "key=" in xdotool's --shell output, such as 640 from "WIDTH=640". It
// returns -1 when no line starts with the key, and atoi gives 0 for text that is not a number.
int shellValue(const std::string& text, const std::string& key)
{
    for (const std::string& line : lines(text))
        if (line.rfind(key + "=", 0) == 0) return std::atoi(line.c_str() + key.size() + 1);
    return -1;
}

}  // namespace

// Returns an empty string when all four tools are executable, and otherwise names the first
// missing one, checked in the order xdotool, import, xprop, tesseract.
std::string whyUnavailable()
{
    for (const char* tool : {kXdotool, kImport, kXprop, kTesseract})
        if (::access(tool, X_OK) != 0) return std::string("needs ") + tool;
    return "";
}

Desktop::Desktop(const std::string& display) : m_display(display) {}

// The exit status from run is ignored, so a failure reaches callers only as empty or unparsable
// output.
std::string Desktop::xdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argv{"/usr/bin/env", "DISPLAY=" + m_display, kXdotool};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::string output;
    bvVPNRoad::run(argv, kToolMs, &output);
    return output;
}

std::vector<std::string> Desktop::windowsNamed(pid_t pid, const std::string& name) const
{
    // The name is anchored with ^ and $ so a title that only contains it does not match, and --all
    // makes both the pid and the name conditions hold.
    return lines(xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", "^" + name + "$"}));
}

std::vector<std::string> Desktop::windowsOf(pid_t pid) const
{
    return lines(xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)}));
}

std::optional<QRect> Desktop::geometry(const std::string& window) const
{
    const std::string shell = xdotool({"getwindowgeometry", "--shell", window});
    const int width = shellValue(shell, "WIDTH");
    // A missing WIDTH means xdotool gave no geometry, for example because the window is gone, so
    // no rectangle is returned.
    if (width < 0) return std::nullopt;
    return QRect(shellValue(shell, "X"), shellValue(shell, "Y"), width, shellValue(shell, "HEIGHT"));
}

std::string Desktop::property(const std::string& window, const std::string& name) const
{
    std::string output;
    bvVPNRoad::run({"/usr/bin/env", "DISPLAY=" + m_display, kXprop, "-id", window, name}, kToolMs, &output);
    return output;
}

QRect Desktop::screen() const
{
    // getdisplaygeometry prints "width height". If it fails, both stay 0 and the result is an
    // empty rectangle.
    std::istringstream size(xdotool({"getdisplaygeometry"}));
    int width = 0;
    int height = 0;
    size >> width >> height;
    return QRect(0, 0, width, height);
}

std::optional<QRect> Desktop::trayIconOf(pid_t pid, int timeoutMs) const
{
    std::optional<QRect> icon;
    bvTest::waitUntil(
        [&] {
            for (const std::string& window : windowsOf(pid)) {
                const std::optional<QRect> at = geometry(window);
                // Any visible window of the process from 1 to 48 pixels wide and at most 48 high
                // is taken as the icon, and the last such window in the list wins.
                if (at && at->width() <= 48 && at->height() <= 48 && at->width() > 0) icon = at;
            }
            return icon.has_value();
        },
        timeoutMs);
    return icon;
}

std::string Desktop::windowSized(pid_t pid, const std::string& name, const QSize& size, int timeoutMs) const
{
    std::string window;
    bvTest::waitUntil(
        [&] {
            for (const std::string& candidate : windowsNamed(pid, name)) {
                const std::optional<QRect> at = geometry(candidate);
                // An exact size tells apart windows that share a title; the last match in the list
                // wins.
                if (at && at->size() == size) window = candidate;
            }
            return !window.empty();
        },
        timeoutMs);
    return window;
}

std::optional<QRect> Desktop::openMenuAt(pid_t pid, const QPoint& at, int timeoutMs) const
{
    // The windows are listed before the right-click so the menu can be found as a new window.
    // Requiring a height over 48 pixels leaves out an icon-sized window.
    const std::vector<std::string> before = windowsOf(pid);
    click(at, 3);
    std::optional<QRect> menu;
    bvTest::waitUntil(
        [&] {
            for (const std::string& window : windowsOf(pid)) {
                const std::optional<QRect> placed = geometry(window);
                if (std::find(before.begin(), before.end(), window) == before.end() && placed &&
                    placed->height() > 48)
                    menu = placed;
            }
            return menu.has_value();
        },
        timeoutMs);
    return menu;
}

void Desktop::click(const QPoint& at, int button) const
{
    // A synchronous move waits for the pointer to leave where it is: to where it
    // already is, it would wait out the tool's time limit.
    const std::string pointer = xdotool({"getmouselocation", "--shell"});
    if (shellValue(pointer, "X") != at.x() || shellValue(pointer, "Y") != at.y())
        xdotool({"mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y())});
    xdotool({"click", std::to_string(button)});
}

void Desktop::type(const std::string& text) const
{
    xdotool({"type", "--delay", "30", text});
}

void Desktop::key(const std::string& keys) const
{
    xdotool({"key", keys});
}

QImage Desktop::capture(const fs::path& file) const
{
    fs::create_directories(file.parent_path());
    fs::remove(file);
    // The old file is removed first so that a failed import leaves no stale picture; the QImage of
    // a missing file is null.
    bvVPNRoad::run({"/usr/bin/env", "DISPLAY=" + m_display, kImport, "-window", "root", file.string()}, kToolMs * 3);
    return QImage(QString::fromStdString(file.string()));
}

bool looksLike(const QColor& color, const QColor& expected)
{
    return std::abs(color.red() - expected.red()) <= kColorTolerance &&
           std::abs(color.green() - expected.green()) <= kColorTolerance &&
           std::abs(color.blue() - expected.blue()) <= kColorTolerance;
}

const char* describe(IconPicture picture)
{
    switch (picture) {
    case IconPicture::Connected:
        return "connected";
    case IconPicture::Connecting:
        return "connecting";
    case IconPicture::Disconnected:
        return "disconnected";
    case IconPicture::Unknown:
        break;
    }
    return "no known picture";
}

namespace {

// The colour most of an opaque picture's pixels have: the shield's fill.
QColor mainColour(const QImage& picture)
{
    // Only fully opaque pixels are counted, so an icon's transparent background cannot win. An
    // empty or fully transparent image gives an invalid QColor, which iconPictureIn skips.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) ++counts[picture.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

}  // namespace

IconPicture iconPictureIn(const QImage& screen, const QRect& area, const fs::path& iconFolder)
{
    const std::pair<IconPicture, const char*> pictures[] = {
        {IconPicture::Connected, "bv-desktop-connected.ico"},
        {IconPicture::Connecting, "bv-desktop-connecting.ico"},
        {IconPicture::Disconnected, "bv-desktop-disconnected.ico"},
    };
    // The area is clipped to the screen so that pixelColor stays in bounds.
    const QRect inside = area.intersected(screen.rect());
    IconPicture best = IconPicture::Unknown;
    // A picture must match at least a tenth of the area, and at least one pixel; a 24×24 area
    // needs 57. A later picture replaces an earlier one when it matches at least as many pixels,
    // so a tie goes to the later picture.
    int bestCount = std::max(1, inside.width() * inside.height() / 10);
    for (const auto& [picture, file] : pictures) {
        const QColor colour = mainColour(QImage(QString::fromStdString((iconFolder / file).string())));
        if (!colour.isValid()) continue;
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (looksLike(screen.pixelColor(x, y), colour)) ++count;
        if (count >= bestCount) {
            best = picture;
            bestCount = count;
        }
    }
    return best;
}

std::string readText(const QImage& picture, const QRect& area, const fs::path& scratch)
{
    // The area is cropped, turned grey and enlarged by kTextScale, so a 100×20 area becomes
    // 400×80.
    const QImage part = picture.copy(area)
                            .convertToFormat(QImage::Format_Grayscale8)
                            .scaled(area.size() * kTextScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const fs::path file = scratch / "ocr.png";
    if (!part.save(QString::fromStdString(file.string()))) return "";
    std::string output;
    // On one thread: its OpenMP threads wait for each other by spinning, and on
    // a machine whose cores are all busy a line then takes it minutes.
    bvVPNRoad::run({"/usr/bin/env", "OMP_THREAD_LIMIT=1", kTesseract, file.string(), "stdout", "--psm", "6"},
                   kToolMs * 3, &output);
    // Line breaks and runs of spaces in tesseract's output become single spaces, so "Sign\n in "
    // reads as "Sign in".
    std::string joined;
    std::istringstream words(output);
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// Levenshtein distance with one row kept; diagonal holds the previous row's value at j-1 before it
// is overwritten. For example, "cat" and "cut" are 1 apart.
size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace bvFirstRun
