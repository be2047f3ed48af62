/*
 * Starts a private Xvfb server for startup tests and opens an Xlib connection to it. Through that
 * connection a test finds the application's window by owning pid and exact title, and measures
 * where its red pixels sit. It can also copy the window's text through xdotool and the clipboard,
 * or ask the window to close. The constructor forks Xvfb and reads the display number Xvfb writes
 * to descriptor 3. It then connects and installs an error handler that lets calls about vanished
 * windows fail. The destructor closes the connection, then ends the server, politely first and
 * forcibly after about 5 s. Every other member uses m_connection, so each needs a constructor that
 * returned.
 */
#include "tests/ui/support/bvUIApplicationStartupDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bvUITest {

namespace {

::Display* display(void* connection)
{
    // The connection is stored untyped; this casts it back to an Xlib Display.
    return static_cast<::Display*>(connection);
}

boost::optional<unsigned long> cardinalProperty(::Display* dpy, ::Window window, const char* name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(dpy, name, False);
    boost::optional<unsigned long> value;
    // Reads a single 32-bit CARDINAL; a missing property, another type or format, or no item gives
    // none.
    if (XGetWindowProperty(dpy, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    return value;
}

std::string windowTitle(::Display* dpy, ::Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    // Reads _NET_WM_NAME as UTF-8, at most 1024 32-bit units, that is 4096 bytes.
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &count, &remaining,
                           &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    // A window without a UTF-8 title falls back to its WM_NAME.
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

boost::optional<double> redCentre(::Display* dpy, ::Window window)
{
    XWindowAttributes attributes{};
    // A window that cannot be queried or has no width gives none.
    if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.width <= 0) return boost::none;
    XImage* image = XGetImage(dpy, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return boost::none;
    double sum = 0;
    long count = 0;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts assume red in bits 16 to 23 of a pixel, as on the 24-bit screen the
            // constructor asks Xvfb for.
            const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
            // A pixel counts as red when red exceeds 150 while green and blue stay under 90.
            if (r > 150 && g < 90 && b < 90) {
                sum += x;
                ++count;
            }
        }
    }
    XDestroyImage(image);
    if (count == 0) return boost::none;
    // The mean x of the red pixels as a fraction of the width: red pixels at x 150 and 152 in a
    // 200-pixel-wide window give 151 / 200 = 0.755; no red pixel gives none.
    return sum / count / attributes.width;
}

// Xlib's previous handler, which ignoreGoneWindows passes other errors on to.
XErrorHandler g_defaultErrorHandler = nullptr;

// A window listed a moment ago may be gone by the time it is asked about: its
// client closed it. Xlib's own handler ends the whole test program for that (from
// inside a test, where the exit then hangs on live threads); here the call just
// fails, as one about a window that is not there. Other errors keep the default.
int ignoreGoneWindows(::Display* dpy, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch)
        return 0;
    // With no previous handler recorded, other errors are ignored as well.
    return g_defaultErrorHandler ? g_defaultErrorHandler(dpy, error) : 0;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    m_server = ::fork();
    // In the child, the pipe's write end becomes descriptor 3, where -displayfd 3 makes Xvfb write
    // its display number followed by a newline.
    if (m_server == 0) {
        ::dup2(pipeFds[1], 3);
        // When the read end already was descriptor 3, dup2 has replaced it, so there is nothing
        // left to close.
        if (pipeFds[0] != 3) ::close(pipeFds[0]);
        // Xvfb's error output goes to /dev/null, keeping it out of the test log.
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 2);
        ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string number;
    pollfd watch{pipeFds[0], POLLIN, 0};
    char buffer[32];
    // Reads until a newline arrives; each poll waits up to 10 s, and end of file or a read error
    // ends the loop early.
    while (number.find('\n') == std::string::npos && ::poll(&watch, 1, 10000) > 0) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeFds[0]);
    // Without a newline, Xvfb never reported a display, and construction fails with an exception.
    if (number.find('\n') == std::string::npos) {
        this->~VirtualDisplay();
        throw std::runtime_error("Xvfb did not report a display");
    }
    // For example "99\n" from Xvfb gives the name ":99".
    m_name = ":" + number.substr(0, number.find('\n'));
    m_connection = XOpenDisplay(m_name.c_str());
    if (!m_connection) {
        this->~VirtualDisplay();
        throw std::runtime_error("cannot open display " + m_name);
    }
    const XErrorHandler previous = XSetErrorHandler(ignoreGoneWindows);
    // A second VirtualDisplay finds its own handler already installed and keeps the recorded
    // default, so ignoreGoneWindows never passes errors to itself.
    if (previous != ignoreGoneWindows) g_defaultErrorHandler = previous;
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_connection) XCloseDisplay(display(m_connection));
    m_connection = nullptr;
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        int status = 0;
        // Waits up to 100 × 50 ms, about 5 s, for the server to exit after SIGTERM; if it has not,
        // SIGKILL follows with a blocking wait.
        for (int i = 0; i < 100 && ::waitpid(m_server, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (::waitpid(m_server, &status, WNOHANG) == 0) {
            ::kill(m_server, SIGKILL);
            ::waitpid(m_server, &status, 0);
        }
    }
    // With m_server at -1 and m_connection null, a second run of this body does nothing.
    m_server = -1;
}

