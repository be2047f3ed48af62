// The start-up tests' display, asked about windows that other programs close
// while it looks.
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include "tests/ui/support/bvUIApplicationStartupDisplay.h"

namespace {

// A top-level window of this process on its own connection, titled and mapped.
::Window openTitledWindow(::Display* dpy, const char* title)
{
    const ::Window window = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 120, 80, 0, 0, 0xffffff);
    const unsigned long pid = static_cast<unsigned long>(::getpid());
    XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XStoreName(dpy, window, title);
    XMapWindow(dpy, window);
    XSync(dpy, False);
    return window;
}

TEST(VirtualDisplay, AWindowGoneBeforeItIsAskedAboutFailsThatCallAndTheDisplayGoesOn)
{
    bvUITest::VirtualDisplay display;
    ::Display* other = XOpenDisplay(display.name().c_str());
    ASSERT_NE(nullptr, other);
    const ::Window gone = openTitledWindow(other, "gone");
    XDestroyWindow(other, gone);
    XSync(other, False);

    // The close reaches no window; the next request brings the error back.
    bvUITest::VirtualDisplay::Window stale;
    stale.id = gone;
    display.close(stale);
    EXPECT_FALSE(display.waitForWindow(::getpid(), "gone", 200));

    openTitledWindow(other, "still here");
    EXPECT_TRUE(display.waitForWindow(::getpid(), "still here", 20000));
    XCloseDisplay(other);
}

}  // namespace
