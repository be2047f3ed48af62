#include "tests/lab/bvFirstRunDesktop.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvFirstRun {

namespace fs = boost::filesystem;

namespace {

const char* const kXdotool = "/usr/bin/xdotool";
const char* const kImport = "/usr/bin/import";
const char* const kXprop = "/usr/bin/xprop";
const char* const kTesseract = "/usr/bin/tesseract";
const int kToolMs = 10000;
// Small text reads far better enlarged.
const int kTextScale = 4;
const int kColorTolerance = 10;

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

int shellValue(const std::string& text, const std::string& key)
{
    for (const std::string& line : lines(text))
        if (line.rfind(key + "=", 0) == 0) return std::atoi(line.c_str() + key.size() + 1);
    return -1;
}

}  // namespace

std::string whyUnavailable()
{
    for (const char* tool : {kXdotool, kImport, kXprop, kTesseract})
        if (::access(tool, X_OK) != 0) return std::string("needs ") + tool;
    return "";
}

Desktop::Desktop(const std::string& display) : m_display(display) {}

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
    std::istringstream size(xdotool({"getdisplaygeometry"}));
    int width = 0;
    int height = 0;
    size >> width >> height;
    return QRect(0, 0, width, height);
}

void Desktop::click(const QPoint& at, int button) const
{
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
    bvVPNRoad::run({"/usr/bin/env", "DISPLAY=" + m_display, kImport, "-window", "root", file.string()}, kToolMs * 3);
    return QImage(QString::fromStdString(file.string()));
}

bool looksLike(const QColor& color, const QColor& expected)
{
    return std::abs(color.red() - expected.red()) <= kColorTolerance &&
           std::abs(color.green() - expected.green()) <= kColorTolerance &&
           std::abs(color.blue() - expected.blue()) <= kColorTolerance;
}

std::string readText(const QImage& picture, const QRect& area, const fs::path& scratch)
{
    const QImage part = picture.copy(area)
                            .convertToFormat(QImage::Format_Grayscale8)
                            .scaled(area.size() * kTextScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const fs::path file = scratch / "ocr.png";
    if (!part.save(QString::fromStdString(file.string()))) return "";
    std::string output;
    bvVPNRoad::run({kTesseract, file.string(), "stdout", "--psm", "6"}, kToolMs * 3, &output);
    std::string joined;
    std::istringstream words(output);
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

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