boost::optional<VirtualDisplay::Window> VirtualDisplay::waitForWindow(pid_t pid, const std::string& title,
                                                                      int timeoutMs)
{
    ::Display* dpy = display(m_connection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        ::Window found = None;
        // Only the root window's direct children are examined, and only mapped, viewable ones.
        if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes{};
                if (!XGetWindowAttributes(dpy, children[i], &attributes) || attributes.map_state != IsViewable)
                    continue;
                const auto owner = cardinalProperty(dpy, children[i], "_NET_WM_PID");
                // The window must carry _NET_WM_PID equal to pid and exactly the given title; the
                // first such child wins.
                if (owner && static_cast<pid_t>(*owner) == pid && windowTitle(dpy, children[i]) == title)
                    found = children[i];
            }
            if (children) XFree(children);
        }
        if (found) {
            // Painted once mapped; give the first frame a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            Window window;
            window.id = found;
            // The red centre is measured after the 500 ms pause, from what the window shows then.
            window.redCentre = redCentre(dpy, found);
            return window;
        }
        // Windows are rescanned every 50 ms until the deadline, after which the result is none.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return boost::none;
}

std::string VirtualDisplay::copyText(const Window& window, int x, int y)
{
    const pid_t typist = ::fork();
    // The child runs xdotool on this display: it clicks at (x, y) inside the window, selects all
    // and copies, pausing 0.2 s after the click and after copying.
    if (typist == 0) {
        ::setenv("DISPLAY", m_name.c_str(), 1);
        const std::string id = std::to_string(window.id);
        const std::string atX = std::to_string(x);
        const std::string atY = std::to_string(y);
        ::execl("/usr/bin/xdotool", "xdotool", "mousemove", "--sync", "--window", id.c_str(), atX.c_str(),
                atY.c_str(), "click", "1", "sleep", "0.2", "key", "ctrl+a", "ctrl+c", "sleep", "0.2",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // A failed fork, or an xdotool that exits abnormally or with a non-zero status, yields an
    // empty text without touching the clipboard.
    if (typist < 0 || ::waitpid(typist, &status, 0) != typist || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "";

    // The clipboard's owner (the window's program) hands its text to a window
    // of the test's own.
    ::Display* dpy = display(m_connection);
    // A 1×1 window of the test's own to receive the converted selection.
    const ::Window receiver = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom property = XInternAtom(dpy, "BV_COPIED_TEXT", False);
    // Asks the CLIPBOARD owner to convert its contents to UTF8_STRING and store them in
    // BV_COPIED_TEXT on the receiver; the owner answers with a SelectionNotify.
    XConvertSelection(dpy, clipboard, utf8, property, receiver, CurrentTime);
    XFlush(dpy);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        XEvent event{};
        // Non-blocking check every 20 ms, for up to 10 s; SelectionNotify reaches the receiver
        // without any event mask being selected.
        if (XCheckTypedWindowEvent(dpy, receiver, SelectionNotify, &event)) {
            answered = true;
            // A property of None means the owner could not convert, and the text stays empty.
            if (event.xselection.property == None) break;
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            // Reads up to 1 << 20 32-bit units, 4 MiB, and deletes the property as it is read.
            if (XGetWindowProperty(dpy, receiver, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                                   &count, &remaining, &data) == Success &&
                data && format == 8)
                text.assign(reinterpret_cast<char*>(data), count);
            if (data) XFree(data);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    XDestroyWindow(dpy, receiver);
    XFlush(dpy);
    return text;
}

void VirtualDisplay::close(const Window& window)
{
    ::Display* dpy = display(m_connection);
    // Builds the WM_DELETE_WINDOW client message a window manager sends when a user closes a
    // window; the application may still decline to close.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sent straight to the window with no event mask, so only that window's client receives it.
    XSendEvent(dpy, window.id, False, NoEventMask, &event);
    XFlush(dpy);
}

}  // namespace bvUITest
