#pragma once

// A throw-away X display for client programs a start-up test runs, and what the
// test does there in place of a user: find a window, look at it, close it.
#include <sys/types.h>

#include <string>

#include <boost/optional.hpp>

namespace bvUITest {

// Xvfb on a display number it picks itself; stopped with the object.
class VirtualDisplay
{
public:
    VirtualDisplay();  // throws std::runtime_error when Xvfb cannot start
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":<number>", for DISPLAY.
    const std::string& name() const { return m_name; }

    // A top-level window of process `pid` titled `title`, as it looked once it
    // was mapped; none within the time-out.
    struct Window
    {
        unsigned long id = 0;
        // Mean horizontal position of the strongly red pixels (a critical icon)
        // as a fraction of the window's width; none when there are none.
        boost::optional<double> redCentre;
    };
    boost::optional<Window> waitForWindow(pid_t pid, const std::string& title, int timeoutMs);
    // Asks the window to close, as a window manager's close button does.
    void close(const Window& window);
    // What a person copies of the window's text: a click at `x`, `y` of the
    // window (into a text that can be selected), Ctrl+A and Ctrl+C, as xdotool
    // types them; the clipboard's text then, "" when it holds none.
    std::string copyText(const Window& window, int x, int y);

private:
    pid_t m_server = -1;
    std::string m_name;
    void* m_connection = nullptr;  // the test's own Display*
};

}  // namespace bvUITest
